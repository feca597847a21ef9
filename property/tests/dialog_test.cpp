// The property dialog as the head library calls it: the entry loaded by name from the runtime
// folder, a scripted user in front of the dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/loader.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "support/dialog_script.h"
#include "support/property_project.h"
#include "support/test_project.h"

namespace {

using namespace property::testing;
using platform::testing::testUi;

// Connects a project with the complete metamodel and fetches the entry by name, so the tests reach
// the dialog only through its exported function and the repository.
class PropertyDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(head::testing::connectEmptyProject());
    buildPropertyMetamodel();
    showPropertyDialog = platform::moduleFunction<bool (*)()>(platform::loadModule("vl_property.dll"),
                                                              "ShowPropertyDialog");
    ASSERT_NE(showPropertyDialog, nullptr);
  }
  void TearDown() override {
    // Clears the modal hook so that nothing installed by one test acts on a dialog of the next.
    platform::setModalHook({});
    head::testing::disconnectProject();
  }

  // Shows the diagram and lets the steps act as the user.
  bool show(const DiagramBuilder& diagram, std::function<void(QDialog&)> steps) {
    command = createPropertyCommand(diagram.diagram());
    // The steps are installed before the call, which returns only after the dialog has closed. For
    // the same reason they may capture the test's locals by reference.
    onNextDialog(std::move(steps));
    const bool result = showPropertyDialog();
    // A test may call show() twice and still gets 1 each time, so the count covers the latest
    // script, not the whole test.
    EXPECT_EQ(dialogsShown(), 1);
    return result;
  }

  bool (*showPropertyDialog)() = nullptr;
  int32_t command = 0;
};

// Expects exactly one message box and checks its heading, icon and single button along with the
// message.
void expectErrorBox(const std::u16string& message) {
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].caption, u"Error");
  EXPECT_EQ(testUi().messages()[0].text, u"Property dialog error:\n" + message);
  EXPECT_EQ(testUi().messages()[0].icon, platform::MessageIcon::Error);
  EXPECT_EQ(testUi().messages()[0].buttons, platform::ButtonOk);
}

struct ErrorCase {
  const char* name;
  // Creates the objects for the case. It is a function because the parameters are made before any
  // project is connected; the test body runs it after SetUp.
  std::function<void()> prepare;
  std::u16string message;
};
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class PropertyDialogErrorTest : public PropertyDialogTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(PropertyDialogErrorTest, ShowsTheErrorDeletesTheCommandAndAnswersFalse) {
  GetParam().prepare();
  // Queued before the call so that the error box finds its answer.
  testUi().answerMessage(platform::ButtonOk);
  // Calls the entry directly, since show() would expect a dialog.
  EXPECT_FALSE(showPropertyDialog());
  expectErrorBox(GetParam().message);
  EXPECT_EQ(dialogsShown(), 0);
  // The command is deleted on failure too; otherwise the next call would meet it again.
  EXPECT_EQ(instanceCount(u"PropertyDgrCmd"), 0);
  // Neither event is created, since no user has pressed OK or Cancel.
  EXPECT_EQ(instanceCount(u"OkPropertyEvent") + instanceCount(u"CancelPropertyEvent"), 0);
}

// The first two cases share a message: no command at all and a command without a diagram both
// leave nothing to show. A diagram without rows has a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Errors, PropertyDialogErrorTest,
    ::testing::Values(ErrorCase{"NoCommand", [] {}, u"There is no PropertyDiagram to show."},
                      ErrorCase{"CommandWithoutDiagram", [] { createPropertyCommand(0); },
                                u"There is no PropertyDiagram to show."},
                      ErrorCase{"DiagramWithoutRows",
                                [] { createPropertyCommand(DiagramBuilder(u"Empty").diagram()); },
                                u"There are no rows in PropertyDiagram!"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// Does not use the fixture, because that builds the complete metamodel. The project is therefore
// connected and disconnected here.
TEST(PropertyDialogBindingErrorTest, MissingNameIsShownAndTheCommandStillGoes) {
  ASSERT_TRUE(head::testing::connectEmptyProject());
  // The missing role is not needed to create the command, so the failure first appears when the
  // entry binds the names.
  buildPropertyMetamodel(u"Row.propertyDiagram");
  createPropertyCommand(0);
  auto show = platform::moduleFunction<bool (*)()>(platform::loadModule("vl_property.dll"), "ShowPropertyDialog");
  testUi().answerMessage(platform::ButtonOk);
  EXPECT_FALSE(show());
  expectErrorBox(u"Could not get link type 'propertyDiagram' from class Row!");
  // Even a failed binding does not stop the command from being found and deleted.
  EXPECT_EQ(instanceCount(u"PropertyDgrCmd"), 0);
  head::testing::disconnectProject();
}

struct CaptionCase {
  // No value means a diagram built without a caption, as distinct from one whose caption is an
  // empty text.
  std::optional<std::u16string> caption;
  QString title;
};
void PrintTo(const CaptionCase& c, std::ostream* out) {
  *out << (c.caption ? "'" + platform::toUtf8(*c.caption) + "'" : std::string("no caption"));
}

class CaptionTest : public PropertyDialogTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, TitleIsTheCaptionOrPropertyDialog) {
  DiagramBuilder diagram = GetParam().caption ? DiagramBuilder(*GetParam().caption) : DiagramBuilder();
  // One row is needed, because a diagram without rows gives an error box and no dialog.
  diagram.labelRow(u"Only a label");
  QString title;
  EXPECT_TRUE(show(diagram, [&](QDialog& dialog) {
    // Read inside the steps, while the dialog is still open.
    title = dialog.windowTitle();
    dialog.reject();
  }));
  EXPECT_EQ(title, GetParam().title);
}

// An empty caption and an absent one both fall back to "Property Dialog".
INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest,
                         ::testing::Values(CaptionCase{u"Class properties", QStringLiteral("Class properties")},
                                           CaptionCase{u"Īpašības ∑", QStringLiteral("Īpašības ∑")},
                                           CaptionCase{u"", QStringLiteral("Property Dialog")},
                                           CaptionCase{std::nullopt, QStringLiteral("Property Dialog")}));

// Builds one row for each rule of labels and fields, then reads all of them in a single showing.
TEST_F(PropertyDialogTest, RowsShowLabelsWithColonsAndTheirFieldKinds) {
  DiagramBuilder diagram(u"Rows");
  diagram.editRow(u"Size", u"12");
  diagram.editRow(u"Name:", u"Class1");
  diagram.labelRow(u"Comment");
  diagram.editRow(u"", u"nameless");
  diagram.memoRow(u"Notes", u"first");
  const RowParts memoWithMenu = diagram.memoRow(u"Memo with menu", u"m");
  // A menu changes nothing on a row that has a memo, nor on one with only a label; only menuRow's
  // field becomes a combo box.
  DiagramBuilder::addMenu(memoWithMenu.row, {u"ignored"});
  DiagramBuilder::addMenu(diagram.labelRow(u"Label with menu").row, {u"ignored"});
  diagram.menuRow(u"Kind", u"typed", {u"abstract", u"concrete", u"Ūdens"});
  QStringList labels;
  std::vector<const char*> kinds;
  QStringList comboItems;
  QString comboText;
  show(diagram, [&](QDialog& dialog) {
    for (const ShownRow& row : shownRows(dialog)) {
      labels << row.label->text();
      // A row without a field counts as a label; an unexpected widget gives "?" and so cannot pass
      // as a known kind.
      kinds.push_back(!row.field                              ? "label"
                      : qobject_cast<QLineEdit*>(row.field)      ? "edit"
                      : qobject_cast<QPlainTextEdit*>(row.field) ? "memo"
                      : qobject_cast<QComboBox*>(row.field)      ? "combo"
                                                                 : "?");
      if (auto* combo = qobject_cast<QComboBox*>(row.field)) {
        comboText = combo->currentText();
        for (int i = 0; i < combo->count(); ++i) comboItems << combo->itemText(i);
      }
    }
    dialog.reject();
  });
  // A colon is added only to a row with a field, and only if the text is not empty and does not
  // already end in one: "Size" becomes "Size:", "Name:" stays, "Comment" stays.
  EXPECT_EQ(labels, (QStringList{"Size:", "Name:", "Comment", "", "Notes:", "Memo with menu:", "Label with menu",
                                 "Kind:"}));
  EXPECT_EQ(kinds, (std::vector<const char*>{"edit", "edit", "label", "edit", "memo", "memo", "label", "combo"}));
  // The current text need not be one of the items: "typed" is shown although the menu does not
  // offer it, and it is not added to the list.
  EXPECT_EQ(comboText, "typed");
  EXPECT_EQ(comboItems, (QStringList{"abstract", "concrete", "Ūdens"}));
}

TEST_F(PropertyDialogTest, CheckBoxOnlyRowWritesCheckedAndNoValue) {
  DiagramBuilder diagram(u"Flags");
  const RowParts visible = diagram.checkBoxRow(u"Visible", true);
  const RowParts locked = diagram.checkBoxRow(u"Locked", false);
  // Both start with the opposite of the expected state, so the checks below fail if the steps
  // never run.
  bool shownTicked = false, shownUnticked = true;
  EXPECT_TRUE(show(diagram, [&](QDialog& dialog) {
    const std::vector<ShownRow> rows = shownRows(dialog);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_NE(rows[0].box, nullptr);
    // A row with only a check box has no field, and its label therefore gets no colon.
    EXPECT_EQ(rows[0].field, nullptr);
    EXPECT_EQ(rows[0].label->text(), "Visible");
    shownTicked = rows[0].box->isChecked();
    shownUnticked = rows[1].box->isChecked();
    rows[0].box->setChecked(false);
    rows[1].box->setChecked(true);
    clickButton(dialog, "OK");
  }));
  EXPECT_TRUE(shownTicked);
  EXPECT_FALSE(shownUnticked);
  EXPECT_EQ(textOf(visible.checkBox, u"CheckBox", u"checked"), u"false");
  EXPECT_EQ(textOf(locked.checkBox, u"CheckBox", u"checked"), u"true");
  // Pressing OK must not create an input field for a row that had none.
  EXPECT_EQ(instanceCount(u"InputField"), 0);
}

struct CloseCase {
  const char* name;
  std::function<void(QDialog&)> close;
  // True if this way of closing counts as OK, false if it counts as Cancel.
  bool accepted;
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class CloseTest : public PropertyDialogTest, public ::testing::WithParamInterface<CloseCase> {};

// Makes the same edits for each way of closing, so the difference in the repository comes from the
// closing alone.
TEST_P(CloseTest, OkWritesEveryValueOthersWriteNothing) {
  DiagramBuilder diagram(u"Class");
  const RowParts name = diagram.editRow(u"Name", u"Class1");
  const RowParts kept = diagram.editRow(u"Stereotype", u"entity");
  const RowParts flag = diagram.checkBoxRow(u"Abstract", false);
  // The entry answers true after Cancel as well: the result says that the dialog was shown, and
  // the event object says how it was closed.
  EXPECT_TRUE(show(diagram, [&](QDialog& dialog) {
    const std::vector<ShownRow> rows = shownRows(dialog);
    qobject_cast<QLineEdit*>(rows[0].field)->setText(QStringLiteral("Order"));
    rows[2].box->setChecked(true);
    GetParam().close(dialog);
  }));
  const bool ok = GetParam().accepted;
  EXPECT_EQ(textOf(name.inputField, u"InputField", u"value"), ok ? u"Order" : u"Class1");
  // This row is not edited, so its value must be the same whether OK writes it back or Cancel
  // leaves it.
  EXPECT_EQ(textOf(kept.inputField, u"InputField", u"value"), u"entity");
  EXPECT_EQ(textOf(flag.checkBox, u"CheckBox", u"checked"), ok ? u"true" : u"false");
  // Exactly one event is created, and its kind follows the way of closing.
  EXPECT_EQ(instanceCount(u"OkPropertyEvent"), ok ? 1 : 0);
  EXPECT_EQ(instanceCount(u"CancelPropertyEvent"), ok ? 0 : 1);
  const std::u16string_view eventRole = ok ? u"okPropertyEvent" : u"cancelPropertyEvent";
  // The event is also linked to the diagram, which is how the choice can be found from the
  // diagram.
  EXPECT_EQ(partnerCount(diagram.diagram(), u"PropertyDiagram", eventRole), 1);
  EXPECT_EQ(instanceCount(u"PropertyDgrCmd"), 0);
  EXPECT_TRUE(testUi().messages().empty());
}

// Enter acts as OK even while the focus is in a field. Escape and the window's close box act as
// Cancel, including the creation of the cancel event.
INSTANTIATE_TEST_SUITE_P(
    Closing, CloseTest,
    ::testing::Values(CloseCase{"OkButton", [](QDialog& d) { clickButton(d, "OK"); }, true},
                      CloseCase{"EnterKey", [](QDialog& d) { pressKey(d, Qt::Key_Return); }, true},
                      CloseCase{"CancelButton", [](QDialog& d) { clickButton(d, "Cancel"); }, false},
                      CloseCase{"EscapeKey", [](QDialog& d) { pressKey(d, Qt::Key_Escape); }, false},
                      CloseCase{"CloseBox", [](QDialog& d) { d.close(); }, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(PropertyDialogTest, OnlyTheFirstCommandIsShownAndDeleted) {
  DiagramBuilder first(u"First"), second(u"Second");
  first.labelRow(u"a");
  second.labelRow(u"b");
  // Uses up the first diagram's command, so nothing of it is left when the second part begins.
  show(first, [](QDialog& dialog) { dialog.reject(); });
  // show() creates a command of its own, so two are waiting for the second diagram. One call deals
  // with one of them: 2 - 1 = 1 remains.
  createPropertyCommand(second.diagram());
  QString title;
  show(second, [&](QDialog& dialog) {
    title = dialog.windowTitle();
    dialog.reject();
  });
  EXPECT_EQ(title, "Second");
  EXPECT_EQ(instanceCount(u"PropertyDgrCmd"), 1);
}

// Clearing the field and pressing OK removes the value, just as the accessor does when it is given
// an empty text.
TEST_F(PropertyDialogTest, EmptiedValueLeavesNoValue) {
  DiagramBuilder diagram(u"Class");
  const RowParts name = diagram.editRow(u"Name", u"Class1");
  show(diagram, [](QDialog& dialog) {
    qobject_cast<QLineEdit*>(shownRows(dialog)[0].field)->clear();
    clickButton(dialog, "OK");
  });
  EXPECT_FALSE(hasValue(name.inputField, u"InputField", u"value"));
}

TEST_F(PropertyDialogTest, MemoShowsEveryLineBreakAndStoresCrLf) {
  DiagramBuilder diagram(u"Notes");
  // Holds the three kinds of line break: LF, CR and CR LF.
  const RowParts notes = diagram.memoRow(u"Notes", u"one\ntwo\rthree\r\nfour");
  int blocks = 0;
  show(diagram, [&](QDialog& dialog) {
    blocks = qobject_cast<QPlainTextEdit*>(shownRows(dialog)[0].field)->blockCount();
    clickButton(dialog, "OK");
  });
  // Three breaks make four blocks; CR LF counts as one break, not two.
  EXPECT_EQ(blocks, 4);
  // The text was not edited, yet OK writes it back with each break as CR LF.
  EXPECT_EQ(textOf(notes.inputField, u"InputField", u"value"), u"one\r\ntwo\r\nthree\r\nfour");
}

TEST_F(PropertyDialogTest, TextsOutsideAnyCodePageComeBackUnchanged) {
  DiagramBuilder diagram(u"Texts");
  // Mixes letters that no single-byte code page holds together with a surrogate pair, so a detour
  // through such a page would lose some of them.
  const std::u16string text = u"Ūdens 水 😀 Ω";
  const RowParts edit = diagram.editRow(u"Ω", text);
  const RowParts memo = diagram.memoRow(u"Memo", text + u"\r\n" + text);
  // The text is both the current value and an item, so it passes through the combo box in both
  // places.
  const RowParts menu = diagram.menuRow(u"Menu", text, {text});
  QString label;
  show(diagram, [&](QDialog& dialog) {
    label = shownRows(dialog)[0].label->text();
    clickButton(dialog, "OK");
  });
  EXPECT_EQ(label, QStringLiteral("Ω:"));
  // OK is pressed without edits, so each text has gone from the repository to the widget and back.
  EXPECT_EQ(textOf(edit.inputField, u"InputField", u"value"), text);
  EXPECT_EQ(textOf(memo.inputField, u"InputField", u"value"), text + u"\r\n" + text);
  EXPECT_EQ(textOf(menu.inputField, u"InputField", u"value"), text);
}

struct FocusCase {
  const char* name;
  std::function<void(DiagramBuilder&)> rows;
  // Index of the row expected to have the focus, with label rows counted.
  int row;
  // True if the focus belongs on the row's check box, false if on its field.
  bool box;
};
void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class FocusTest : public PropertyDialogTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusTest, FirstRowTakingInputHasTheFocus) {
  DiagramBuilder diagram(u"Focus");
  GetParam().rows(diagram);
  // Both pointers are taken while the dialog is open and afterwards only compared, never followed.
  QWidget* focused = nullptr;
  QWidget* expected = nullptr;
  show(diagram, [&](QDialog& dialog) {
    focused = dialog.focusWidget();
    const ShownRow row = shownRows(dialog)[static_cast<size_t>(GetParam().row)];
    expected = GetParam().box ? row.box : row.field;
    dialog.reject();
  });
  // Without this check a missing widget would equal a missing focus, and the test would pass.
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(focused, expected);
}

// The first widget that takes input wins, from top to bottom and, within a row, the check box
// before the field.
INSTANTIATE_TEST_SUITE_P(
    Rows, FocusTest,
    ::testing::Values(FocusCase{"LabelsAreSkipped",
                                [](DiagramBuilder& d) {
                                  d.labelRow(u"Heading");
                                  d.memoRow(u"Notes", u"");
                                  d.editRow(u"Name", u"");
                                },
                                1, false},
                      FocusCase{"CheckBoxBeforeField",
                                [](DiagramBuilder& d) {
                                  const RowParts both = d.editRow(u"Name", u"");
                                  // Puts a check box on a row that already has an edit field, so
                                  // both of them could take the focus.
                                  DiagramBuilder::addCheckBox(both.row, true);
                                },
                                0, true},
                      FocusCase{"CheckBoxOnly",
                                [](DiagramBuilder& d) {
                                  d.labelRow(u"Heading");
                                  d.checkBoxRow(u"Visible", false);
                                },
                                1, true}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

// The labels differ in length and one row has no field, yet all must share one right edge.
TEST_F(PropertyDialogTest, WithoutCheckBoxesLabelsEndAtTheSameRightEdge) {
  DiagramBuilder diagram(u"Aligned");
  diagram.editRow(u"A", u"");
  diagram.editRow(u"A much longer label", u"");
  diagram.labelRow(u"Middle");
  std::vector<int> rightEdges;
  show(diagram, [&](QDialog& dialog) {
    for (const ShownRow& row : shownRows(dialog)) {
      rightEdges.push_back(row.label->geometry().right());
      // The flag is checked as well as the edge, because labels of equal width would share an edge
      // whatever their text alignment.
      EXPECT_TRUE(row.label->alignment() & Qt::AlignRight);
    }
    dialog.reject();
  });
  ASSERT_EQ(rightEdges.size(), 3u);
  EXPECT_EQ(rightEdges[0], rightEdges[1]);
  EXPECT_EQ(rightEdges[1], rightEdges[2]);
}

// A single check box changes the layout of the whole form: the row without one is indented as
// well, and the labels become left-aligned.
TEST_F(PropertyDialogTest, WithACheckBoxLabelsStartAfterTheCheckBoxColumn) {
  DiagramBuilder diagram(u"Aligned");
  diagram.editRow(u"A", u"");
  diagram.checkBoxRow(u"A much longer label", false);
  std::vector<int> leftEdges;
  int boxRight = 0;
  show(diagram, [&](QDialog& dialog) {
    const std::vector<ShownRow> rows = shownRows(dialog);
    for (const ShownRow& row : rows) leftEdges.push_back(row.label->x());
    boxRight = rows[1].box->x() + rows[1].box->width();
    EXPECT_FALSE(rows[0].label->alignment() & Qt::AlignRight);
    dialog.reject();
  });
  EXPECT_EQ(leftEdges[0], leftEdges[1]);
  // Labels start exactly where the check box ends, with no gap between them.
  EXPECT_EQ(leftEdges[1], boxRight);
}

TEST_F(PropertyDialogTest, WideBlockMakesTheWindow600WideAndScrolls) {
  DiagramBuilder diagram(u"Wide");
  // 200 wide letters need far more than 600 pixels, so the width limit is certain to apply.
  diagram.editRow(u"Long", std::u16string(200, u'W'));
  int width = 0, scrollRange = 0;
  show(diagram, [&](QDialog& dialog) {
    width = dialog.width();
    scrollRange = rowsPanel(dialog).horizontalScrollBar()->maximum();
    dialog.reject();
  });
  EXPECT_EQ(width, 600);
  // A range above 0 shows that the part beyond the window can be reached by scrolling.
  EXPECT_GT(scrollRange, 0);
}

TEST_F(PropertyDialogTest, SmallBlockIsCentredInTheWindow) {
  DiagramBuilder diagram(u"Small");
  diagram.editRow(u"Name", u"x");
  int left = 0, right = 0, top = 0, bottom = 0;
  show(diagram, [&](QDialog& dialog) {
    // A new window is fitted to its block, so it is enlarged to leave spare room in both
    // directions.
    dialog.resize(dialog.width() + 200, dialog.height() + 100);
    const ShownRow row = shownRows(dialog)[0];
    const QWidget* area = rowsPanel(dialog).viewport();
    // Positions are mapped to the viewport, because the label and the field are placed inside the
    // scrolled area and not directly in the window.
    left = row.label->mapTo(area, QPoint(0, 0)).x();
    right = area->width() - row.field->mapTo(area, QPoint(row.field->width(), 0)).x();
    top = row.label->mapTo(area, QPoint(0, 0)).y();
    bottom = area->height() - row.field->mapTo(area, QPoint(0, row.field->height())).y();
    dialog.reject();
  });
  // Within the block: 20 pixels left of the label and right of the field, 10 above the row and
  // 20 below the field.
  EXPECT_NEAR(left, right, 1);
  // The block has 10 more pixels below the field than above the row, hence the 10. The tolerance
  // of 1 allows for an odd remainder when the spare room is halved.
  EXPECT_NEAR(top + 10, bottom, 1);
  // Half of the 100 added pixels lies above the block. Without centring the label would stay near
  // the top, and this check would fail.
  EXPECT_GT(top, 40);
}

TEST_F(PropertyDialogTest, ThousandsOfRowsScrollInAWindow400High) {
  DiagramBuilder diagram(u"Many");
  // A row is its tallest part plus 10 pixels, so 2000 rows need more than 20000 pixels, far over
  // the limit of 400.
  for (int i = 0; i < 2000; ++i) diagram.editRow(u"Row", u"value");
  int height = 0, scrollRange = 0;
  show(diagram, [&](QDialog& dialog) {
    height = dialog.height();
    scrollRange = rowsPanel(dialog).verticalScrollBar()->maximum();
    dialog.reject();
  });
  EXPECT_EQ(height, 400);
  EXPECT_GT(scrollRange, 0);
}

}  // namespace
