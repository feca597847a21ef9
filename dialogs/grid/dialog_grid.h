#pragma once
// A D#VTable shown in a vertical table: its columns, its rows not marked deleted, the cell
// controls, and the `selectedRow` link kept on the row selected on screen. Rows the user inserts
// are created in the repository; rows deleted are only marked.
#include <QPointer>
#include <vector>

#include "metamodel/accessors.h"
#include "vertical_table.h"

namespace formara {

class DialogForm;

class DialogGrid : public VerticalTable {
  Q_OBJECT
 public:
  DialogGrid(QWidget* parent, DialogForm& dialogForm, const metamodel::VTable& table);
  ~DialogGrid() override;

  const metamodel::VTable& table() const { return table_; }
  const metamodel::VTableType& tableType() const { return tableType_; }
  int tableColumnCount() const;
  metamodel::VTableColumnType columnType(int column) const;
  // The column of a cell by its place in its row; none for a cell its row does not list.
  metamodel::VTableColumnType cellColumnType(const metamodel::VTableCell& cell) const;
  metamodel::TableComponent cellComponent(const metamodel::VTableCell& cell) const;
  // The event handlers of the columns' own components, which speak for the cells.
  int32_t columnHandlerCount() const;
  int rowIndexOf(const metamodel::VTableRow& row) const;

  void buildRowCells(int dataRow, const metamodel::VTableRow& row);
  // A new row after the selected one, in the repository and on screen; answers its data index.
  int insertRow(metamodel::VTableRow& row);
  void deleteSelectedRow();

  // The Insert button beside the grid; the Delete button is the table's delete button.
  void setInsertButton(QWidget* button) { insertButton_ = button; }
  bool isInsertButton(const QWidget* control) const { return control && control == insertButton_; }
  bool isDeleteButton(const QWidget* control) const { return control && control == deleteButton(); }
  // The buttons and the separator beside the grid, shown and hidden with it; not owned.
  const std::vector<QPointer<QWidget>>& attachedControls() const { return attachedControls_; }
  void attachControl(QWidget& control) { attachedControls_.emplace_back(&control); }
  void clearAttachedControls() { attachedControls_.clear(); }
  // Takes the cell controls out of the form's maps: the grid is being retired.
  void forgetCellControls();

 protected:
  void selectedRowChanged(int oldDataRow, int newDataRow) override;
  // The table's rows, and the columns with every row's cells, take the order shown.
  void rowMoved(int fromDataRow, int toDataRow) override;
  void columnMoved(int fromDataColumn, int toDataColumn) override;

 private:
  metamodel::TableComponent cellComponent(const metamodel::VTableCell& cell,
                                          const metamodel::VTableColumnType& column) const;
  bool cellEditable(const metamodel::VTableColumnType& column, const metamodel::TableComponent& component) const;
  QWidget* makeCellControl(const metamodel::VTableCell& cell, const metamodel::TableComponent& component,
                           bool editable, int dataColumn);
  void routeCellControl(QWidget& control);
  void showCellValue(QWidget* control, const metamodel::VTableCell& cell, const metamodel::TableComponent& component,
                     bool editable) const;
  void forgetControl(QWidget* control);
  void forgetControls(int dataRow);
  std::vector<metamodel::VTable> tablesOfType() const;

  DialogForm& dialogForm_;
  metamodel::VTable table_;
  metamodel::VTableType tableType_;
  std::vector<metamodel::VTableRow> shownRows_;
  QPointer<QWidget> insertButton_;
  std::vector<QPointer<QWidget>> attachedControls_;
};

// The grid that shows the table of the cell's row, or null (FindVTableOfCell).
DialogGrid* gridOfCell(const DialogForm& window, const metamodel::VTableCell& cell);
DialogGrid* gridOfTable(const DialogForm& window, const metamodel::Component& table);

}  // namespace formara
