// The window's handlers for the controls of a table: cell controls speak for their column's
// component and mark their row edited; the Insert and Delete buttons insert before and delete
// after the procedure runs.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "controls_fixture.h"
#include "dialog_grid.h"
#include "form_factory.h"

namespace formara::testing {
namespace {

class GridHandlersTest : public ControlsTest {
 protected:
  // The two columns exist before any test makes its window, because the window builds its grid
  // from the model as it then stands. Column 0 holds text, column 1 a check box whose value is the
  // string true or false.
  void SetUp() override {
    ControlsTest::SetUp();
    form = makeForm();
    table = add(form, metamodel::VTable::create());
    table.setEditable(true);
    name = metamodel::TextBox::create();
    done = metamodel::CheckBox::create();
    addColumn(u"Name", name.asComponent());
    addColumn(u"Done", done.asComponent()).setDefaultValue(u"false");
  }
  // The column is returned as a handle to the same model object, so the caller can still set a
  // default value after it has joined the table.
  metamodel::VTableColumnType addColumn(const std::u16string& caption, const metamodel::Component& component) {
    const auto column = metamodel::VTableColumnType::create();
    column.setCaption(caption);
    column.defaultComponent().add(metamodel::TableComponent().assign(component));
    table.columnType().add(column);
    return column;
  }
  // Makes cells for the two columns of SetUp; a test that adds a third column must append the
  // matching cell itself.
  metamodel::VTableRow addRow(const std::u16string& text) {
    const auto row = metamodel::VTableRow::create();
    for (const std::u16string value : {text, std::u16string(u"false")}) {
      const auto cell = metamodel::VTableCell::create();
      cell.setValue(value);
      row.vTableCell().add(cell);
    }
    table.vTableRow().add(row);
    return row;
  }
  // Looks the grid up afresh on each call, since a refresh of the table can replace it.
  DialogGrid* gridOf(const DialogForm& window) const { return controlOf<DialogGrid>(window, table); }
  // Index 0 is Insert and 1 is Delete. The result is null when the attached control at that index
  // is not a push button.
  QPushButton* tableButton(const DialogForm& window, int index) const {
    return qobject_cast<QPushButton*>(gridOf(window)->attachedControls().at(index).data());
  }
  static metamodel::Component eventSource() { return metamodel::Event::instance(0).source().at(0).asComponent(); }

  metamodel::Form form;
  metamodel::VTable table;
  metamodel::TextBox name;
  metamodel::CheckBox done;
};

TEST_F(GridHandlersTest, AnEditedCellMarksItsRowBeforeTheColumnsEventAndKeepsItsValueInTheCell) {
  const auto first = addRow(u"a");
  addHandler(name.asComponent(), u"Change", u"read");
  DialogForm window(nullptr, form);
  int calls = 0;
  // By the time the procedure runs, the new text is in the cell and the row is marked. The
  // procedure's own change is shown in the edit afterwards without raising Change again, so the
  // count stays at 1.
  host.transformation = [&] {
    ++calls;
    EXPECT_EQ(eventSource(), name.asComponent());
    EXPECT_TRUE(first.getEdited());
    EXPECT_EQ(first.vTableCell().at(0).getValue(), u"ab");
    first.vTableCell().at(0).setValue(u"AB");
  };
  auto* edit = qobject_cast<QLineEdit*>(gridOf(window)->cellControl(0, 0));
  edit->setText("ab");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(edit->text(), "AB");
  EXPECT_TRUE(name.getText().empty());  // the column's component is a description only
}

TEST_F(GridHandlersTest, ARowItsProcedureMarksDeletedLeavesTheGridAfterTheEvent) {
  const auto first = addRow(u"a");
  const auto second = addRow(u"b");
  addHandler(name.asComponent(), u"Change", u"drop");
  DialogForm window(nullptr, form);
  // The grid must not lose a row while a signal from one of that row's cells is still being
  // handled, so both rows are still there during the procedure and the first leaves after it.
  host.transformation = [&] {
    EXPECT_EQ(gridOf(window)->dataRowCount(), 2);
    first.setDeleted(true);
  };
  qobject_cast<QLineEdit*>(gridOf(window)->cellControl(0, 0))->setText("x");
  EXPECT_EQ(gridOf(window)->dataRowCount(), 1);
  EXPECT_EQ(table.selectedRow().at(0), second);
  // Deletion is a mark on the row: the grid drops it, while the model keeps both rows.
  EXPECT_EQ(table.vTableRow().count(), 2);
}

TEST_F(GridHandlersTest, ACheckBoxInACellRaisesChangeAndSelectsItsRow) {
  addRow(u"a");
  const auto second = addRow(u"b");
  addHandler(done.asComponent(), u"Change", u"read");
  DialogForm window(nullptr, form);
  window.show();
  std::u16string seen;
  host.transformation = [&] { seen = second.vTableCell().at(1).getValue(); };
  auto* box = qobject_cast<QCheckBox*>(gridOf(window)->cellControl(1, 1));
  ASSERT_NE(box, nullptr);
  // click does nothing on a disabled button, so the box is enabled by hand first.
  box->setEnabled(true);
  box->click();
  EXPECT_EQ(seen, u"true");
  EXPECT_TRUE(second.getEdited());
  EXPECT_EQ(gridOf(window)->selectedDataRow(), 1);
  EXPECT_EQ(table.selectedRow().at(0), second);
}

TEST_F(GridHandlersTest, InsertMakesTheRowBeforeItsEventAndSelectsItAfter) {
  const auto first = addRow(u"a");
  addRow(u"b");
  addHandler(table.asComponent(), u"InsertButtonClick", u"fill");
  DialogForm window(nullptr, form);
  // Declared outside the procedure so that the new row can be compared with the selection after
  // the event.
  metamodel::VTableRow inserted;
  // The new row goes in at index 1, between the two existing ones, and already carries the Done
  // column's default. ASSERT_EQ leaves only the lambda when it fails, so the checks after the
  // click still run.
  host.transformation = [&] {
    ASSERT_EQ(table.vTableRow().count(), 3);
    inserted = table.vTableRow().at(1);
    EXPECT_TRUE(inserted.getInserted());
    EXPECT_EQ(inserted.vTableCell().at(1).getValue(), u"false");
    EXPECT_EQ(eventSource(), table.asComponent());
    inserted.vTableCell().at(0).setValue(u"filled");
  };
  tableButton(window, 0)->click();
  ASSERT_EQ(host.calls.size(), 1u);
  auto* grid = gridOf(window);
  EXPECT_EQ(grid->dataRowCount(), 3);
  EXPECT_EQ(grid->selectedDataRow(), 1);
  EXPECT_EQ(table.selectedRow().at(0), inserted);
  // The cell control shows what the procedure wrote, so the grid reads the new row after the event
  // and not before it.
  EXPECT_EQ(qobject_cast<QLineEdit*>(grid->cellControl(1, 0))->text(), "filled");
  EXPECT_EQ(table.vTableRow().at(0), first);
}

TEST_F(GridHandlersTest, DeleteRaisesItsEventFirstAndThenTheRowLeaves) {
  addRow(u"a");
  const auto second = addRow(u"b");
  // Selecting the second row before the window is made gives Delete its target.
  table.selectedRow().add(second);
  table.setDeleteButtonCaption(u"Remove");
  addHandler(table.asComponent(), u"DeleteButtonClick", u"check");
  DialogForm window(nullptr, form);
  // The procedure sees the row still in the grid and not yet marked. It changes nothing, so the
  // deletion goes ahead, and the selection moves to the remaining row.
  host.transformation = [&] {
    EXPECT_EQ(gridOf(window)->dataRowCount(), 2);
    EXPECT_FALSE(second.getDeleted());
  };
  QPushButton* remove = tableButton(window, 1);
  EXPECT_EQ(remove->text(), "Remove");
  remove->click();
  EXPECT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(gridOf(window)->dataRowCount(), 1);
  EXPECT_TRUE(second.getDeleted());
  EXPECT_EQ(table.selectedRow().at(0), table.vTableRow().at(0));
}

// A Delete whose procedure keeps the row and shows the table anew leaves the new grid as it shows
// the model: the row stays, selected, and Delete stays offered.
TEST_F(GridHandlersTest, ADeleteWhoseProcedureShowsTheTableAnewLeavesTheNewGridAlone) {
  const auto only = addRow(u"a");
  addHandler(table.asComponent(), u"DeleteButtonClick", u"keep");
  DialogForm window(nullptr, form);
  // refreshFormControls replaces the grid in the middle of the Delete click, so what follows the
  // event must not work on the grid it started with.
  host.transformation = [&] {
    only.setDeleted(false);
    refreshFormControls(table.asComponent(), window);
  };
  // The old grid's pointer is kept for comparison and is not followed after the click.
  const DialogGrid* before = gridOf(window);
  tableButton(window, 1)->click();
  ASSERT_EQ(host.calls.size(), 1u);
  ASSERT_NE(gridOf(window), before) << "the procedure's refresh made a new grid";
  EXPECT_EQ(gridOf(window)->dataRowCount(), 1);
  EXPECT_FALSE(only.getDeleted());
  EXPECT_EQ(table.selectedRow().at(0), only);
  EXPECT_TRUE(tableButton(window, 1)->isEnabled());
}

TEST_F(GridHandlersTest, InsertAndDeleteWorkWithoutHandlersOfTheirOwn) {
  addRow(u"a");
  // The dialog has a handler, but none for the buttons. Insert and Delete still do their work, and
  // the unrelated procedure is not called in their place.
  addHandler(table.asComponent(), u"FocusLost", u"elsewhere");
  DialogForm window(nullptr, form);
  tableButton(window, 0)->click();
  EXPECT_EQ(gridOf(window)->dataRowCount(), 2);
  EXPECT_EQ(table.vTableRow().count(), 2);
  // After the first Delete the selection moves to the row that is left, so the second click has a
  // target too. With no row left, Delete is disabled.
  tableButton(window, 1)->click();
  tableButton(window, 1)->click();
  EXPECT_EQ(gridOf(window)->dataRowCount(), 0);
  EXPECT_FALSE(tableButton(window, 1)->isEnabled());
  EXPECT_TRUE(host.calls.empty()) << (host.calls.empty() ? "" : host.calls[0]);
}

TEST_F(GridHandlersTest, ACellsFocusLinksItsColumnsComponentAndTheTableButtonsRaiseNoFocusEvents) {
  addRow(u"a");
  addHandler(name.asComponent(), u"FocusGained", u"entered");
  addHandler(table.asComponent(), u"FocusGained", u"tableEntered");
  DialogForm window(nullptr, form);
  window.show();
  // Qt delivers focus events only in an active window, so without this wait the focus changes
  // below would raise nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  tableButton(window, 0)->setFocus();
  QCoreApplication::processEvents();
  // Focus already rests on one table button and earlier calls are dropped, so what is measured is
  // the move from button to button alone.
  host.calls.clear();
  tableButton(window, 1)->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(host.calls.empty()) << (host.calls.empty() ? "" : host.calls[0]);
  std::vector<metamodel::Component> focused;
  // Both the table and the column have a FocusGained handler, so the procedure may run more than
  // once; the last run must find the column's component linked as focused.
  host.transformation = [&] { focused.push_back(window.form().focused().at(0)); };
  gridOf(window)->cellControl(0, 0)->setFocus();
  QCoreApplication::processEvents();
  ASSERT_FALSE(focused.empty());
  EXPECT_EQ(focused.back(), name.asComponent());
  EXPECT_TRUE(std::find(debugLines().begin(), debugLines().end(), "Cell component FocusGained") !=
              debugLines().end());
}

// The focus moving between the grid and its own cells stays inside the table; a cell left for a
// control outside it, here the Insert button beside it, leaves the table, whose handler then runs.
TEST_F(GridHandlersTest, TheTableIsLeftOnlyForAControlOutsideIt) {
  addRow(u"a");
  addHandler(table.asComponent(), u"FocusGained", u"tableEntered");
  addHandler(table.asComponent(), u"FocusLost", u"tableLeft");
  DialogForm window(nullptr, form);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* grid = gridOf(window);
  // Pending events are handled after the move so that any call it causes is recorded before the
  // next check.
  auto focus = [](QWidget* control) {
    control->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
  };
  // Starting on the Insert button puts the focus outside the table, so the move to the grid is a
  // real entry.
  focus(tableButton(window, 0));
  host.calls.clear();
  focus(grid);
  ASSERT_EQ(host.calls.size(), 1u) << "the grid entered from outside";
  host.calls.clear();
  focus(grid->cellControl(0, 0));
  focus(grid);
  focus(grid->cellControl(0, 0));
  EXPECT_TRUE(host.calls.empty()) << (host.calls.empty() ? "" : host.calls[0]);
  std::vector<metamodel::Component> sources;
  // Set just before the last move, so the list compared below holds the sources of that move
  // alone: exactly one event, from the table itself.
  host.transformation = [&] { sources.push_back(eventSource()); };
  focus(tableButton(window, 0));
  EXPECT_EQ(sources, std::vector<metamodel::Component>{table.asComponent()});
}

TEST_F(GridHandlersTest, AComboBoxCellKeepsItsTextAndChosenItem) {
  const auto colours = metamodel::ComboBox::create();
  colours.setEditable(false);
  colours.item().add(item(u"red"));
  colours.item().add(item(u"green"));
  addColumn(u"Colour", colours.asComponent());
  const auto row = addRow(u"a");
  // addRow makes two cells, so the cell for the Colour column is added here. Its value, blue,
  // matches neither item on purpose.
  const auto cell = metamodel::VTableCell::create();
  cell.setValue(u"blue");
  row.vTableCell().add(cell);
  DialogForm window(nullptr, form);
  auto* combo = qobject_cast<QComboBox*>(gridOf(window)->cellControl(0, 2));
  ASSERT_NE(combo, nullptr);
  // A value of no item in a list that takes only its items: the first item.
  EXPECT_EQ(cell.getValue(), u"red");
  EXPECT_EQ(combo->currentText(), "red");
  // Choosing an item writes its text to the cell, links the item as the cell's one selected item
  // and marks the row edited, all without a handler.
  combo->setCurrentIndex(1);
  EXPECT_EQ(cell.getValue(), u"green");
  ASSERT_EQ(cell.selectedItem().count(), 1);
  EXPECT_EQ(cell.selectedItem().at(0).getValue(), u"green");
  EXPECT_TRUE(row.getEdited());
  const auto lines = debugLines();
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "Selecting cell item `green'") != lines.end());
}

// A dialog whose only handlers sit on a type button or on a column's component has handlers:
// a tick in the Done column, which nothing handles, raises nothing, and the handled event
// reaches its own procedure, not the main entry.
TEST_F(GridHandlersTest, HandlersOnTypeButtonsAndColumnComponentsAreCountedForTheDialog) {
  addRow(u"a");
  const auto type = metamodel::VTableType::create();
  type.setEditable(true);
  // The type shares the table's column objects, so the Name and Done cells stay at columns 0 and
  // 1.
  for (int32_t i = 0; i < table.columnType().count(); ++i) type.columnType().add(table.columnType().at(i));
  const auto check = metamodel::Button::create();
  check.setCaption(u"Check");
  type.button().add(check);
  table.type().add(type);
  // One case per place where a handler can sit. Both expect the same call, so the test shows that
  // the place makes no difference.
  struct Case {
    const char* where;
    metamodel::Component handled;
    const char16_t* eventName;
    std::function<void(DialogForm&)> act;
    const char* call;
  };
  const Case cases[] = {
      {"type button", check.asComponent(), u"Click",
       [this](DialogForm& window) { tableButton(window, 3)->click(); }, "main.dll/T7_Func_handled"},
      {"column component", name.asComponent(), u"Change",
       [this](DialogForm& window) { qobject_cast<QLineEdit*>(gridOf(window)->cellControl(0, 0))->setText("b"); },
       "main.dll/T7_Func_handled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // Added before the window is made and removed at the end of the round, so that the dialog has
    // exactly one handler in each case.
    addHandler(c.handled, c.eventName, u"handled");
    {
      // The inner scope ends the window's life before its handler is taken out of the model.
      DialogForm window(nullptr, form);
      EXPECT_TRUE(window.hasEventHandlers());
      // Drops whatever was recorded while the window was being made.
      host.calls.clear();
      auto* box = qobject_cast<QCheckBox*>(gridOf(window)->cellControl(0, 1));
      ASSERT_NE(box, nullptr);
      // A click on a disabled box would raise nothing whatever the handlers, and the check below
      // would prove nothing.
      box->setEnabled(true);
      box->click();
      EXPECT_TRUE(host.calls.empty()) << (host.calls.empty() ? "" : host.calls[0]);
      c.act(window);
      EXPECT_EQ(host.calls, std::vector<std::string>{c.call});
    }
    c.handled.eventHandler().remove(c.handled.eventHandler().at(0));
    // Objects released with deleteLater wait for an event loop, which the test does not run, so
    // their deletion is forced here before the next case begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace formara::testing
