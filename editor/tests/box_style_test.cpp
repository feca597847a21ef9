// The box style dialog: shape and switches, the symbol's picture, the default size, the
// compartment tables of boxes, pins and free comments, and OK through the modal hook.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "dialogs/box_style_dialog.h"
#include "dialogs/line_style_dialog.h"
#include "platform/qt_ui.h"
#include "tests/readable_dialog.h"
#include "tests/style_dialog_fixture.h"

namespace plano_test {
namespace {

// The tests share the fixture's box on its diagram, the session and a UI that hands out queued
// answers. An answer has to be queued before the step that opens its message or chooser, because
// that step waits for it.
struct BoxStyleTest : StyleDialogFixture {};

TEST_F(BoxStyleTest, ShapeAndSwitchesShowTheStyle) {
  // The three style bits are chosen so that two have a check box in the dialog and
  // kStyleNotLinePen has none among the five listed below.
  box->GetShape().LoadValues(5, kStyleShadow | kStyleNoBorder | kStyleNotLinePen, 1, 0, 0, 0, 0, 0);
  TBoxStyleDialog dialog(nullptr, *diagram, *box, session);
  EXPECT_EQ(Control<QComboBox>(dialog, "BoxShapeCode").currentText(), "Ellipse");
  const std::vector<std::pair<const char*, bool>> switches{{"HasShadow", true},
                                                           {"IsStyle3D", false},
                                                           {"HasMultiple", false},
                                                           {"HasNoborder", true},
                                                           {"HasNobackground", false}};
  for (const auto& [name, checked] : switches) EXPECT_EQ(Control<QCheckBox>(dialog, name).isChecked(), checked) << name;
  Control<QCheckBox>(dialog, "IsStyle3D").click();
  // The style is put together from the check boxes, not patched bit by bit: shadow and no border
  // were set, the click adds 3D, and kStyleNotLinePen is lost because no box carries it.
  EXPECT_EQ(dialog.PreviewBox().GetShape().GetShapeStyle(), kStyleShadow | kStyle3D | kStyleNoBorder)
      << "other bits are dropped";
  // The list counts from 0 and the shape codes from 1, so index 8 gives code 9.
  Control<QComboBox>(dialog, "BoxShapeCode").setCurrentIndex(8);
  EXPECT_EQ(dialog.PreviewBox().GetShape().GetShapeCode(), 9);
  EXPECT_EQ(box->GetShape().GetShapeCode(), 5) << "the box itself is untouched";
}

TEST_F(BoxStyleTest, EveryTextAndControlIsWhole) {
  AddCompartments(*box, {u"Name", u"Stereotype"});
  // Each tab gets a fresh dialog, so nothing done to show the first tab can affect the second.
  for (const char* tab : {"Shape", "Compartment Style"}) {
    TBoxStyleDialog dialog(nullptr, *diagram, *box, session);
    ExpectWholeControls(dialog, tab);
  }
}

TEST_F(BoxStyleTest, ShapeCodesOutOfRangeSelectNothing) {
  // Code 40 has no entry in the list. The combo box must then show no selection (-1) rather than
  // some neighbouring shape.
  box->GetShape().LoadValues(40, 0, 1, 0, 0, 0, 0, 0);
  TBoxStyleDialog dialog(nullptr, *diagram, *box, session);
  EXPECT_EQ(Control<QComboBox>(dialog, "BoxShapeCode").currentIndex(), -1);
}

// The preview follows each keystroke of the width that leaves a side it takes; leaving either
// field with a text it does not take tells the user and shows the kept side again.
TEST_F(BoxStyleTest, TheDefaultSizeTakesWholeNumbersTheEditorDraws) {
  TBoxStyleDialog dialog(nullptr, *diagram, *box, session);
  auto& width = Control<QLineEdit>(dialog, "DefWidth");
  auto& height = Control<QLineEdit>(dialog, "DefHeight");
  EXPECT_EQ(width.text(), QString::number(box->DW));
  // setText emits textChanged but not editingFinished, so this alone proves that the width is
  // taken while the user types.
  width.setText("140");
  EXPECT_EQ(dialog.PreviewBox().Width, 140) << "at once";
  struct Refused {
    const char* text;
    const char16_t* message;
  };
  // One text for each way to fail: no number, above 32767, below 12, and empty. The message quotes
  // the text as typed, even when it is empty.
  const Refused widths[] = {{"abc", u"Width takes whole numbers from 12 to 32767: \"abc\" is not taken."},
                            {"99999999", u"Width takes whole numbers from 12 to 32767: \"99999999\" is not taken."},
                            {"5", u"Width takes whole numbers from 12 to 32767: \"5\" is not taken."},
                            {"", u"Width takes whole numbers from 12 to 32767: \"\" is not taken."}};
  for (const Refused& refused : widths) {
    width.setText(refused.text);
    EXPECT_EQ(dialog.PreviewBox().Width, 140) << refused.text;
    // The message comes up while editingFinished is being handled, so the answer must already be
    // waiting when the signal is emitted.
    ui.answerMessage(platform::ButtonOk, refused.message);
    emit width.editingFinished();
    EXPECT_EQ(width.text(), "140") << "the kept width is shown again";
    // Width and DW are checked apart: a refused text may change neither the drawn size nor the
    // default size.
    EXPECT_EQ(dialog.PreviewBox().DW, 140);
  }
  height.setText("70");
  // Unlike the width, the height does not follow the typing. It reaches the preview with
  // editingFinished, which the test emits itself because setText does not.
  EXPECT_EQ(dialog.PreviewBox().Height, box->Height) << "only when the field is left";
  emit height.editingFinished();
  EXPECT_EQ(dialog.PreviewBox().DH, 70);
  height.setText("-5");
  ui.answerMessage(platform::ButtonOk, u"Height takes whole numbers from 12 to 32767: \"-5\" is not taken.");
  emit height.editingFinished();
  EXPECT_EQ(height.text(), "70");
  EXPECT_EQ(dialog.PreviewBox().DH, 70);
  EXPECT_EQ(dialog.PreviewBox().DW, 140);
  // Four refused widths and one refused height make five messages; the accepted 140 and 70 raised
  // none.
  EXPECT_EQ(ui.messages().size(), 5u);
}

// Whatever size the user gives, the preview box keeps its corner where the preview put it and
// grows to the right and downwards: the corner's border stays in view with the diagram's colour
// above and to the left of it, and a box that fits the preview is seen whole, its far corner too.
TEST_F(BoxStyleTest, ThePreviewShowsTheBoxAtEachNewSizeFromTheSameCorner) {
  struct Sides {
    const char* width;
    const char* height;
    bool fits;
  };
  // The order matters: the box grows, shrinks, goes to the largest allowed size and comes back to
  // 250 by 90. A corner that drifted at the extreme size would still be wrong in the last round.
  const Sides sizes[] = {
      {"400", "120", true}, {"30", "20", true}, {"32767", "32767", false}, {"250", "90", true}};
  // A background colour of its own lets the pixel checks tell the diagram from the box border.
  diagram->SetBkgColor(0xC0FFC0);
  bool shown = false;
  // The hook runs while SymbolStyleDialog holds the dialog open, so the whole check has to happen
  // inside it, and it must close the dialog itself at the end.
  platform::setModalHook([&](QDialog& form) {
    auto& dialog = static_cast<TBoxStyleDialog&>(form);
    QWidget& preview = Control<QWidget>(dialog, "PaintBox1");
    // This is a reference to the live preview box, so its position and size are read anew after
    // each edit.
    const GEAbstractBox& box = dialog.PreviewBox();
    // The box position is used directly as a pixel of the preview, which works only while the
    // preview draws unscaled and unscrolled.
    const QPoint corner(box.X, box.Y);
    const QRgb background = preview.grab().toImage().pixel(corner - QPoint(30, 30));
    const QRgb border = preview.grab().toImage().pixel(corner);
    // Without two different colours every later pixel comparison would pass or fail for no reason,
    // so the test stops here.
    ASSERT_NE(border, background);
    for (const Sides& sides : sizes) {
      const std::string size = std::string(sides.width) + " x " + sides.height;
      for (const char* field : {"DefWidth", "DefHeight"}) {
        auto& edit = Control<QLineEdit>(dialog, field);
        // The field name is compared as a std::string, since comparing two char pointers would
        // compare addresses.
        edit.setText(field == std::string("DefWidth") ? sides.width : sides.height);
        emit edit.editingFinished();
      }
      EXPECT_EQ(QPoint(box.X, box.Y), corner) << size;
      const QImage seen = preview.grab().toImage();
      EXPECT_EQ(seen.pixel(corner - QPoint(3, 3)), background) << size;
      EXPECT_EQ(seen.pixel(corner), border) << size;
      // At 32767 by 32767 the far corner lies outside the preview, so there is no pixel to look
      // at.
      if (!sides.fits) continue;
      // The right and bottom border are drawn at X + Width and Y + Height. For 400 by 120 the far
      // corner is 400 right of and 120 below the near one.
      const QPoint far = corner + QPoint(box.Width, box.Height);
      ASSERT_TRUE(preview.rect().contains(far + QPoint(3, 3))) << size;
      EXPECT_EQ(seen.pixel(far), border) << size;
      EXPECT_EQ(seen.pixel(far + QPoint(3, 3)), background) << size;
    }
    // An ASSERT that fails in the hook leaves only the hook. The flag then stays false, as it does
    // when the hook never runs, and the check after the dialog reports it.
    shown = true;
    Control<QPushButton>(dialog, "CancelButton").click();
  });
  EXPECT_EQ(session.SymbolStyleDialog(box->GetId()), 0);
  EXPECT_TRUE(shown);
}

// A box that its compartment's larger font makes grow keeps its corner in the preview as well.
TEST_F(BoxStyleTest, APreviewBoxGrownByItsCompartmentKeepsItsCorner) {
  AddCompartments(*box, {u"Name"});
  TBoxStyleDialog dialog(nullptr, *diagram, *box, session);
  dialog.show();
  const GEAbstractBox& preview = dialog.PreviewBox();
  // The values are copied because the reference above shows the changed box after the font choice.
  const std::vector<int32_t> before{preview.X, preview.Y, preview.Width, preview.Height};
  platform::FontChoice large;
  large.family = u"Arial";
  large.pointSize = 48;
  ui.answerFont(large);
  // Column 5 asks for the font, and row 1 is the first compartment. The 48 point font is taken
  // from the queued answer.
  dialog.OpenCellEditor(5, 1);
  // If the box did not grow, the corner check below would prove nothing.
  ASSERT_GT(preview.Height, before[3]) << "the compartment needs a taller box";
  EXPECT_EQ(std::vector<int32_t>({preview.X, preview.Y}), std::vector<int32_t>({before[0], before[1]}));
}

TEST_F(BoxStyleTest, ThePictureControlsFollowThePicture) {
  const WideString picture = Picture("icon.png", 32, 24);
  TBoxStyleDialog dialog(nullptr, *diagram, *box, session);
  // The lookup goes by QWidget because the names belong to push buttons as well as radio buttons.
  auto enabled = [&dialog](const char* name) { return dialog.findChild<QWidget*>(name)->isEnabled(); };
  for (const char* name : {"RemovePictureButton", "Iconized", "MaximizedOnFront", "BottomRight", "Center"}) {
    EXPECT_FALSE(enabled(name)) << name;
  }
  ui.answerOpenFile(picture);
  Control<QPushButton>(dialog, "SelectPictureButton").click();
  EXPECT_TRUE(enabled("RemovePictureButton"));
  // A newly chosen picture starts as an icon at the bottom right, and the preview takes its size
  // of 32 by 24 from the file.
  EXPECT_TRUE(Control<QRadioButton>(dialog, "Iconized").isChecked());
  EXPECT_TRUE(Control<QRadioButton>(dialog, "BottomRight").isChecked());
  EXPECT_TRUE(enabled("TopLeft"));
  const GEAbstractBox& preview = dialog.PreviewBox();
  EXPECT_EQ(std::vector<int32_t>({preview.PicWidth, preview.PicHeight}), std::vector<int32_t>({32, 24}));
  EXPECT_EQ(preview.Picture, picture);
  Control<QRadioButton>(dialog, "MaximizedOnFront").click();
  // A maximized picture fills its place, so the position buttons are disabled.
  EXPECT_FALSE(enabled("TopLeft"));
  EXPECT_EQ(preview.PicStyle, 0);
  // Iconized has to come first: click() does nothing on a disabled button, and Center is disabled
  // as long as the picture is maximized. The result is style 2 at position 5.
  Control<QRadioButton>(dialog, "Iconized").click();
  Control<QRadioButton>(dialog, "Center").click();
  EXPECT_EQ(std::vector<int32_t>({preview.PicStyle, preview.PicPosition}), std::vector<int32_t>({2, 5}));
  Control<QPushButton>(dialog, "RemovePictureButton").click();
  EXPECT_TRUE(preview.Picture.empty());
  EXPECT_FALSE(enabled("Iconized"));
  // Choosing and removing touched only the preview, as OK was never pressed.
  EXPECT_TRUE(box->Picture.empty());
}

TEST_F(BoxStyleTest, APictureThatCannotBeReadChangesNothing) {
  TBoxStyleDialog dialog(nullptr, *diagram, *box, session);
  // Two answers are needed in this order: the chooser returns a file that does not exist, then the
  // message about it is confirmed.
  ui.answerOpenFile(u"missing.bmp");
  ui.answerMessage(platform::ButtonOk, u"Invalid picture file");
  Control<QPushButton>(dialog, "SelectPictureButton").click();
  EXPECT_TRUE(dialog.PreviewBox().Picture.empty());
  EXPECT_FALSE(Control<QPushButton>(dialog, "RemovePictureButton").isEnabled());
}

TEST_F(BoxStyleTest, CompartmentPicturesAreLimitedTo128InTheBoxDialogOnly) {
  const WideString wide = Picture("wide.png", 300, 200);
  AddCompartments(*box, {u"Name"});
  GELine* line = NewLine({u"Role"});
  TBoxStyleDialog boxDialog(nullptr, *diagram, *box, session);
  ui.answerOpenFile(wide);
  boxDialog.OpenCellEditor(6, 1);
  const GECompartment& inBox = *boxDialog.PreviewSymbol().GetCompartment(0);
  // Each side is limited on its own, so 300 by 200 becomes 128 by 128 and the proportions are not
  // kept. The line dialog below keeps the same file at 300 by 200.
  EXPECT_EQ(std::vector<int32_t>({inBox.PicWidth, inBox.PicHeight}), std::vector<int32_t>({128, 128}));
  TLineStyleDialog lineDialog(nullptr, *diagram, *line, session);
  ui.answerOpenFile(wide);
  lineDialog.OpenCellEditor(6, 1);
  const GECompartment& onLine = *lineDialog.PreviewSymbol().GetCompartment(0);
  EXPECT_EQ(std::vector<int32_t>({onLine.PicWidth, onLine.PicHeight}), std::vector<int32_t>({300, 200}));
}

TEST_F(BoxStyleTest, CompartmentChoicesDependOnTheKindOfSymbol) {
  AddCompartments(*box, {u"Name"});
  GEPin* pin = box->AddPin(nullptr);
  AddCompartments(*pin, {u"Label"});
  GEFreeComment* comment = diagram->CreateFreeCommentFrom(nullptr);
  AddCompartments(*comment, {u"Text"});
  // The number of choices in column 2 depends on the symbol: ten for a box, four for a pin and
  // none for a free comment, whose list is shown empty.
  const std::vector<std::pair<GEAbstractBox*, int>> cases{{box, 10}, {pin, 4}, {comment, 0}};
  for (const auto& [symbol, choices] : cases) {
    TBoxStyleDialog dialog(nullptr, *diagram, *symbol, session);
    dialog.OpenCellEditor(2, 1);
    EXPECT_FALSE(dialog.Prompter().isHidden());
    EXPECT_EQ(dialog.Prompter().count(), choices);
    dialog.OpenCellEditor(4, 1);
    EXPECT_EQ(dialog.Prompter().count(), 3) << "empty, underline and overline";
  }
}

TEST_F(BoxStyleTest, OkCopiesThePreviewWithItsCompartmentsAndDefaultSize) {
  AddCompartments(*box, {u"Name"});
  // Cancel runs first, because after OK the box would already have the new values and a cancel
  // that copied them would go unnoticed.
  for (const bool ok : {false, true}) {
    platform::setModalHook([ok](QDialog& form) {
      auto& dialog = static_cast<TBoxStyleDialog&>(form);
      Control<QComboBox>(dialog, "BoxShapeCode").setCurrentIndex(4);
      // No editingFinished is needed here, as the preview takes the width with the text.
      Control<QLineEdit>(dialog, "DefWidth").setText("170");
      dialog.OpenCellEditor(3, 1);
      dialog.Prompter().setCurrentIndex(dialog.Prompter().findText("center"));
      Control<QPushButton>(dialog, ok ? "OKButton" : "CancelButton").click();
    });
    const int32_t width = box->Width;
    // Building the box and the earlier round may have marked the diagram, so the mark is cleared
    // to show what this dialog call alone does.
    diagram->SetModified(false);
    EXPECT_EQ(session.SymbolStyleDialog(box->GetId()), ok ? 1 : 0);
    // List index 4 is shape code 5, while a cancelled dialog leaves the box at code 1.
    EXPECT_EQ(box->GetShape().GetShapeCode(), ok ? 5 : 1);
    EXPECT_EQ(box->Width, ok ? 170 : width);
    EXPECT_EQ(box->GetCompartment(0)->GetAlignment(), ok ? 1 : 0);
    // OK brings over the alignment but leaves the compartment's own text as it was.
    EXPECT_EQ(box->GetCompartment(0)->GetText(), u"t1");
    EXPECT_EQ(diagram->IsModified(), ok);
  }
}

}  // namespace
}  // namespace plano_test
