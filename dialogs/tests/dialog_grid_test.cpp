// The dialog grid: a D#VTable's columns and rows on screen, the `selectedRow` link kept on the
// row selected, rows inserted into the repository and deleted rows only marked.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "controls_fixture.h"
#include "dialog_grid.h"
#include "header_drag.h"

namespace formara::testing {
namespace {

// Builds a table in the repository, opens a DialogGrid on it and checks that screen and repository
// stay in step. Columns and rows are added to the shared table first, because the grid takes its
// content from it when constructed; cells belong to columns by position. Rows marked deleted stay
// in the table but get no grid row, so a grid row number and a position in the table's row link
// can differ. The grid enters its controls in the window's maps, and so the window is created
// before the grid and outlives it.
class DialogGridTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    table = metamodel::VTable::create();
  }

  metamodel::VTableColumnType column(const std::u16string& caption) {
    const auto type = metamodel::VTableColumnType::create();
    type.setCaption(caption);
    table.columnType().add(type);
    return type;
  }
  // Values are given in column order, one cell per value, and the row goes to the end of the
  // table. Nothing checks their number against the columns, which lets a test make a row that is
  // too wide.
  metamodel::VTableRow row(std::initializer_list<const char16_t*> values, bool deleted = false) {
    const auto made = metamodel::VTableRow::create();
    if (deleted) made.setDeleted(true);
    for (const char16_t* value : values) {
      const auto cell = metamodel::VTableCell::create();
      cell.setValue(value);
      made.vTableCell().add(cell);
    }
    table.vTableRow().add(made);
    return made;
  }
  // Names, editable, and a check-box column.
  void twoColumns() {
    column(u"Name").setEditable(true);
    const auto done = column(u"Done");
    // The column's default component decides which control its cells get; here a check box instead
    // of an edit or a label.
    done.defaultComponent().add(metamodel::TableComponent().assign(metamodel::CheckBox::create()));
    done.setDefaultValue(u"false");
  }
  // Gives the null row unless exactly one row is linked, so a missing link and a doubled one both
  // fail a comparison with a real row.
  metamodel::VTableRow selectedLink() const {
    return table.selectedRow().count() == 1 ? table.selectedRow().at(0) : metamodel::VTableRow();
  }
  // Takes a grid row, not a position in the table. The cast is unchecked, so column 0 must be
  // editable and show a line edit, as the Name column does.
  static QString text(const DialogGrid& grid, int row) {
    return static_cast<QLineEdit*>(grid.cellControl(row, 0))->text();
  }

  metamodel::VTable table;
};

TEST_F(DialogGridTest, RowsNotMarkedDeletedShowAndTheFirstIsLinkedAsSelected) {
  twoColumns();
  const auto first = row({u"a", u"true"}, true);
  // "True" leaves the box unchecked while "TRUE" below checks it. The deleted row before it gets
  // no grid row, so this one, second in the table, is grid row 0.
  const auto second = row({u"b", u"True"});
  row({u"c", u"TRUE"});
  DialogForm window(nullptr, makeForm());
  DialogGrid grid(&window, window, table);
  ASSERT_EQ(grid.dataRowCount(), 2);
  EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Name");
  EXPECT_EQ(text(grid, 0), "b");
  EXPECT_EQ(text(grid, 1), "c");
  EXPECT_FALSE(static_cast<QCheckBox*>(grid.cellControl(0, 1))->isChecked());
  EXPECT_TRUE(static_cast<QCheckBox*>(grid.cellControl(1, 1))->isChecked());
  EXPECT_EQ(selectedLink(), second);
  EXPECT_EQ(grid.selectedDataRow(), 0);
  EXPECT_FALSE(first.getInserted());
  // Filling the controls and linking the first row as selected must not count as an edit by the
  // user.
  EXPECT_FALSE(second.getEdited());
}

TEST_F(DialogGridTest, TheRememberedSelectedRowIsSelectedAgainAndFollowsTheScreen) {
  twoColumns();
  row({u"a", u""});
  const auto second = row({u"b", u""});
  const auto third = row({u"c", u""});
  // Linked before the grid is built, which then selects this row, number 1, rather than the first.
  table.selectedRow().add(second);
  DialogForm window(nullptr, makeForm());
  DialogGrid grid(&window, window, table);
  EXPECT_EQ(grid.selectedDataRow(), 1);
  EXPECT_EQ(selectedLink(), second);
  grid.selectDataRow(2);
  EXPECT_EQ(selectedLink(), third);
}

TEST_F(DialogGridTest, ANonEditableColumnShowsLabels) {
  column(u"Fixed");
  row({u"value"});
  DialogForm window(nullptr, makeForm());
  DialogGrid grid(&window, window, table);
  const auto* label = qobject_cast<QLabel*>(grid.cellControl(0, 0));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "value");
}

TEST_F(DialogGridTest, AnInsertedRowFollowsTheSelectedRowWithDefaultCells) {
  twoColumns();
  const auto first = row({u"a", u""});
  const auto second = row({u"b", u""});
  DialogForm window(nullptr, makeForm());
  DialogGrid grid(&window, window, table);
  metamodel::VTableRow inserted;
  // insertRow hands the new row back through its argument and returns its grid row: with row 0
  // selected, that is 1.
  EXPECT_EQ(grid.insertRow(inserted), 1);
  EXPECT_TRUE(inserted.getInserted());
  ASSERT_EQ(table.vTableRow().count(), 3);
  EXPECT_EQ(table.vTableRow().at(0), first);
  EXPECT_EQ(table.vTableRow().at(1), inserted);
  EXPECT_EQ(table.vTableRow().at(2), second);
  ASSERT_EQ(inserted.vTableCell().count(), 2);
  EXPECT_EQ(inserted.vTableCell().at(1).getValue(), u"false");
  // The controls of the new row are put in as a separate step, before the row is selected.
  grid.buildRowCells(1, inserted);
  grid.selectDataRow(1);
  EXPECT_EQ(selectedLink(), inserted);
  EXPECT_EQ(grid.rowIndexOf(second), 2);
}

TEST_F(DialogGridTest, TheFirstRowOfAnEmptyTableIsInsertedFirstAndSelected) {
  twoColumns();
  DialogForm window(nullptr, makeForm());
  DialogGrid grid(&window, window, table);
  metamodel::VTableRow inserted;
  // With no selected row to follow, the new row goes to 0, and it is selected without a call to
  // selectDataRow.
  EXPECT_EQ(grid.insertRow(inserted), 0);
  EXPECT_EQ(table.vTableRow().at(0), inserted);
  EXPECT_EQ(selectedLink(), inserted);
}

TEST_F(DialogGridTest, ADeletedRowIsMarkedAndTheLinkMovesToTheRowNowSelected) {
  twoColumns();
  const auto first = row({u"a", u""});
  const auto second = row({u"b", u""});
  DialogForm window(nullptr, makeForm());
  DialogGrid grid(&window, window, table);
  // Kept as a map key and not dereferenced later, since deleting the row may free the control.
  const QWidget* gone = grid.cellControl(0, 0);
  grid.deleteSelectedRow();
  EXPECT_TRUE(first.getDeleted());
  // Both rows are still in the table; the deleted one has merely lost its place on screen, its
  // control and its entries in the window's maps.
  EXPECT_EQ(table.vTableRow().count(), 2);
  EXPECT_EQ(selectedLink(), second);
  EXPECT_EQ(text(grid, 0), "b");
  EXPECT_EQ(window.componentOfControl.count(const_cast<QWidget*>(gone)), 0u);
  EXPECT_EQ(window.controlOf(metamodel::Component().assign(first.vTableCell().at(0))), nullptr);
  grid.deleteSelectedRow();
  EXPECT_EQ(table.selectedRow().count(), 0);
  // Deleting with no row left has no effect.
  grid.deleteSelectedRow();
  EXPECT_EQ(grid.dataRowCount(), 0);
}

// The rows a, b (marked deleted), c and d of a table whose type lets rows and columns move,
// in a window large enough to show them.
class DraggedGridTest : public DialogGridTest {
 protected:
  void SetUp() override {
    DialogGridTest::SetUp();
    twoColumns();
    a = row({u"a", u"true"});
    // The marked row sits between shown ones on purpose: table positions 0, 2 and 3 are grid rows
    // 0, 1 and 2, so a drag has to translate between the two.
    b = row({u"b", u"false"}, true);
    c = row({u"c", u"false"});
    d = row({u"d", u"true"});
    window = std::make_unique<DialogForm>(nullptr, makeForm());
    window->resize(400, 300);
  }
  void TearDown() override {
    // The grid is a child of the window. Were the window freed first, it would delete the grid,
    // and the pointer held here would delete it a second time.
    grid.reset();
    window.reset();
    DialogGridTest::TearDown();
  }
  // The switches are set before the grid is built. The grid is then given a size and shown, so
  // that its header sections have places to be dragged between.
  DialogGrid& show(bool movable) {
    table.setMovableRows(movable);
    table.setMovableColumns(movable);
    grid = std::make_unique<DialogGrid>(window.get(), *window, table);
    grid->setGeometry(0, 0, 400, 300);
    window->show();
    grid->show();
    return *grid;
  }
  // Reads the table's own order, with the deleted row included, whereas shownNames reads the order
  // on screen.
  std::vector<metamodel::VTableRow> rowLinks() const {
    std::vector<metamodel::VTableRow> rows;
    for (int32_t i = 0; i < table.vTableRow().count(); ++i) rows.push_back(table.vTableRow().at(i));
    return rows;
  }
  std::string shownNames() const {
    std::string names;
    for (int r = 0; r < grid->dataRowCount(); ++r) names += text(*grid, r).toStdString();
    return names;
  }
  // The cell that the control at the place speaks for.
  metamodel::Component cellAt(int row, int column) const {
    return window->componentOfControl.at(grid->cellControl(row, column));
  }

  std::unique_ptr<DialogForm> window;
  std::unique_ptr<DialogGrid> grid;
  metamodel::VTableRow a, b, c, d;
};

TEST_F(DraggedGridTest, ADraggedRowTakesItsControlsAndValuesAlongAndTheRowLinksFollow) {
  DialogGrid& shown = show(true);
  ASSERT_EQ(shown.selectedDataRow(), 0);
  dragSection(*shown.verticalHeader(), 0, 2);
  EXPECT_EQ(shownNames(), "cda");
  // Grid row 0 dropped at 2 turns a, c, d into c, d, a. In the table, a goes behind d, and the
  // deleted b keeps its place before c.
  EXPECT_EQ(rowLinks(), (std::vector<metamodel::VTableRow>{b, c, d, a}));
  EXPECT_EQ(cellAt(2, 0), a.vTableCell().at(0).asComponent());
  EXPECT_TRUE(static_cast<QCheckBox*>(shown.cellControl(2, 1))->isChecked());
  EXPECT_EQ(a.vTableCell().at(0).getValue(), u"a");
  EXPECT_EQ(shown.rowIndexOf(a), 2);
  // The selection stays on the dragged row.
  EXPECT_EQ(shown.selectedDataRow(), 2);
  EXPECT_EQ(selectedLink(), a);
  dragSection(*shown.verticalHeader(), 2, 1);
  EXPECT_EQ(shownNames(), "cad");
  // Dragged back from 2 to 1, a lands between c and d on screen and in the table alike.
  EXPECT_EQ(rowLinks(), (std::vector<metamodel::VTableRow>{b, c, a, d}));
  EXPECT_EQ(shown.selectedDataRow(), 1);
  EXPECT_EQ(selectedLink(), a);
}

TEST_F(DraggedGridTest, ADraggedColumnReordersTheColumnsAndTheCellsOfEveryRow) {
  DialogGrid& shown = show(true);
  dragSection(*shown.horizontalHeader(), 0, 1);
  EXPECT_EQ(shown.horizontalHeaderItem(0)->text(), "Done");
  EXPECT_EQ(shown.horizontalHeaderItem(1)->text(), "Name");
  EXPECT_EQ(table.columnType().at(0).getCaption(), u"Done");
  // The deleted row b is included: its cells must be reordered too, because cells and columns are
  // matched by position.
  for (const auto& each : {a, b, c, d}) {
    SCOPED_TRACE(platform::toQString(each.vTableCell().at(1).getValue()).toStdString());
    EXPECT_EQ(shown.cellColumnType(each.vTableCell().at(1)).getCaption(), u"Name");
    EXPECT_EQ(shown.cellColumnType(each.vTableCell().at(0)).getCaption(), u"Done");
  }
  EXPECT_EQ(cellAt(0, 1), a.vTableCell().at(1).asComponent());
  EXPECT_EQ(static_cast<QLineEdit*>(shown.cellControl(0, 1))->text(), "a");
  // Grid row 2 is d; its check box has moved to column 0 along with the Done column.
  EXPECT_NE(qobject_cast<QCheckBox*>(shown.cellControl(2, 0)), nullptr);
  EXPECT_EQ(shown.currentDataColumn(), 1);
}

TEST_F(DraggedGridTest, WithoutTheTypesSwitchesNothingMoves) {
  DialogGrid& shown = show(false);
  dragSection(*shown.verticalHeader(), 0, 2);
  dragSection(*shown.horizontalHeader(), 0, 1);
  EXPECT_EQ(shownNames(), "acd");
  EXPECT_EQ(rowLinks(), (std::vector<metamodel::VTableRow>{a, b, c, d}));
  EXPECT_EQ(shown.horizontalHeaderItem(0)->text(), "Name");
  EXPECT_EQ(table.columnType().at(0).getCaption(), u"Name");
}

TEST_F(DialogGridTest, ACellBeyondTheColumnsOrWithoutARowHasNoColumnType) {
  twoColumns();
  const auto wide = row({u"a", u"", u"extra"});
  DialogForm window(nullptr, makeForm());
  DialogGrid grid(&window, window, table);
  EXPECT_EQ(grid.cellColumnType(wide.vTableCell().at(1)), table.columnType().at(1));
  // The row has three cells for two columns, so the cell at position 2 matches none and yields the
  // null column type, as does a cell that is in no row.
  EXPECT_TRUE(grid.cellColumnType(wide.vTableCell().at(2)).isId(0));
  EXPECT_TRUE(grid.cellColumnType(metamodel::VTableCell::create()).isId(0));
}

// One column shown through the component, one row of the value.
struct CellKindCase {
  const char* name;
  // A function, so that the component is created when its case runs.
  std::function<metamodel::Component()> component;
  std::u16string value;
  // Receives the cell's control, which is null when the cell has none, as for an image whose file
  // is missing.
  std::function<void(QWidget*)> expect;
};

TEST_F(DialogGridTest, EachComponentKindGetsItsCellControl) {
  // Saved under a relative name in the working directory, where the image cells' value "dot.png"
  // finds it.
  QImage(8, 6, QImage::Format_RGB32).save("dot.png");
  const auto button = [] {
    const auto made = metamodel::Button::create();
    made.setCaption(u"Open");
    return made.asComponent();
  };
  const auto image = [](bool editable) {
    // The returned function is called after the outer one has ended, so it holds its own copy of
    // the flag.
    return [editable] {
      const auto made = metamodel::Image::create();
      made.setEditable(editable);
      return made.asComponent();
    };
  };
  // For the push button, the value "Run" takes precedence over the caption "Open", which shows
  // when the value is empty.
  const CellKindCase cases[] = {
      {"push button with a value", button, u"Run",
       [](QWidget* c) { EXPECT_EQ(qobject_cast<QPushButton*>(c)->text(), "Run"); }},
      {"push button without a value", button, u"",
       [](QWidget* c) { EXPECT_EQ(qobject_cast<QPushButton*>(c)->text(), "Open"); }},
      {"image", image(true), u"dot.png",
       [](QWidget* c) {
         auto* shown = qobject_cast<QToolButton*>(c);
         // An ASSERT inside these functions leaves just the function, so the remaining cases still
         // run.
         ASSERT_NE(shown, nullptr);
         EXPECT_FALSE(shown->icon().isNull());
         EXPECT_TRUE(shown->isEnabled());
       }},
      {"read-only image", image(false), u"dot.png", [](QWidget* c) { EXPECT_FALSE(c->isEnabled()); }},
      {"image of no picture", image(true), u"missing.png", [](QWidget* c) { EXPECT_EQ(c, nullptr); }},
      {"editable combo box keeps a value of no item",
       [] {
         const auto combo = metamodel::ComboBox::create();
         combo.item().add(metamodel::Item::create());
         combo.item().at(0).setValue(u"red");
         return combo.asComponent();
       },
       u"blue",
       [](QWidget* c) {
         auto* combo = qobject_cast<QComboBox*>(c);
         ASSERT_NE(combo, nullptr);
         EXPECT_TRUE(combo->isEditable());
         // The unknown value "blue" appears as the text but is not added to the list, which keeps
         // its one item.
         EXPECT_EQ(combo->count(), 1);
         EXPECT_EQ(combo->currentText(), "blue");
       }},
  };
  for (const CellKindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh table replaces the fixture's, so that every case has one column and one row and its
    // control is at 0, 0.
    table = metamodel::VTable::create();
    table.setEditable(true);
    column(u"Only").defaultComponent().add(metamodel::TableComponent().assign(c.component()));
    row({c.value.c_str()});
    DialogForm window(nullptr, makeForm());
    DialogGrid grid(&window, window, table);
    window.show();  // the selected row's controls show
    c.expect(grid.cellControl(0, 0));
  }
}

TEST_F(DialogGridTest, ACellWhoseColumnTurnedEditableGetsAnEditInPlaceOfItsLabel) {
  const auto fixed = column(u"Fixed");
  const auto shown = row({u"value"});
  DialogForm window(nullptr, makeForm());
  DialogGrid grid(&window, window, table);
  QPointer<QWidget> label = grid.cellControl(0, 0);
  ASSERT_NE(qobject_cast<QLabel*>(label.data()), nullptr);
  fixed.setEditable(true);
  // Building the cells of a row already on screen again replaces a control whose kind no longer
  // fits, here the label by an edit.
  grid.buildRowCells(0, shown);
  auto* edit = qobject_cast<QLineEdit*>(grid.cellControl(0, 0));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), "value");
  const auto cell = metamodel::Component().assign(shown.vTableCell().at(0));
  EXPECT_EQ(window.controlOf(cell), edit);
  // Checked before the deferred deletes are sent, while the label's address can still be looked
  // up.
  EXPECT_EQ(window.componentOfControl.count(label.data()), 0u);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(label.isNull());
}

TEST_F(DialogGridTest, DestroyingAGridWithASelectedRowLeavesTheLink) {
  twoColumns();
  row({u"a", u""});
  const auto second = row({u"b", u""});
  {
    DialogForm window(nullptr, makeForm());
    DialogGrid grid(&window, window, table);
    // Row 1 is chosen because row 0 is linked by default; a link reset to the first row would then
    // be noticed.
    grid.selectDataRow(1);
  }
  EXPECT_EQ(selectedLink(), second);
}

TEST_F(DialogGridTest, AFormShowsItsTableAsAGridSizedToItsContent) {
  twoColumns();
  row({u"a", u""});
  const metamodel::Form form = makeForm();
  form.asContainer().component().add(table.asComponent());
  DialogForm window(nullptr, form);
  // The grid is made by the form's own construction here, from the table added as a component, and
  // is found through the window like other controls.
  auto* grid = controlOf<DialogGrid>(window, table);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->dataRowCount(), 1);
  // The layout width comes from the grid's content, while the preferred height of this one-row
  // table is 100.
  EXPECT_EQ(nodeOf(window, table).preferredWidth, grid->contentWidth());
  EXPECT_EQ(nodeOf(window, table).preferredHeight, 100);
}

}  // namespace
}  // namespace formara::testing
