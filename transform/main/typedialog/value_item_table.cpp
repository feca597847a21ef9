/*
 * Builds the value-item table in stages, title, table type, columns and table, and fills it from
 * the compartment type selected in the tree. The combo-box and check-box variants take the same
 * path and differ in title, buttons, editable columns and the default items made before filling.
 * Columns and cells are matched by position alone: value, element style, compartment style,
 * notation. The write-back reads the cells in that same order, so a change to one place must be
 * made in all of them.
 */
#include "typedialog/value_item_table.h"

#include <vector>

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "forms/table_rows.h"
#include "t7/message_natives.h"
#include "typedialog/value_item_styles.h"
#include "typedialog/value_item_write_back.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

enum class TableKind { ComboBox, CheckBox };

void addTitle(T7_Var_2& component, const char* caption) {
  T7_Var_2 box = newTracedDialogComponent(cls::D_HorizontalBox, component);
  box.setAttrString(nm(attr::D_Component_id), "hbox");
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  T7_Var_2 label = newTracedDialogComponent(cls::D_Label, box);
  label.setAttrString(nm(attr::D_Component_id), "cTable");
  label.setAttrString(nm(attr::D_Label_caption), caption);
}

void addColumns(T7_Var_2& tableType, TableKind kind) {
  // A braced list is evaluated from left to right, so the columns are created in the order
  // written, which has to be the order in which addValueItemRow adds its cells.
  const T7_Var_2 columns[] = {
      T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "ChoiceItem"),
      T7_Func_add_ColumnType_ComboBox(T7_Var_2(tableType), "ElemStyle"),
      T7_Func_add_ColumnType_ComboBox_compartStyles(T7_Var_2(tableType), "CompartStyle"),
      T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "Notation"),
  };
  if (kind != TableKind::CheckBox) return;
  // The array is const, so the loop works on a copy of each cursor; the attribute is set on the
  // column object that the copy stands for.
  for (T7_Var_2 column : columns) column.setAttrBool(nm(attr::D_VTableColumnType_editable), true);
}

void addValueItemTable(TracedProcedure& trace, T7_Var_2& component, TableKind kind) {
  trace.step(1, "create the title box");
  trace.step(2, "create the title label");
  trace.step(3, "put the label into the box and the box into the component");
  addTitle(component, kind == TableKind::ComboBox ? "combo BoxTable" : "check BoxTable");
  T7_Var_2 tableType(nm(cls::D_VTableType));
  trace.step(4, "create the table type");
  // The table type comes before the table because both the columns and the table are built on it.
  tableType.assign(T7_Func_add_TableType(T7_Var_2(component)));
  if (kind == TableKind::ComboBox) {
    tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), "AddChoiceItem");
    tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), "DeleteChoiceItem");
  }
  trace.step(5, "add the four columns");
  addColumns(tableType, kind);
  T7_Var_2 table(nm(cls::D_VTable));
  trace.step(6, "create the table");
  table.assign(T7_Func_add_Table(T7_Var_2(tableType), T7_Var_2(component)));
  table.setAttrInt(nm(attr::D_Component_minimumWidth), 270);
  // Without buttons the rows are exactly the type's value items.
  if (kind == TableKind::CheckBox) table.setAttrBool(nm(attr::D_VTableType_editable), false);
  trace.step(7, "bind \"FocusLost\" and \"DeleteButtonClick\"");
  // The handlers are bound by procedure name, so renaming either exported procedure means changing
  // the text here too.
  T7_Func_add_d_eventHandler(T7_Var_2(table), "FocusLost", "update_comboBoxTable");
  T7_Func_add_d_eventHandler(T7_Var_2(table), "DeleteButtonClick", "delete_comboBoxTable");
  // Has to run before the fill: for a type without value items it makes "true" and "false", and
  // the fill then shows them as two rows. It also uses up the current dialog event.
  if (kind == TableKind::CheckBox) T7_Func_make_checkBoxTable();
  trace.step(8, "fill the table");
  T7_Func_fill_comboBoxTable(T7_Var_2(table));
}

// The style column with its combo box, which offers the choice of no style when the active
// element stands for an element type, and nothing at all when it does not.
T7_Var_2 newStyleColumn(TracedProcedure& trace, T7_Var_2& tableType, const std::string& name, T7_Var_2& comboBox,
                        T7_Var_2& elemType) {
  trace.step(1, "create the column");
  T7_Var_2 column = newTableColumn(tableType, name, false);
  trace.step(2, "set the column's caption, editable, default value and alignment");
  column.setAttrString(nm(attr::D_VTableColumnType_defaultValue), "SingleRow");
  trace.step(3, "create the column's combo box");
  // The combo box and the element type go back to the caller through the reference parameters, and
  // the caller adds its own choices to this same box.
  comboBox.assign(newTracedDialogObject(cls::D_ComboBox));
  addLinkTraced(column, comboBox, nm(role::D_VTableColumnType_defaultComponent));
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), false);
  trace.step(4, "take the active element's type");
  elemType.assign(activeDefinedType());
  if (elemType.isNull()) return column;
  trace.step(5, "an empty item");
  // Choosing the empty item takes a style away again: the write-back links no style for an empty
  // cell.
  newTracedComboBoxItem(comboBox, "");
  return column;
}

// The compartment styles offered, type after type; false at the first type without style.
bool addCompartStyleChoices(const T7_Var_2& elemType, T7_Var_2& comboBox) {
  // Items already added stay when the walk stops. With three compartment types holding 2, 0 and 3
  // styles, the first two captions are offered, the result is false and the last three are not
  // reached.
  const auto compartTypes = linkedObjects(elemType, "CompartType", "compartType");
  if (compartTypes.empty()) return false;
  for (const T7_Var_2& compartType : compartTypes) {
    const auto styles = linkedObjects(compartType, "CompartStyle", "compartStyle");
    if (styles.empty()) return false;
    for (const T7_Var_2& style : styles) newTracedComboBoxItem(comboBox, style.getAttrString(nm(attr::CompartStyle_caption)));
  }
  return true;
}

// The text of the first object linked by the role; "" when there is none.
std::string firstLinkedText(const T7_Var_2& owner, const char* partnerClass, const char* role, const char* attrName) {
  T7_Var_2 partner(partnerClass);
  // When several objects are linked, only the first one's text is shown.
  if (!partner.setFirstByRelation(owner, role)) return {};
  return partner.getAttrString(attrName);
}

// Cells carry no column name; the order of the calls decides the column a value lands in.
void addCell(T7_Var_2& row, const std::string& value) {
  T7_Var_2 cell = newTracedDialogObject(cls::D_VTableCell);
  cell.setAttrString(nm(attr::D_VTableCell_value), value);
  addLinkTraced(row, cell, nm(role::D_VTableRow_vTableCell));
}

// A row as the type holds the item, with no row flag set: neither inserted nor edited.
void addValueItemRow(T7_Var_2& table, const T7_Var_2& item) {
  // Each row gets four cells even when nothing is linked, so that the positions hold: an item
  // "true" without styles and notation becomes "true", "", "", "".
  T7_Var_2 row = newTracedDialogObject(cls::D_VTableRow);
  addLinkTraced(table, row, nm(role::D_VTable_vTableRow));
  addCell(row, item.getAttrString(nm(attr::ChoiceItem_value)));
  addCell(row, firstLinkedText(item, "ElemStyle", "elemStyleByChoiceItem", "caption"));
  addCell(row, firstLinkedText(item, "CompartStyle", "compartStyleByChoiceItem", "caption"));
  addCell(row, firstLinkedText(item, "Notation", "notation", "value"));
}

}  // namespace

extern "C" {

void T7_Func_add_comboBoxTable(T7_Var_2 component) {
  auto trace = TracedProcedure::procedure("add_comboBoxTable", {{"component", component}});
  addValueItemTable(trace, component, TableKind::ComboBox);
}

void T7_Func_add_checkBoxTable(T7_Var_2 component) {
  auto trace = TracedProcedure::procedure("add_checkBoxTable", {{"component", component}});
  addValueItemTable(trace, component, TableKind::CheckBox);
}

T7_Var_2 T7_Func_add_ColumnType_ComboBox(T7_Var_2 vTableType, std::string name) {
  auto trace = TracedProcedure::function("add_ColumnType_ComboBox", {{"vTableType", vTableType}, {"name", name}});
  T7_Var_2 comboBox(nm(cls::D_ComboBox));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 column = newStyleColumn(trace, vTableType, name, comboBox, elemType);
  trace.step(6, "an item for each element style");
  const auto styles = linkedObjects(elemType, "ElemStyle", "elemStyle");
  // Follows the empty item, so element styles captioned "A" and "B" give the choices "", "A", "B".
  for (const T7_Var_2& style : styles) newTracedComboBoxItem(comboBox, style.getAttrString(nm(attr::ElemStyle_caption)));
  // A missing style is reported as a trace step and does not stop the building; the column is
  // returned all the same, because the table needs it in its place.
  if (styles.empty()) trace.showStep(7, "Error in add_ColumnType_ComboBox");
  trace.step(8, "return the column");
  return column;
}

T7_Var_2 T7_Func_add_ColumnType_ComboBox_compartStyles(T7_Var_2 vTableType, std::string name) {
  auto trace = TracedProcedure::function(
      "add_ColumnType_ComboBox_compartStyles", {{"vTableType", vTableType}, {"name", name}});
  T7_Var_2 comboBox(nm(cls::D_ComboBox));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 column = newStyleColumn(trace, vTableType, name, comboBox, elemType);
  trace.step(6, "walk the element type's compartment types");
  trace.step(7, "an item for each of their styles");
  // Reported in the same way as for element styles: the column is returned with whatever choices
  // were added before the walk stopped.
  if (!addCompartStyleChoices(elemType, comboBox)) trace.showStep(8, "Error in add_ColumnType_ComboBox_compartStyles");
  trace.step(9, "return the column");
  return column;
}

// Appends rows and removes none, so it expects a table that is still empty.
void T7_Func_fill_comboBoxTable(T7_Var_2 table) {
  auto trace = TracedProcedure::procedure("fill_comboBoxTable", {{"table", table}});
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "take the selected compartment type");
  // Each lookup starts from the cursor set by the one before it, so their order matters and the
  // first failure ends the chain. The table then stays without rows.
  if (!tree.setFirstToRoot(nm(cls::D_Tree)) || !node.setFirstByRelation(tree, nm(role::D_Tree_selected)) ||
      !compartType.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping))) {
    trace.step(4, "show the error");
    T7_Func_showMsg("Error in fill_comboBoxTable");
    return;
  }
  trace.step(3, "a row for each value item");
  // Rows come in the order in which the type lists its items.
  for (const T7_Var_2& item : linkedObjects(compartType, "ChoiceItem", "choiceItem")) addValueItemRow(table, item);
}

void T7_Func_delete_comboBoxTable() {
  auto trace = TracedProcedure::procedure("delete_comboBoxTable");
  trace.step(1, "mark the selected row deleted");
  // The mark must be set before the write-back, which leaves out rows marked deleted and makes the
  // items anew from the rest. The dialog event is left for the write-back, which takes and deletes
  // it.
  T7_Func_set_row_deleted();
  trace.step(2, "write the table back");
  T7_Func_update_comboBoxTable();
}

}  // extern "C"
