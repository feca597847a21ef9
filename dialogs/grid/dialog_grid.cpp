/*
 * Builds a grid from a table in the model and keeps both in step as the user selects, inserts,
 * deletes and moves. Entry i of shownRows_ is the model row at data row i, without the rows marked
 * deleted, so data rows and the table's own row places can differ. The constructor sets up
 * columns, fills shownRows_, then builds the cells; buildRowCells can run again on a row and
 * reuses controls that still fit. insertRow and deleteSelectedRow update shownRows_ before the
 * screen, because selectedRowChanged reads it. Controls are entered in the form's two maps and
 * leave them before they are removed.
 */
#include "dialog_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <memory>

#include "cell_combo_box.h"
#include "cell_painting.h"
#include "forms/dialog_form.h"
#include "forms/picture_button.h"
#include "handler_routes.h"
#include "list_boxes.h"
#include "state/debug_log.h"
#include "tree/link_order.h"

namespace formara {
namespace {

QString qt(const WideString& text) { return QString::fromStdU16String(text); }

bool isTextComponent(const metamodel::TableComponent& component) {
  // No component at all (id 0) also means text, so a cell with nothing configured becomes an edit
  // or a label.
  return component.isId(0) || component.isKindOfTextBox();
}

// The kind of control the cell's component asks for.
CellKind wantedKind(const metamodel::TableComponent& component, bool editable) {
  if (isTextComponent(component)) return editable ? CellKind::Edit : CellKind::Label;
  if (component.isCheckBox()) return CellKind::CheckBox;
  if (component.isImage()) return CellKind::ImageButton;
  if (component.isButton()) return CellKind::PushButton;
  if (component.isComboBox()) return CellKind::ComboBox;
  return CellKind::Empty;
}

// A control made for another kind, or a check box made with another editability, is made anew.
bool fitsCell(const QWidget* control, CellKind kind, bool editable) {
  if (cellKindOf(control) != kind) return false;
  const auto* box = dynamic_cast<const GridCheckBox*>(control);
  return !box || box->editAllowed() == editable;
}

// Moves the partner at `from` to `to`; the links are made again in the new order.
template <typename T>
void moveLink(const metamodel::LinkSet<T>& links, int from, int to) {
  // The target is the place in the finished order: moving 0 to 2 in A B C D removes A, then
  // inserts it at 2 of B C D, giving B C A D. Out of range places change nothing.
  if (from < 0 || to < 0 || from >= links.count() || to >= links.count()) return;
  const T moved = links.at(from);
  links.remove(moved);
  insertLinkAt(links, moved, to);
}

}  // namespace

DialogGrid::DialogGrid(QWidget* parent, DialogForm& dialogForm, const metamodel::VTable& table)
    : VerticalTable(parent), dialogForm_(dialogForm), table_(table) {
  // A table without a type stands in as its own type, so later code reads tableType_ in both
  // cases.
  tableType_ = table.type().count() > 0 ? table.type().at(0) : metamodel::VTableType().assign(table);
  setDataColumnCount(tableColumnCount());
  for (int column = 0; column < tableColumnCount(); ++column) {
    const auto type = columnType(column);
    setColumnHeader(column, qt(type.getCaption()));
    // The type's width can widen a column here but not narrow it.
    if (type.hasWidth() && columnWidth(column) < type.getWidth()) setColumnWidth(column, type.getWidth());
  }
  if (table.vTableRow().count() > 0 && table.selectedRow().count() == 0) table.selectedRow().add(table.vTableRow().at(0));
  // Read before rows go on screen, because selectedRowChanged replaces this link. If the
  // remembered row is marked deleted, it matches no shown row and selected stays 0, the first one
  // shown.
  const metamodel::VTableRow remembered = table.selectedRow().count() > 0 ? table.selectedRow().at(0) : metamodel::VTableRow();
  int selected = 0;
  for (int32_t i = 0; i < table.vTableRow().count(); ++i) {
    const metamodel::VTableRow row = table.vTableRow().at(i);
    if (row.hasDeleted() && row.getDeleted()) continue;
    if (row == remembered) selected = static_cast<int>(shownRows_.size());
    shownRows_.push_back(row);
  }
  setRowsMovable(tableType_.getMovableRows());
  setColumnsMovable(tableType_.getMovableColumns());
  appendRows(static_cast<int>(shownRows_.size()));
  for (int shown = 0; shown < dataRowCount(); ++shown) buildRowCells(shown, shownRows_[shown]);
  if (selected < dataRowCount()) selectDataRow(selected);
}

DialogGrid::~DialogGrid() = default;

int DialogGrid::tableColumnCount() const {
  return tableType_.columnType().count() > 0 ? tableType_.columnType().count() : tableType_.column().count();
}

metamodel::VTableColumnType DialogGrid::columnType(int column) const {
  if (column < 0) return {};
  // The columnType links win over the column links whenever there is one, as in tableColumnCount;
  // the two lists are not mixed.
  if (tableType_.columnType().count() > 0)
    return column < tableType_.columnType().count() ? tableType_.columnType().at(column) : metamodel::VTableColumnType();
  return column < tableType_.column().count() ? tableType_.column().at(column) : metamodel::VTableColumnType();
}

metamodel::VTableColumnType DialogGrid::cellColumnType(const metamodel::VTableCell& cell) const {
  if (cell.vTableRow().count() == 0) return {};
  const auto cells = cell.vTableRow().at(0).vTableCell();
  for (int32_t i = 0; i < cells.count(); ++i) {
    if (cells.at(i) == cell) return columnType(i);
  }
  return {};
}

metamodel::TableComponent DialogGrid::cellComponent(const metamodel::VTableCell& cell) const {
  return cellComponent(cell, cellColumnType(cell));
}

// The nearest setting wins: the cell's component type, its own component, the column's default
// type, the column's default component. An empty result is a text cell to wantedKind.
metamodel::TableComponent DialogGrid::cellComponent(const metamodel::VTableCell& cell,
                                                    const metamodel::VTableColumnType& column) const {
  if (cell.componentType().count() > 0) return cell.componentType().at(0);
  if (cell.component().count() > 0) return cell.component().at(0);
  if (column.isId(0)) return {};
  if (column.defaultComponentType().count() > 0) return column.defaultComponentType().at(0);
  if (column.defaultComponent().count() > 0) return column.defaultComponent().at(0);
  return {};
}

int32_t DialogGrid::columnHandlerCount() const {
  int32_t handlers = 0;
  const auto countIn = [&handlers](const auto& components) {
    for (int32_t i = 0; i < components.count(); ++i) handlers += components.at(i).eventHandler().count();
  };
  for (int column = 0; column < tableColumnCount(); ++column) {
    const metamodel::VTableColumnType type = columnType(column);
    countIn(type.defaultComponentType());
    countIn(type.defaultComponent());
  }
  return handlers;
}

int DialogGrid::rowIndexOf(const metamodel::VTableRow& row) const {
  for (int i = 0; i < static_cast<int>(shownRows_.size()); ++i) {
    if (shownRows_[i] == row) return i;
  }
  return -1;
}

bool DialogGrid::cellEditable(const metamodel::VTableColumnType& column,
                              const metamodel::TableComponent& component) const {
  // Each step overrides the one before: the table type, then the column if it has a setting, then
  // the component if it has one. A read-only column can thus hold an editable check box.
  bool editable = column.isNotId(0) && column.hasEditable() ? column.getEditable() : tableType_.getEditable();
  if (component.isTextBox() && component.asTextBox().hasEditable()) editable = component.asTextBox().getEditable();
  if (component.isCheckBox() && component.asCheckBox().hasEditable()) editable = component.asCheckBox().getEditable();
  if (component.isImage() && component.asImage().hasEditable()) editable = component.asImage().getEditable();
  if (component.isComboBox() && component.asComboBox().hasEditable()) editable = component.asComboBox().getEditable();
  return editable;
}

QWidget* DialogGrid::makeCellControl(const metamodel::VTableCell& cell, const metamodel::TableComponent& component,
                                     bool editable, int dataColumn) {
  switch (wantedKind(component, editable)) {
    case CellKind::Edit:
      return new QLineEdit(cellParent());
    case CellKind::Label:
      return new QLabel(cellParent());
    case CellKind::CheckBox:
      return new GridCheckBox(cellParent(), editable);
    case CellKind::PushButton: {
      // The cell's value is the button's text; the component's caption fills in when the value is
      // empty.
      const WideString value = cell.getValue();
      return new QPushButton(qt(value.empty() ? component.asButton().getCaption() : value), cellParent());
    }
    case CellKind::ImageButton: {
      auto button = std::make_unique<QToolButton>(cellParent());
      const int width = columnWidth(dataColumn) - 4;
      const int height = kDataRowHeight - 4;
      // A picture that cannot be read leaves the cell without a control.
      if (!loadPictureIntoButton(dialogForm_, *button, cell.getValue(), {0, 0, width, height})) return nullptr;
      return button.release();
    }
    case CellKind::ComboBox:
      // The model is settled before the control exists, so that showComboCell, called next by
      // buildRowCells, copies the settled value.
      agreeComboCell(cell, component.asComboBox(), editable);
      return new CellComboBox(cellParent());
    case CellKind::Empty:
      break;
  }
  return nullptr;
}

// The window answers the cell controls' events; a push button's focus is the table's own.
void DialogGrid::routeCellControl(QWidget& control) {
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) routeChange(dialogForm_, *edit);
  if (auto* combo = qobject_cast<DialogComboBox*>(&control)) {
    routeChange(dialogForm_, static_cast<QComboBox&>(*combo));
    routeDropDown(dialogForm_, *combo);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) routeClick(dialogForm_, *button);
  const CellKind kind = cellKindOf(&control);
  if (kind != CellKind::Label && kind != CellKind::PushButton) routeFocus(dialogForm_, control);
}

void DialogGrid::showCellValue(QWidget* control, const metamodel::VTableCell& cell,
                               const metamodel::TableComponent& component, bool editable) const {
  const QString value = qt(cell.getValue());
  // The window hears of the user's changes only, not of the grid's.
  const QSignalBlocker quiet(control);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // setText moves the cursor to the end and drops the undo history, so an unchanged text is left
    // alone.
    if (edit->text() != value) edit->setText(value);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(value);
  } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
    // Only these two spellings check the box; "True" or "1" leaves it unchecked.
    box->setChecked(value == "true" || value == "TRUE");
  } else if (auto* combo = qobject_cast<CellComboBox*>(control)) {
    showComboCell(*combo, cell, component.asComboBox(), editable, false);
  } else if (cellKindOf(control) == CellKind::ImageButton) {
    control->setEnabled(editable);
  }
}

void DialogGrid::buildRowCells(int dataRow, const metamodel::VTableRow& row) {
  // Marks that are absent become an explicit false, while a mark already set is kept, so a rebuilt
  // inserted row stays inserted.
  if (!row.hasInserted()) row.setInserted(false);
  if (!row.hasEdited()) row.setEdited(false);
  if (!row.hasDeleted()) row.setDeleted(false);
  const auto cells = row.vTableCell();
  // Stops at the shorter of the two, so columns beyond a short row's cells get no control.
  for (int column = 0; column < dataColumnCount() && column < cells.count(); ++column) {
    const metamodel::VTableCell cell = cells.at(column);
    const auto columnType = cellColumnType(cell);
    const auto component = cellComponent(cell, columnType);
    const bool editable = cellEditable(columnType, component);
    QWidget* control = cellControl(dataRow, column);
    if (control && !fitsCell(control, wantedKind(component, editable), editable)) {
      // The cell's component or its editability changed since the control was made.
      forgetControl(control);
      // Follows forgetControl, which needs the pointer to find the map entries before the control
      // goes.
      removeCellControl(dataRow, column);
      control = nullptr;
    }
    if (!control) {
      control = makeCellControl(cell, component, editable, column);
      if (!control) continue;
      // A new combo box is shown once with isNew set, so its typed text mode follows editable
      // either way; the showCellValue call below passes false.
      if (auto* combo = qobject_cast<CellComboBox*>(control))
        showComboCell(*combo, cell, component.asComboBox(), editable, true);
      placeCellControl(dataRow, column, control);
      routeCellControl(*control);
      // Both directions are recorded, so a control leads to its cell and the cell to its control;
      // forgetControl undoes the pair.
      dialogForm_.componentOfControl[control] = metamodel::Component().assign(cell);
      dialogForm_.controlOfComponent[metamodel::Component().assign(cell)] = control;
    }
    showCellValue(control, cell, component, editable);
    if (component.isCheckBox() && columnWidth(column) < 19) setColumnWidth(column, 19);
  }
}

int DialogGrid::insertRow(metamodel::VTableRow& row) {
  // With nothing selected this is -1, so the new row gets data index 0 and the table's first
  // place.
  const int selected = selectedDataRow();
  row = metamodel::VTableRow::create();
  row.setInserted(true);
  // Listed before the grid row exists: the first row of an empty grid is selected at once.
  shownRows_.insert(shownRows_.begin() + (selected + 1), row);
  insertRowAfter(selected);
  if (selected + 1 == 0) {
    insertLinkAt(table_.vTableRow(), row, 0);
  } else {
    // Rows marked deleted shift the places, so the selected row is searched for: in A, X
    // (deleted), B with B linked as selected, its data index is 1 but the new row goes to place 3.
    // Without a match the row goes last.
    int after = table_.vTableRow().count();
    if (table_.selectedRow().count() > 0) {
      const auto selectedRow = table_.selectedRow().at(0);
      for (int32_t i = 0; i < table_.vTableRow().count(); ++i) {
        if (table_.vTableRow().at(i) == selectedRow) after = i + 1;
      }
    }
    insertLinkAt(table_.vTableRow(), row, after);
  }
  // One cell per column, in column order, since a cell's column is known only by its place. No
  // controls are made in this method; buildRowCells makes them when given the returned index.
  for (int column = 0; column < tableColumnCount(); ++column) {
    const metamodel::VTableCell cell = metamodel::VTableCell::create();
    cell.setValue(columnType(column).getDefaultValue());
    row.vTableCell().add(cell);
  }
  return selected + 1;
}

void DialogGrid::deleteSelectedRow() {
  const int selected = selectedDataRow();
  if (selected < 0) return;
  // The row stays in the table with its mark; only shownRows_ and the screen lose it.
  shownRows_[selected].setDeleted(true);
  debugLine("VisibleRows before erase");
  for (size_t i = 0; i < shownRows_.size(); ++i) debugLine(std::to_string(i));
  shownRows_.erase(shownRows_.begin() + selected);
  debugLine("VisibleRows after erase");
  for (size_t i = 0; i < shownRows_.size(); ++i) debugLine(std::to_string(i));
  // The grid still numbers its rows the old way here, so cellControl finds the controls of the row
  // being deleted; after deleteRow the same index would mean another row.
  forgetControls(selected);
  deleteRow(selected);
  debugLine("after delete row");
}

// The form's maps must not name controls the grid lets go.
void DialogGrid::forgetControl(QWidget* control) {
  const auto found = dialogForm_.componentOfControl.find(control);
  if (!control || found == dialogForm_.componentOfControl.end()) return;
  const auto mapped = dialogForm_.controlOfComponent.find(found->second);
  // The component may already be mapped to a newer control, whose entry must stay.
  if (mapped != dialogForm_.controlOfComponent.end() && mapped->second == control)
    dialogForm_.controlOfComponent.erase(mapped);
  dialogForm_.componentOfControl.erase(found);
}

void DialogGrid::forgetControls(int dataRow) {
  for (int column = 0; column < dataColumnCount(); ++column) forgetControl(cellControl(dataRow, column));
}

void DialogGrid::forgetCellControls() {
  for (int row = 0; row < dataRowCount(); ++row) forgetControls(row);
}

void DialogGrid::selectedRowChanged(int oldDataRow, int newDataRow) {
  debugLine("Row " + std::to_string(oldDataRow) + " => " + std::to_string(newDataRow));
  // Removed first, so the old row does not stay linked beside the new one; a new index of -1
  // leaves the link empty.
  if (table_.selectedRow().count() > 0) table_.selectedRow().remove(table_.selectedRow().at(0));
  if (newDataRow >= 0 && newDataRow < static_cast<int>(shownRows_.size()))
    table_.selectedRow().add(shownRows_[newDataRow]);
}

// Rows marked deleted keep their places between the shown ones: the moved row goes right before
// the shown row that now follows it, or right after the one that now precedes it.
void DialogGrid::rowMoved(int fromDataRow, int toDataRow) {
  // Copied, not referenced, because the erase below shifts the entries.
  const metamodel::VTableRow row = shownRows_[fromDataRow];
  shownRows_.erase(shownRows_.begin() + fromDataRow);
  shownRows_.insert(shownRows_.begin() + toDataRow, row);
  const auto rows = table_.vTableRow();
  rows.remove(row);
  // The target index counts in the order after the move. With A, X (deleted), B, C and A moved
  // from 0 to 1, the shown order is B, A, C, so A goes before C and the table reads X, B, A, C.
  if (toDataRow + 1 < static_cast<int>(shownRows_.size())) {
    insertLinkBefore(rows, row, shownRows_[toDataRow + 1]);
  } else {
    insertLinkAfter(rows, row, shownRows_[toDataRow - 1]);
  }
}

// A cell's column is its place in its row: the type's columns and the cells of every row of
// every table of the type move together.
void DialogGrid::columnMoved(int fromDataColumn, int toDataColumn) {
  if (tableType_.columnType().count() > 0) {
    moveLink(tableType_.columnType(), fromDataColumn, toDataColumn);
  } else {
    moveLink(tableType_.column(), fromDataColumn, toDataColumn);
  }
  for (const metamodel::VTable& table : tablesOfType()) {
    for (int32_t i = 0; i < table.vTableRow().count(); ++i)
      moveLink(table.vTableRow().at(i).vTableCell(), fromDataColumn, toDataColumn);
  }
}

std::vector<metamodel::VTable> DialogGrid::tablesOfType() const {
  std::vector<metamodel::VTable> tables{table_};
  if (tableType_.id() == table_.id()) return tables;
  const auto typed = tableType_.vTable();
  for (int32_t i = 0; i < typed.count(); ++i) {
    // The grid's own table is already first in the list; listed twice, its cells would be moved
    // twice, and a swap of two columns would undo itself.
    if (typed.at(i).id() != table_.id()) tables.push_back(typed.at(i));
  }
  return tables;
}

DialogGrid* gridOfTable(const DialogForm& window, const metamodel::Component& table) {
  // The cast gives null when the table's control is not a grid.
  return qobject_cast<DialogGrid*>(window.controlOf(table));
}

DialogGrid* gridOfCell(const DialogForm& window, const metamodel::VTableCell& cell) {
  // A cell outside any row, or in a row outside any table, has no grid.
  if (cell.vTableRow().count() == 0) return nullptr;
  const auto tables = cell.vTableRow().at(0).vTable();
  return tables.count() > 0 ? gridOfTable(window, tables.at(0).asComponent()) : nullptr;
}

}  // namespace formara
