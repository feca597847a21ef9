// The line style dialog: its code tables, the couplings of its controls, the compartment grid,
// and OK and Cancel through the modal hook.
#include "dialogs/line_style_dialog.h"
#include "platform/qt_ui.h"
#include "tests/readable_dialog.h"
#include "tests/style_dialog_fixture.h"

namespace plano_test {
namespace {

struct LineStyleTest : StyleDialogFixture {};

// Items are positions in the list and codes are what a shape stores. They run one apart only at
// first: item 2 is code 3, but item 6 is code 10. Each pair is checked in both directions, because
// the dialog has to read a code into an item and write the choice back.
TEST(LineEndShapeTable, ItemsAndCodes) {
  const std::vector<std::pair<int32_t, int32_t>> itemsAndCodes{{0, 1},   {1, 2},   {2, 3},   {5, 6},  {6, 10},
                                                               {7, 11},  {8, 15},  {9, 14},  {10, 13}, {11, 12},
                                                               {12, 16}, {15, 19}, {17, 21}};
  for (const auto& [item, code] : itemsAndCodes) {
    EXPECT_EQ(LineEndShapeCodeOfItem(item), code) << "item " << item;
    EXPECT_EQ(ItemOfLineEndShapeCode(code), item) << "code " << code;
  }
  // A code without an item gives -1, which a combo box takes as no selection.
  for (int32_t code : {0, 7, 8, 9, 22, -5}) EXPECT_EQ(ItemOfLineEndShapeCode(code), -1) << "code " << code;
  EXPECT_EQ(LineEndShapeItems().size(), 18);
}

TEST_F(LineStyleTest, EveryTextAndControlIsWhole) {
  GELine* line = NewLine({u"Name"});
  TLineStyleDialog dialog(nullptr, *diagram, *line, session);
  ExpectWholeControls(dialog, "Shape");
}

// Several stored values can select one item: types 4 and 7 both show as Spline, and 129 shows as
// Rectilinear like 1. The single directions are 1, 2, 4 and 8; 3, which is up and down together,
// shows as any, as 0 does.
TEST_F(LineStyleTest, TypeAndDirectionSelectTheirItems) {
  struct Case {
    int32_t type, direction;
    const char* typeText;
    const char* directionText;
  };
  const std::vector<Case> cases{{1, 0, "Rectilinear", "any"}, {2, 1, "LineSegment", "up"},
                                {16, 2, "Polyline", "down"},  {4, 4, "Spline", "left"},
                                {7, 8, "Spline", "right"},    {129, 3, "Rectilinear", "any"}};
  GELine* line = NewLine();
  for (const Case& c : cases) {
    line->SetLineType(c.type);
    line->SetDirection(c.direction);
    // The dialog is made after the line is changed, once for each case, so the combo boxes show
    // what it took from the line when it was built.
    TLineStyleDialog dialog(nullptr, *diagram, *line, session);
    EXPECT_EQ(Control<QComboBox>(dialog, "LineTypeCode").currentText(), c.typeText) << c.type;
    EXPECT_EQ(Control<QComboBox>(dialog, "LineDirection").currentText(), c.directionText) << c.direction;
  }
}

// Two cases that look alike are kept apart: code 7 has no item, so nothing is selected but the
// controls stay usable, while code 1 is the item None and turns them off.
TEST_F(LineStyleTest, EndShapesWithoutAnItemOrNoneHaveNoSelectionOrNoControls) {
  GELine* line = NewLine();
  line->GetStartShape().LoadValues(7, 0, 1, 10, 10, 0, 0, 0);
  line->GetEndShape().LoadValues(1, 0, 1, 10, 10, 0, 0, 0);
  TLineStyleDialog dialog(nullptr, *diagram, *line, session);
  EXPECT_EQ(Control<QComboBox>(dialog, "StartShapeCode").currentIndex(), -1);
  EXPECT_TRUE(Control<QSpinBox>(dialog, "StartLineWidth").isEnabled());
  EXPECT_EQ(Control<QComboBox>(dialog, "EndShapeCode").currentText(), "None");
  EXPECT_FALSE(Control<QSpinBox>(dialog, "EndDLength").isEnabled());
  // Item 1 is code 2. Choosing it turns the controls on and reaches the preview line at once,
  // without OK.
  Control<QComboBox>(dialog, "EndShapeCode").setCurrentIndex(1);
  EXPECT_TRUE(Control<QSpinBox>(dialog, "EndDLength").isEnabled());
  EXPECT_TRUE(Control<QPushButton>(dialog, "EndBackground").isEnabled());
  EXPECT_EQ(dialog.PreviewLine().GetEndShape().GetShapeCode(), 2);
  Control<QComboBox>(dialog, "EndShapeCode").setCurrentIndex(0);
  EXPECT_FALSE(Control<QSpinBox>(dialog, "EndLineWidth").isEnabled());
  EXPECT_FALSE(Control<QPushButton>(dialog, "EndLineColor").isEnabled());
  EXPECT_EQ(dialog.PreviewLine().GetEndShape().GetShapeCode(), 1);
}

// Raising either value from zero lifts the other to 1, and setting either to zero clears both: a
// dash of 3 gives (3, 1), and a break of 2 after (0, 0) gives a dash of 1.
TEST_F(LineStyleTest, DashAndBreakOfTheLineAreZeroTogether) {
  GELine* line = NewLine();
  TLineStyleDialog dialog(nullptr, *diagram, *line, session);
  auto& dash = Control<QSpinBox>(dialog, "DashLength");
  auto& brk = Control<QSpinBox>(dialog, "BreakLength");
  int32_t d = 0, b = 0;
  dash.setValue(3);
  dialog.PreviewLine().GetShape().GetDashBreak(d, b);
  EXPECT_EQ(std::pair(d, b), std::pair(3, 1));
  dash.setValue(0);
  dialog.PreviewLine().GetShape().GetDashBreak(d, b);
  EXPECT_EQ(std::pair(d, b), std::pair(0, 0));
  brk.setValue(2);
  EXPECT_EQ(dash.value(), 1);
  brk.setValue(0);
  EXPECT_EQ(dash.value(), 0);
  // Only the line's own pair is coupled. The start shape uses the same two values as sizes, so
  // changing one must leave the other as it was.
  const int startBreak = Control<QSpinBox>(dialog, "StartBLength").value();
  Control<QSpinBox>(dialog, "StartDLength").setValue(5);
  EXPECT_EQ(Control<QSpinBox>(dialog, "StartBLength").value(), startBreak) << "the end shapes have no coupling";
  dialog.PreviewLine().GetStartShape().GetDashBreak(d, b);
  EXPECT_EQ(d, 5);
}

// The number of rows is the larger of 10 and the number of compartments.
TEST_F(LineStyleTest, TheGridHasARowPerCompartmentAndAtLeastTen) {
  for (const auto& [count, rows] : {std::pair{0, 10}, std::pair{3, 10}, std::pair{12, 12}}) {
    GELine* line = NewLine(std::vector<WideString>(size_t(count), u"Role"));
    TLineStyleDialog dialog(nullptr, *diagram, *line, session);
    EXPECT_EQ(dialog.DataRows(), rows) << count;
    EXPECT_EQ(Control<QTableWidget>(dialog, "CompartmentGrid").rowCount(), rows);
    // Cells are addressed by column and then row, with the first compartment in row 1, so count +
    // 1 is the row after the last one. With 12 compartments that is row 13 of a grid of 12, which
    // must still give an empty text and open no editor.
    EXPECT_EQ(dialog.CellText(0, count + 1), QString());
    dialog.OpenCellEditor(1, count + 1);
    EXPECT_TRUE(dialog.Prompter().isHidden()) << "no editor past the compartments";
  }
}

// The number stands in for the missing name in the grid and in the preview's text, where it comes
// before the value, as in 1:t1.
TEST_F(LineStyleTest, AnUnnamedCompartmentIsShownByItsNumber) {
  GELine* line = NewLine({u"", u"Role"});
  TLineStyleDialog dialog(nullptr, *diagram, *line, session);
  EXPECT_EQ(dialog.CellText(0, 1), "1");
  EXPECT_EQ(dialog.CellText(0, 2), "Role");
  EXPECT_EQ(dialog.PreviewLine().GetCompartment(0)->GetText(), u"1:t1");
  EXPECT_EQ(dialog.PreviewLine().GetCompartment(1)->GetText(), u"Role:t2");
  // Columns 7 and 8 are empty because no picture is set; they fill once one is chosen.
  const std::vector<std::pair<int, QString>> cells{{1, "Yes"}, {3, "left"}, {6, "Select"}, {7, ""}, {8, ""}};
  for (const auto& [column, text] : cells) EXPECT_EQ(dialog.CellText(column, 1), text) << column;
}

// A choice in the prompter goes straight to the preview's compartment and to the cell's text. The
// edited line keeps its values, since the dialog works on a separate line until OK.
TEST_F(LineStyleTest, ThePrompterChangesTheCompartmentOfThePreview) {
  GELine* line = NewLine({u"Role"});
  TLineStyleDialog dialog(nullptr, *diagram, *line, session);
  dialog.OpenCellEditor(2, 1);
  ASSERT_FALSE(dialog.Prompter().isHidden());
  EXPECT_EQ(dialog.Prompter().count(), 7);
  dialog.Prompter().setCurrentIndex(dialog.Prompter().findText("anywhere"));
  // The choice anywhere is stored as 255, not as its position among the seven items.
  EXPECT_EQ(dialog.PreviewLine().GetCompartment(0)->GetAdjustment(), 255);
  EXPECT_EQ(dialog.CellText(2, 1), "anywhere");
  dialog.OpenCellEditor(1, 1);
  EXPECT_EQ(dialog.Prompter().currentText(), "Yes");
  dialog.Prompter().setCurrentIndex(1);
  EXPECT_EQ(dialog.CellText(1, 1), "No");
  EXPECT_EQ(line->GetCompartment(0)->IsVisible, 1) << "the edited line is untouched";
  dialog.OpenCellEditor(0, 1);
  EXPECT_TRUE(dialog.Prompter().isHidden()) << "names have no editor";
}

// Answers are queued before the click that uses them, because the colour dialog is answered while
// the click is still running.
TEST_F(LineStyleTest, ColourButtonsCaptionTheColourDialog) {
  GELine* line = NewLine();
  TLineStyleDialog dialog(nullptr, *diagram, *line, session);
  ui.answerColor(0x123456u);
  Control<QPushButton>(dialog, "LineColor").click();
  ui.answerColor(0x00FF00u);
  Control<QPushButton>(dialog, "EndBackground").click();
  // An empty answer stands for a cancelled colour dialog; its title is recorded all the same, so
  // three titles are expected.
  ui.answerColor(std::nullopt);
  // The middle shape is chosen first because a disabled button ignores click, and the colour
  // dialog would then never open.
  Control<QComboBox>(dialog, "MiddleShapeCode").setCurrentIndex(3);
  Control<QPushButton>(dialog, "MiddleLineColor").click();
  int32_t bkg = 0, color = 0;
  dialog.PreviewLine().GetShape().GetColors(bkg, color);
  EXPECT_EQ(color, 0x123456);
  dialog.PreviewLine().GetEndShape().GetColors(bkg, color);
  EXPECT_EQ(bkg, 0x00FF00);
  EXPECT_EQ(ui.colorTitles(), (std::vector<WideString>{u"Line Color", u"End Background Color", u"Middle Line Color"}));
}

TEST_F(LineStyleTest, CompartmentPicturesKeepTheirSizeAndUnreadableOnesAreRefused) {
  GELine* line = NewLine({u"Role"});
  const WideString wide = Picture("wide.png", 300, 200);
  // The picture lies in this folder, so its stored name is expected without a path.
  session.SetPicturePath(QDir::currentPath().toStdU16String());
  TLineStyleDialog dialog(nullptr, *diagram, *line, session);
  ui.answerOpenFile(wide);
  dialog.OpenCellEditor(6, 1);
  // The reference is held through all the steps below, which relies on the dialog changing this
  // compartment in place rather than replacing it.
  const GECompartment& c = *dialog.PreviewLine().GetCompartment(0);
  EXPECT_EQ(c.Picture, u"wide.png") << "kept relative to the picture folder";
  EXPECT_EQ(std::vector<int32_t>({c.PicStyle, c.PicPosition, c.PicWidth, c.PicHeight}),
            std::vector<int32_t>({2, 1, 300, 200}));
  EXPECT_EQ(dialog.CellText(7, 1), "Remove");
  EXPECT_EQ(dialog.CellText(8, 1), "left");
  QFile metafile("drawing.wmf");
  ASSERT_TRUE(metafile.open(QIODevice::WriteOnly));
  // The space after the last escape matters: a hexadecimal escape takes in every hexadecimal digit
  // that follows it.
  metafile.write("\xD7\xCD\xC6\x9A not really a picture");
  metafile.close();
  ui.answerOpenFile(QDir::current().absoluteFilePath("drawing.wmf").toStdU16String());
  // The answer to the error message has to be queued before the cell is opened. The refused file
  // must leave the earlier picture in place.
  ui.answerMessage(platform::ButtonOk, u"Invalid picture file");
  dialog.OpenCellEditor(6, 1);
  EXPECT_EQ(c.Picture, u"wide.png");
  EXPECT_EQ(ui.messages().back().caption, u"Diagram Editor");
  EXPECT_EQ(ui.messages().back().icon, platform::MessageIcon::Error);
  dialog.OpenCellEditor(7, 1);
  EXPECT_TRUE(c.Picture.empty()) << "Remove";
  EXPECT_EQ(dialog.CellText(7, 1), "");
}

// Both rounds make the same changes on a new line and differ only in the button pressed, so any
// change that shows after Cancel has leaked out of the preview.
TEST_F(LineStyleTest, OkAppliesThePreviewAndCancelLeavesTheLineAlone) {
  for (const bool ok : {false, true}) {
    GELine* line = NewLine({u""});
    // The hook has to be set before SymbolStyleDialog is called, as it plays the user while that
    // call is running; the click on OK or Cancel at its end lets the call return.
    platform::setModalHook([ok](QDialog& form) {
      auto& dialog = static_cast<TLineStyleDialog&>(form);
      Control<QSpinBox>(dialog, "LineWidth").setValue(4);
      Control<QComboBox>(dialog, "EndShapeCode").setCurrentIndex(1);
      Control<QComboBox>(dialog, "LineTypeCode").setCurrentIndex(1);
      dialog.OpenCellEditor(3, 1);
      dialog.Prompter().setCurrentIndex(dialog.Prompter().findText("right"));
      Control<QPushButton>(dialog, ok ? "OKButton" : "CancelButton").click();
    });
    // The old values are read before the dialog opens, for comparison after Cancel.
    const int32_t oldWidth = line->GetShape().GetLineWidth();
    const int32_t oldEnd = line->GetEndShape().GetShapeCode();
    EXPECT_EQ(session.SymbolStyleDialog(line->GetId()), ok ? 1 : 0);
    EXPECT_EQ(line->GetShape().GetLineWidth(), ok ? 4 : oldWidth);
    EXPECT_EQ(line->GetEndShape().GetShapeCode(), ok ? 2 : oldEnd);
    EXPECT_EQ(line->GetLineType(), ok ? 2 : 1);
    EXPECT_EQ(line->GetCompartment(0)->GetAlignment(), ok ? 2 : 0);
    // The preview showed this compartment as 1:t1. Applying it must bring over neither the number
    // as a name nor the text made from it.
    EXPECT_EQ(line->GetCompartment(0)->GetName(), u"") << "the number shown is not a name";
    EXPECT_EQ(line->GetCompartment(0)->GetText(), u"t1");
    // The preview line lives in a diagram of its own in the same session, which has to be gone
    // after OK and Cancel alike.
    EXPECT_EQ(session.Diagrams().size(), 1u) << "the preview diagram is gone";
  }
}

}  // namespace
}  // namespace plano_test
