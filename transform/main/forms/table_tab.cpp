/*
 * Builds a table tab and carries its rows between the dialog and the caller. buildTableTab makes
 * the empty table, addTableRow fills it, and rowsToWriteBack reads it back as plain strings,
 * leaving model changes to the caller. The rows' deleted flag ties these together: reading skips
 * flagged rows, and showKeptRows flags the old ones before refilling. The remaining functions find
 * a table, the tree's selection or a table's write-back procedure.
 */
#include "forms/table_tab.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"

using t7::T7_Var_2;

namespace {

using namespace t7main;

void addTitleLabel(T7_Var_2& tab, const TableTabShape& shape) {
  T7_Var_2 label = newDialogComponent(cls::D_Label, tab);
  label.setAttrString(nm(attr::D_Component_id), shape.titleId);
  label.setAttrString(nm(attr::D_Label_caption), shape.titleCaption);
}

// Cells are matched to columns by position alone, so the order of the calls must be the column
// order.
void addCell(T7_Var_2& row, const std::string& value) {
  T7_Var_2 cell = newDialogObject(cls::D_VTableCell);
  cell.setAttrString(nm(attr::D_VTableCell_value), value);
  row.addLink(cell, nm(role::D_VTableRow_vTableCell));
}

// The cell values of the row, up to the count; fewer when the row has fewer cells.
TableRowValues cellValues(const T7_Var_2& row, size_t columnCount) {
  TableRowValues values;
  T7_Var_2 cell(nm(cls::D_VTableCell));
  if (!cell.setFirstByRelation(row, nm(role::D_VTableRow_vTableCell))) return values;
  do {
    values.push_back(cell.getAttrString(nm(attr::D_VTableCell_value)));
  } while (values.size() < columnCount && cell.next());
  return values;
}

}  // namespace

namespace t7main {

T7_Var_2 buildTableTab(T7_Var_2& tab, const TableTabShape& shape,
                       const std::function<void(T7_Var_2& tableType)>& addColumns) {
  addTitleLabel(tab, shape);
  T7_Var_2 tableType(nm(cls::D_VTableType));
  tableType.assign(T7_Func_add_TableType(T7_Var_2(tab)));
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), shape.insertButtonCaption);
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), shape.deleteButtonCaption);
  // The columns go onto the table type before the table is made from it.
  addColumns(tableType);
  T7_Var_2 table(nm(cls::D_VTable));
  table.assign(T7_Func_add_Table(T7_Var_2(tableType), T7_Var_2(tab)));
  T7_Func_add_d_eventHandler(T7_Var_2(table), "FocusLost", shape.writeBackProcedure);
  T7_Func_add_d_eventHandler(T7_Var_2(table), "DeleteButtonClick", shape.deleteProcedure);
  return table;
}

void addTableRow(T7_Var_2& table, const TableRowValues& values) {
  T7_Var_2 row = newDialogObject(cls::D_VTableRow);
  row.setAttrBool(nm(attr::D_VTableRow_edited), true);
  row.setAttrBool(nm(attr::D_VTableRow_inserted), true);
  row.setAttrBool(nm(attr::D_VTableRow_deleted), false);
  table.addLink(row, nm(role::D_VTable_vTableRow));
  // The number of values isn't checked against the columns; a row given too few makes
  // rowsToWriteBack refuse the whole table.
  for (const std::string& value : values) addCell(row, value);
}

std::optional<std::vector<TableRowValues>> rowsToWriteBack(const T7_Var_2& table, size_t columnCount) {
  std::vector<TableRowValues> rows;
  T7_Var_2 row(nm(cls::D_VTableRow));
  // A table without rows gives an empty list, not nullopt: the caller can tell "keep nothing" from
  // "leave the model alone".
  if (!row.setFirstByRelation(table, nm(role::D_VTable_vTableRow))) return rows;
  do {
    // In a do loop, continue still evaluates row.next(), so the walk goes on. Skipping before the
    // cells are read also means a short deleted row does no harm.
    if (row.getAttrBool(nm(attr::D_VTableRow_deleted))) continue;
    rows.push_back(cellValues(row, columnCount));
    // With 3 columns, rows of 3, 3 and 2 cells give nullopt; the two good rows are dropped as
    // well.
    if (rows.back().size() < columnCount) return std::nullopt;
  } while (row.next());
  return rows;
}

void showKeptRows(T7_Var_2& table, const std::function<void(T7_Var_2& table)>& fill) {
  T7_Var_2 row(nm(cls::D_VTableRow));
  if (row.setFirstByRelation(table, nm(role::D_VTable_vTableRow))) {
    do {
      row.setAttrBool(nm(attr::D_VTableRow_deleted), true);
    } while (row.next());
  }
  // Must follow the marking: rows from addTableRow start with deleted false, and marking
  // afterwards would flag them too.
  fill(table);
  T7_Func_d_componentRefreshCmd(T7_Var_2(table), "Refresh");
}

T7_Var_2 tableOfForm(const T7_Var_2& form, const std::vector<const char*>& containerPath, int32_t n) {
  // Each step searches inside the container found by the one before; an empty path looks for the
  // table directly in the form.
  T7_Var_2 component(nm(cls::D_Component));
  component.assign(form);
  for (const char* id : containerPath) {
    component.assign(T7_Func_get_exact_component_from_container_by_id(T7_Var_2(component), id, 1));
    if (component.isNull()) return component;
  }
  return T7_Func_get_exact_component_from_container_by_id(T7_Var_2(component), "VTable", n);
}

T7_Var_2 selectedTreeNode() {
  T7_Var_2 node(nm(cls::D_TreeNode));
  node.setFirstByRelation(T7_Func_get_tree(), nm(role::D_Tree_selected));
  return node;
}

T7_Var_2 selectedTreeType() {
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  type.setFirstByRelation(selectedTreeNode(), nm(role::D_TreeNode_typeWithMapping));
  return type;
}

std::string tableWriteBackProcedure(const T7_Var_2& table) {
  T7_Var_2 handler(nm(cls::D_EventHandler));
  if (!handler.setFirstByRelation(table, nm(role::D_EventSource_eventHandler))) return {};
  do {
    // The first FocusLost handler decides; for a table from buildTableTab that is the shape's
    // writeBackProcedure, unless another was put ahead of it.
    if (handler.getAttrString(nm(attr::D_EventHandler_eventName)) == "FocusLost")
      return handler.getAttrString(nm(attr::D_EventHandler_procedureName));
  } while (handler.next());
  return {};
}

}  // namespace t7main
