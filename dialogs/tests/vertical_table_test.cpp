// The vertical table: row bookkeeping and its notices, the keys between cells, which cell
// controls show, and the texts fitted to cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <string>

#include "cell_painting.h"
#include "header_drag.h"
#include "state/debug_log.h"
#include "vertical_table.h"

namespace formara::testing {
namespace {

// The debug log as the idle event loop leaves it.
QString loggedText() {
  // Writes out the pending lines before the file is read. A file that cannot be opened gives an
  // empty string.
  writeDebugLines();
  QFile log("my_debug.txt");
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// Records what the table's notification hooks are told, for the tests to compare. Selection
// notices go into a vector owned by the fixture, which can still be read after a test deletes the
// table; moves are kept in the table and go with it.
class RecordingTable : public VerticalTable {
 public:
  RecordingTable(QWidget* parent, std::vector<std::pair<int, int>>& notices) : VerticalTable(parent), notices_(notices) {}

  std::vector<std::string> moves;

 protected:
  void selectedRowChanged(int oldDataRow, int newDataRow) override { notices_.emplace_back(oldDataRow, newDataRow); }
  void rowMoved(int from, int to) override { moves.push_back("row " + std::to_string(from) + "->" + std::to_string(to)); }
  void columnMoved(int from, int to) override {
    moves.push_back("column " + std::to_string(from) + "->" + std::to_string(to));
  }

 private:
  std::vector<std::pair<int, int>>& notices_;
};

using Notices = std::vector<std::pair<int, int>>;

class VerticalTableTest : public ::testing::Test {
 protected:
  VerticalTableTest() {
    window.resize(400, 300);
    // The window owns the table as its child and deletes it at the end. A case may delete the
    // table earlier, since a destroyed QObject leaves its parent's list of children.
    table = new RecordingTable(&window, notices);
    table->setGeometry(0, 0, 400, 300);
    table->setDataColumnCount(3);
    // The window has to be shown: isVisible() is false for a child of a hidden window, whatever
    // the table decides for its cells.
    window.show();
  }
  // What the case traced stays in its own folder.
  void TearDown() override { writeDebugLines(); }
  // Each row: an edit, a check box and a push button, named by row.
  void addRows(int count) {
    for (int i = 0; i < count; ++i) {
      // The row count is also the index of the next row, so repeated calls append. In an empty
      // table row is 0, and insertRowAfter(-1) makes the first row. The texts carry the row number
      // at creation and keep it when rows move later, which is how the cases tell the controls
      // apart.
      const int row = table->dataRowCount();
      table->insertRowAfter(row - 1);
      table->placeCellControl(row, 0, new QLineEdit(QString("text %1").arg(row)));
      table->placeCellControl(row, 1, new GridCheckBox(nullptr, true));
      table->placeCellControl(row, 2, new QPushButton(QString("go %1").arg(row)));
    }
  }
  // Only for rows whose first cell holds a line edit: the cast is unchecked, and an inserted row
  // without controls gives a null pointer here.
  QString editText(int row) const { return static_cast<QLineEdit*>(table->cellControl(row, 0))->text(); }
  // The event goes straight to the target, so no focus is needed, and sendEvent returns after it
  // is handled, so the outcome can be checked at once. Backtab carries Shift, as it does from a
  // keyboard.
  static void press(QWidget* target, int key) {
    QKeyEvent event(QEvent::KeyPress, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }

  QWidget window;
  Notices notices;
  RecordingTable* table;
};

TEST_F(VerticalTableTest, ANewTableIsEmptyWithItsDeleteButtonDisabled) {
  QPushButton deleteButton;
  table->setDeleteButton(&deleteButton);
  EXPECT_EQ(table->dataRowCount(), 0);
  EXPECT_EQ(table->selectedDataRow(), -1);
  EXPECT_FALSE(deleteButton.isEnabled());
  EXPECT_TRUE(notices.empty());
}

TEST_F(VerticalTableTest, TheFirstRowIsSelectedWithANoticeLaterRowsAddNone) {
  QPushButton deleteButton;
  table->setDeleteButton(&deleteButton);
  table->insertRowAfter(-1);
  EXPECT_EQ(notices, (Notices{{-1, 0}}));
  EXPECT_TRUE(deleteButton.isEnabled());
  EXPECT_EQ(table->rowHeight(0), VerticalTable::kDataRowHeight);
  table->insertRowAfter(0);
  EXPECT_EQ(table->dataRowCount(), 2);
  EXPECT_EQ(table->selectedDataRow(), 0);
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(VerticalTableTest, ARowInsertedInTheMiddleMovesTheControlsBelowDown) {
  addRows(3);
  table->insertRowAfter(0);
  EXPECT_EQ(table->cellControl(1, 0), nullptr);
  EXPECT_EQ(editText(2), "text 1");
  EXPECT_EQ(editText(3), "text 2");
}

TEST_F(VerticalTableTest, DeletingRowsMovesTheSelectionToTheRowInTheirPlace) {
  QPushButton deleteButton;
  table->setDeleteButton(&deleteButton);
  addRows(4);
  table->selectDataRow(1);
  table->selectDataColumn(2);
  notices.clear();
  // Texts 0, 1, 2, 3 become 0, 2, 3. The selected index stays 1 but now means another row, so the
  // notice {1, 1} is still due.
  table->deleteRow(1);
  EXPECT_EQ(table->selectedDataRow(), 1);
  EXPECT_EQ(editText(1), "text 2");
  EXPECT_EQ(table->currentDataColumn(), 2);
  table->selectDataRow(2);
  // Row 2 is the last of three, so nothing moves up into its place and the selection steps back to
  // row 1, giving {2, 1}.
  table->deleteRow(2);
  EXPECT_EQ(table->selectedDataRow(), 1);
  EXPECT_EQ(notices, (Notices{{1, 1}, {1, 2}, {2, 1}}));
  table->deleteRow(-1);
  table->deleteRow(7);
  EXPECT_EQ(table->dataRowCount(), 2);
  table->deleteRow(0);
  notices.clear();
  table->deleteRow(0);
  EXPECT_EQ(notices, (Notices{{0, -1}}));
  EXPECT_EQ(table->selectedDataRow(), -1);
  EXPECT_FALSE(deleteButton.isEnabled());
}

TEST_F(VerticalTableTest, SelectingACellLogsTheMoveOnceAndNotifiesRowChangesOnly) {
  addRows(3);
  notices.clear();
  // The log counts rows and columns from 1 and puts the new cell before the old: going from (0, 0)
  // to (2, 1) reads "3 2//1 1". The repeated call adds no line, and the change of column alone
  // adds a line but no row notice.
  table->setCurrentCell(2, 1);
  table->setCurrentCell(2, 1);
  table->setCurrentCell(2, 0);
  EXPECT_EQ(notices, (Notices{{0, 2}}));
  const QString text = loggedText();
  EXPECT_EQ(text.count("Select cell: 3 2//1 1"), 1);
  EXPECT_EQ(text.count("Select cell: 3 1//3 2"), 1);
}

TEST_F(VerticalTableTest, ArrowsInACellMoveTheRowWithinTheTable) {
  addRows(3);
  press(table->cellControl(0, 0), Qt::Key_Up);
  EXPECT_EQ(table->selectedDataRow(), 0);
  press(table->cellControl(0, 0), Qt::Key_Down);
  EXPECT_EQ(table->selectedDataRow(), 1);
  table->selectDataRow(2);
  press(table->cellControl(2, 0), Qt::Key_Down);
  EXPECT_EQ(table->selectedDataRow(), 2);
}

TEST_F(VerticalTableTest, TabAndBacktabWalkTheCellsAcrossRows) {
  addRows(2);
  // The walk starts from the cell of the control that got the key, not from the current cell,
  // which is still (0, 0) here. Tab in the last column goes on to the first cell of the next row.
  press(table->cellControl(0, 2), Qt::Key_Tab);
  EXPECT_EQ(table->selectedDataRow(), 1);
  EXPECT_EQ(table->currentDataColumn(), 0);
  press(table->cellControl(1, 0), Qt::Key_Backtab);
  EXPECT_EQ(table->selectedDataRow(), 0);
  EXPECT_EQ(table->currentDataColumn(), 2);
  table->selectDataColumn(0);
  press(table->cellControl(0, 0), Qt::Key_Backtab);
  EXPECT_EQ(table->selectedDataRow(), 0);
  EXPECT_EQ(table->currentDataColumn(), 0);
}

TEST_F(VerticalTableTest, OnlyTheSelectedRowShowsItsEditsWhileCheckBoxesAndButtonsShowEverywhere) {
  addRows(2);
  table->selectDataRow(1);
  EXPECT_FALSE(table->cellControl(0, 0)->isVisible());
  EXPECT_TRUE(table->cellControl(1, 0)->isVisible());
  EXPECT_TRUE(table->cellControl(0, 1)->isVisible());
  EXPECT_FALSE(table->cellControl(0, 1)->isEnabled());
  EXPECT_TRUE(table->cellControl(1, 1)->isEnabled());
  EXPECT_TRUE(table->cellControl(0, 2)->isVisible());
}

TEST_F(VerticalTableTest, AReadOnlyCheckBoxStaysDisabledInTheSelectedRow) {
  addRows(1);
  table->placeCellControl(0, 1, new GridCheckBox(nullptr, false));
  table->insertRowAfter(0);
  // Leaving row 0 and coming back makes the table work out the row's state again; enabling the
  // selected row must not override the box's own read-only setting.
  table->selectDataRow(1);
  table->selectDataRow(0);
  EXPECT_TRUE(table->cellControl(0, 1)->isVisible());
  EXPECT_FALSE(table->cellControl(0, 1)->isEnabled());
}

TEST_F(VerticalTableTest, ControlsScrolledOutOfViewHide) {
  addRows(40);
  table->selectDataRow(0);
  EXPECT_TRUE(table->cellControl(0, 0)->isVisible());
  // Row 0 stays selected during the scroll, so its edit hides only because it is out of view. Row
  // 39 is not selected, yet its check box shows once it is in view.
  table->scrollToBottom();
  EXPECT_FALSE(table->cellControl(0, 0)->isVisible());
  EXPECT_FALSE(table->cellControl(0, 1)->isVisible());
  EXPECT_TRUE(table->cellControl(39, 1)->isVisible());
  table->scrollToTop();
  EXPECT_TRUE(table->cellControl(0, 0)->isVisible());
}

TEST_F(VerticalTableTest, DestroyingATableWithASelectedRowSendsNoNotice) {
  addRows(3);
  table->selectDataRow(2);
  notices.clear();
  delete table;
  EXPECT_TRUE(notices.empty());
}

TEST_F(VerticalTableTest, TheMarkerFollowsTheFocus) {
  addRows(2);
  window.activateWindow();
  table->setFocus();
  QApplication::processEvents();
  if (QApplication::focusWidget() != table) GTEST_SKIP() << "no focus on this platform";
  // The selected row's header shows an up-down arrow while the table itself has the focus, and a
  // right arrow while a control in the row has it.
  EXPECT_EQ(table->verticalHeaderItem(0)->text(), QString(QChar(0x2195)));
  table->cellControl(0, 0)->setFocus();
  EXPECT_EQ(table->verticalHeaderItem(0)->text(), QString(QChar(0x2192)));
  EXPECT_EQ(table->verticalHeaderItem(1)->text(), QString());
  EXPECT_TRUE(loggedText().contains("OnEnter\n Focused=1\nOnExit\n Focused=0\nCEnter0\n"));
}

TEST_F(VerticalTableTest, DraggedRowsAndColumnsMoveTheirControlsAndAreNotified) {
  addRows(3);
  table->setHorizontalHeaderItem(0, new QTableWidgetItem("Text"));
  table->setRowsMovable(true);
  table->setColumnsMovable(true);
  // The pointer is kept to show that the same widget travels: from (0, 0) to (2, 0) with the row,
  // then to (2, 2) with the column.
  QWidget* edit = table->cellControl(0, 0);
  notices.clear();
  // The texts 0, 1, 2 become 1, 2, 0. The header's section mapping ends up unchanged, because the
  // contents move and not the sections.
  dragSection(*table->verticalHeader(), 0, 2);
  EXPECT_EQ(editText(2), "text 0");
  EXPECT_EQ(editText(0), "text 1");
  EXPECT_EQ(table->selectedDataRow(), 2);
  EXPECT_EQ(table->verticalHeader()->logicalIndex(0), 0);  // screen order is data order
  dragSection(*table->horizontalHeader(), 0, 2);
  EXPECT_EQ(table->cellControl(2, 2), edit);
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Text");
  EXPECT_EQ(table->currentDataColumn(), 2);
  EXPECT_EQ(table->moves, (std::vector<std::string>{"row 0->2", "column 0->2"}));
  EXPECT_TRUE(notices.empty());  // the selection stayed on its row
  // Lets deferred layout work run, so that the edit's geometry is that of its new cell.
  QApplication::processEvents();
  EXPECT_TRUE(edit->isVisible());
  EXPECT_TRUE(table->visualRect(table->model()->index(2, 2)).contains(edit->geometry().center()));
}

// One kind of control in one situation. The control is made through a function, so each case gets
// a fresh one, and enabled is compared only where enabledChanges is true.
struct StateCase {
  const char* name;
  std::function<QWidget*()> make;
  bool selectedRow, inView;
  bool visible, enabled, enabledChanges;
};

TEST(CellControlStateTest, EachKindShowsAsItsRowAndViewAllow) {
  const std::vector<StateCase> cases = {
      {"edit selected", [] { return new QLineEdit; }, true, true, true, true, false},
      {"edit other row", [] { return new QLineEdit; }, false, true, false, true, false},
      {"edit out of view", [] { return new QLineEdit; }, true, false, false, true, false},
      {"combo selected", [] { return new QComboBox; }, true, true, true, true, false},
      {"combo other row", [] { return new QComboBox; }, false, true, false, true, false},
      {"image button out of view", [] { return new QToolButton; }, true, false, false, true, false},
      {"push button out of view", [] { return new QPushButton; }, true, false, false, true, true},
      {"image button other row", [] { return new QToolButton; }, false, true, false, true, false},
      {"image button selected", [] { return new QToolButton; }, true, true, true, true, false},
      {"push button other row", [] { return new QPushButton; }, false, true, true, true, false},
      {"push button selected", [] { return new QPushButton; }, true, true, true, true, true},
      {"check box other row", [] { return new GridCheckBox(nullptr, true); }, false, true, true, false, true},
      {"check box selected", [] { return new GridCheckBox(nullptr, true); }, true, true, true, true, true},
      {"read-only check box selected", [] { return new GridCheckBox(nullptr, false); }, true, true, true, false, true},
      {"check box out of view", [] { return new GridCheckBox(nullptr, true); }, true, false, false, false, true},
      {"label", [] { return new QLabel; }, true, true, false, false, false},
  };
  for (const StateCase& c : cases) {
    std::unique_ptr<QWidget> control(c.make());
    const CellControlState state = cellControlState(control.get(), c.selectedRow, c.inView);
    EXPECT_EQ(state.visible, c.visible) << c.name;
    EXPECT_EQ(state.enabledChanges, c.enabledChanges) << c.name;
    if (c.enabledChanges) {
      EXPECT_EQ(state.enabled, c.enabled) << c.name;
    }
  }
  const CellControlState none = cellControlState(nullptr, true, true);
  EXPECT_FALSE(none.visible);
}

TEST(TruncateTextTest, TextsAreShortenedWithDotsToFitTheirWidth) {
  const QFontMetrics metrics(QApplication::font());
  const QString text = "A long cell text";
  const int dots = metrics.horizontalAdvance("...");
  const int whole = metrics.horizontalAdvance(text);
  const int justTooNarrow = whole - 1;
  // Worked out apart from truncateText: characters come off the end until the rest and the dots
  // fit the width.
  QString expected = text;
  while (metrics.horizontalAdvance(expected + "...") > justTooNarrow) expected.chop(1);
  struct Case {
    QString text;
    int width;
    QString shown;
  };
  // The edges: an exact fit keeps the whole text, room for the dots alone shows just them, and one
  // pixel less shows nothing.
  const std::vector<Case> cases = {
      {"", 0, ""},
      {text, whole, text},
      {text, justTooNarrow, expected + "..."},
      {text, dots, "..."},
      {text, dots - 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(truncateText(metrics, c.text, c.width), c.shown) << c.width;
  const QString huge(100000, QChar('x'));
  EXPECT_LE(metrics.horizontalAdvance(truncateText(metrics, huge, 120)), 120);
}

}  // namespace
}  // namespace formara::testing
