/*
 * Builds, fills and writes back a table whose rows name element types by caption. Building starts
 * from the active element's type, while writing back starts from the type selected in the tree and
 * the table that raised the dialog event. An update replaces all the componentType links instead
 * of comparing old with new, and a row deletion is the same update run after the row is marked.
 */
#include "forms/container_table.h"

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/table_rows.h"
#include "forms/table_tab.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const TableTabShape kContainerTable = {"Contains", "Contains", "AddComponentField", "DeleteComponentField",
                                       "update_containerTable", "delete_containerTable"};

// The first element type of the diagram type with that caption; null when none.
T7_Var_2 elemTypeByCaption(const T7_Var_2& diagramType, const std::string& caption) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstByRelation(diagramType, nm(role::GraphDiagramType_elemType))) return elemType;
  do {
    if (elemType.getAttrString(nm(attr::ElemType_caption)) == caption) return elemType;
  } while (elemType.next());
  // A fresh cursor makes the result null whatever state the finished walk left the other one in.
  return T7_Var_2(nm(cls::ElemType));
}

void removeComponentTypes(T7_Var_2& elemType) {
  T7_Var_2 contained(nm(cls::ElemType));
  // Looks up the first link afresh on each pass, because the one just found has been cut; the loop
  // ends when none is left.
  while (contained.setFirstByRelation(elemType, nm(role::ElemType_componentType)))
    elemType.deleteLink(contained, nm(role::ElemType_componentType));
}

// Links the type to the types the rows name, in row order; a row naming no type is skipped.
void linkComponentTypes(T7_Var_2& elemType, const T7_Var_2& diagramType,
                        const std::vector<TableRowValues>& rows) {
  // Cutting the old links first is what makes row order the link order. With links A, B and rows
  // B, X, A, where no type is captioned X, the result is a message for X and the links B, A.
  removeComponentTypes(elemType);
  for (const TableRowValues& row : rows) {
    // Reads the row's only column; front() needs at least one value in the row, which is why the
    // update asks for one column.
    const T7_Var_2 contained = elemTypeByCaption(diagramType, row.front());
    if (contained.isNull()) {
      T7_Func_showMsg("Error in update_containerTable, no element type is captioned \"" + row.front() + "\"");
      continue;
    }
    elemType.addLink(contained, nm(role::ElemType_componentType));
  }
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_container_table(T7_Var_2 tab) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_target_type))) {
    T7_Func_showMsg("Error in add_container_table");
    return T7_Var_2(nm(cls::D_VTable));
  }
  // The table type is reached only through this callback, which gives it its single column;
  // elemType is captured to supply the choices.
  T7_Var_2 table = buildTableTab(tab, kContainerTable, [&](T7_Var_2& tableType) {
    T7_Func_add_ColumnType_container_ComboBox(T7_Var_2(tableType), "Component Field", T7_Var_2(elemType));
  });
  T7_Func_fill_conainerTable(T7_Var_2(table), T7_Var_2(elemType));
  return table;
}

T7_Var_2 T7_Func_add_ColumnType_container_ComboBox(T7_Var_2 tableType, std::string caption, T7_Var_2 elemType) {
  T7_Var_2 column = t7main::newTableColumn(tableType, caption, true);
  column.setAttrString(nm(attr::D_VTableColumnType_defaultValue), "");
  T7_Var_2 comboBox = newDialogObject(cls::D_ComboBox);
  // Write-back finds a type by its exact caption, so the user picks from the list instead of
  // typing.
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), false);
  column.addLink(comboBox, nm(role::D_VTableColumnType_defaultComponent));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 candidate(nm(cls::ElemType));
  if (!diagramType.setFirstByRelation(elemType, nm(role::ElemType_graphDiagramType))) {
    T7_Func_showMsg("Error in add_ColumnType_container_ComboBox");
    // The column is already linked to the table type, so it is returned even without a diagram
    // type, with an empty list of choices.
    return column;
  }
  if (!candidate.setFirstByRelation(diagramType, nm(role::GraphDiagramType_elemType))) return column;
  do {
    T7_Var_2 item = newDialogObject(cls::D_Item);
    item.setAttrString(nm(attr::D_Item_value), candidate.getAttrString(nm(attr::ElemType_caption)));
    comboBox.addLink(item, nm(role::D_ComboBox_item));
  } while (candidate.next());
  return column;
}

void T7_Func_fill_conainerTable(T7_Var_2 table, T7_Var_2 elemType) {
  T7_Var_2 contained(nm(cls::ElemType));
  if (!contained.setFirstByRelation(elemType, nm(role::ElemType_componentType))) return;
  do {
    addTableRow(table, {contained.getAttrString(nm(attr::ElemType_caption))});
  } while (contained.next());
}

void T7_Func_update_containerTable() {
  T7_Var_2 event = handledDialogEvent();
  T7_Var_2 table(nm(cls::D_VTable));
  T7_Var_2 elemType = selectedTreeType();
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  table.setFirstByRelation(event, nm(role::D_Event_source));
  const auto rows = rowsToWriteBack(table, 1);
  // Everything is checked before linkComponentTypes runs, since that begins by cutting the
  // existing links; a failure here leaves them as they were. A null table also covers an event
  // without a source.
  if (table.isNull() || elemType.isNull() ||
      !diagramType.setFirstByRelation(elemType, nm(role::ElemType_graphDiagramType)) || !rows) {
    T7_Func_showMsg("Error in update_containerTable");
    return;
  }
  linkComponentTypes(elemType, diagramType, *rows);
  deleteHandledEvent(event);
}

void T7_Func_delete_containerTable() {
  // The row has to be marked before the update reads the rows to write back.
  T7_Func_set_row_deleted();
  T7_Func_update_containerTable();
}

}  // extern "C"
