#include "typedialog/row_type_choice.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "forms/labelled_rows.h"
#include "t7/message_natives.h"
#include "typedialog/dialog_context.h"
#include "typedialog/value_item_table.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The element type's property form, made as "ParentDiagram" when it has none.
T7_Var_2 elementTypeForm(const T7_Var_2& elemType) {
  T7_Var_2 diagram(nm(cls::PropertyDiagram));
  if (diagram.setFirstByRelation(elemType, nm(role::ElemType_propertyDiagram))) return diagram;
  addObjTraced(diagram, nm(cls::PropertyDiagram));
  diagram.setAttrString(nm(attr::PropertyDiagram_id), "ParentDiagram");
  addLinkTraced(diagram, elemType, nm(role::PropertyDiagram_elemType));
  return diagram;
}

// The form of a new row: the element type's when the compartment type has one; else that of
// the nearest enclosing compartment type with a form or a row (made as "ChildDiagram" for a
// row), which is then the caller; else the topmost one's element type's. False when the chain
// ends without an element type, or tool data nests it in a cycle.
bool placeNewRow(const T7_Var_2& compartType, T7_Var_2& diagram, T7_Var_2& caller) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 enclosing(nm(cls::CompartType));
  if (elemType.setFirstByRelation(compartType, nm(role::CompartType_elemType))) {
    diagram.assign(elementTypeForm(elemType));
    return true;
  }
  if (!enclosing.setFirstByRelation(compartType, nm(role::CompartType_parentCompartType))) return false;
  std::vector<int32_t> visited{compartType.getCurrentObjID()};
  for (;;) {
    T7_Var_2 form(nm(cls::PropertyDiagram));
    T7_Var_2 row(nm(cls::PropertyRow));
    if (std::find(visited.begin(), visited.end(), enclosing.getCurrentObjID()) != visited.end()) return false;
    visited.push_back(enclosing.getCurrentObjID());
    if (form.setFirstByRelation(enclosing, nm(role::CompartType_propertyDiagram))) {
      diagram.assign(form);
      caller.assign(enclosing);
      return true;
    }
    if (row.setFirstByRelation(enclosing, nm(role::CompartType_propertyRow))) {
      addObjTraced(diagram, nm(cls::PropertyDiagram));
      diagram.setAttrString(nm(attr::PropertyDiagram_id), "ChildDiagram");
      addLinkTraced(diagram, enclosing, nm(role::PropertyDiagram_compartType));
      caller.assign(enclosing);
      return true;
    }
    const T7_Var_2 current(enclosing);
    if (!enclosing.setFirstByRelation(current, nm(role::CompartType_parentCompartType))) {
      if (!elemType.setFirstByRelation(current, nm(role::CompartType_elemType))) return false;
      diagram.assign(elementTypeForm(elemType));
      return true;
    }
  }
}

// The compartment type's row, made in its place when it has none; false when there is no place.
// A second row would be ignored by every reader of the first, so a type keeps one.
bool setRowKind(TracedProcedure& trace, T7_Var_2& compartType, const std::string& kind) {
  T7_Var_2 row(nm(cls::PropertyRow));
  T7_Var_2 diagram(nm(cls::PropertyDiagram));
  T7_Var_2 caller(nm(cls::CompartType));
  T7_Var_2 callingRow(nm(cls::PropertyRow));
  if (row.setFirstByRelation(compartType, nm(role::CompartType_propertyRow))) {
    trace.step(4, "give the compartment type's row the kind \"" + kind + "\"");
    row.setAttrString(nm(attr::PropertyRow_rowType), kind);
    return true;
  }
  trace.step(3, "choose the property diagram of the new row");
  if (!placeNewRow(compartType, diagram, caller)) return false;
  trace.step(4, "create the row of the kind \"" + kind + "\"");
  addObjTraced(row, nm(cls::PropertyRow));
  row.setAttrString(nm(attr::PropertyRow_id), compartType.getAttrByObjType(nm(attr::CompartType_caption)));
  row.setAttrString(nm(attr::PropertyRow_rowType), kind);
  row.setAttrBool(nm(attr::PropertyRow_isReadOnly), false);
  row.setAttrBool(nm(attr::PropertyRow_isEditable), true);
  addLinkTraced(row, diagram, nm(role::PropertyRow_propertyDiagram));
  addLinkTraced(row, compartType, nm(role::PropertyRow_compartType));
  trace.step(6, "link the calling row to the diagram");
  if (callingRow.setFirstByRelation(caller, nm(role::CompartType_propertyRow)) &&
      !callingRow.isLinked(diagram, nm(role::PropertyRow_calledDiagram))) {
    addLinkTraced(callingRow, diagram, nm(role::PropertyRow_calledDiagram));
  }
  return true;
}

// The first tab of the dialog, found by the ids of its containers.
T7_Var_2 firstTab(const T7_Var_2& form) {
  const T7_Var_2 upperRow = T7_Func_get_exact_component_from_container_by_id(T7_Var_2(form), "HorizontalBox", 1);
  const T7_Var_2 tabs = T7_Func_get_exact_component_from_container_by_id(T7_Var_2(upperRow), "TabContainer", 1);
  return T7_Func_get_exact_component_from_container_by_id(T7_Var_2(tabs), "tab1", 1);
}

void deleteComponent(const T7_Var_2& container, const char* id) {
  T7_Var_2 component = T7_Func_get_component_from_container_by_id(T7_Var_2(container), id);
  if (!component.isNull()) component.deleteObj();
}

// The item table of the earlier kind with its label and "Is Editable" row; a box without item
// table is left as it is.
void clearKindPart(const T7_Var_2& kindBox) {
  if (T7_Func_get_component_from_container_by_id(T7_Var_2(kindBox), "VTable").isNull()) return;
  deleteComponent(kindBox, "hbox");
  deleteComponent(kindBox, "VTable");
  deleteComponent(kindBox, "HorizontalRow");
}

// The "Is Editable" flag of the selected compartment type's row; false when there is none.
bool addEditableRow(T7_Var_2& kindBox) {
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 row(nm(cls::PropertyRow));
  if (!tree.setFirstToRoot(nm(cls::D_Tree)) || !selectedNodeType(tree, compartType) ||
      !row.setFirstByRelation(compartType, nm(role::CompartType_propertyRow))) {
    return false;
  }
  const bool editable = T7_Func_get_elemType_attr_bool_value(T7_Var_2(row), "isEditable");
  T7_Func_add_CheckBox_focusLost(T7_Var_2(kindBox), "isEditable", "Is Editable", editable, "update_propertyRow");
  return true;
}

}  // namespace

extern "C" {

void T7_Func_update_from_comboBox() {
  auto trace = TracedProcedure::procedure("update_from_comboBox");
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  trace.step(1, "take the dialog's tree");
  const T7_Var_2 tree = T7_Func_get_tree();
  trace.step(2, "take the tree's selected node");
  trace.step(3, "take the node's type");
  if (!selectedNodeType(tree, type)) {
    T7_Func_showMsg("Error in update_from_comboBox");
    return;
  }
  trace.step(4, "get the row kind from the combo box for the type");
  T7_Func_get_from_comboBox(T7_Var_2(type));
}

void T7_Func_get_from_comboBox(T7_Var_2 elem_type) {
  auto trace = TracedProcedure::procedure("get_from_comboBox", {{"elem_type", elem_type}});
  trace.step(1, "take the form, the event, its combo box and the chosen item");
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 combo(nm(cls::D_ComboBox));
  T7_Var_2 item(nm(cls::D_Item));
  if (form.isNull() || !currentEventSource(combo) || !combo.isTypeOf(nm(cls::D_ComboBox))) {
    T7_Func_showMsg("Error in get_from_comboBox");
    return;
  }
  if (!item.setFirstByRelation(combo, nm(role::D_ComboBox_selected))) return;
  const std::string kind = item.getAttrString(nm(attr::D_Item_value));
  trace.step(2, "the type is not stereotypable");
  elem_type.setAttrBool(nm(attr::CompartType_isStereotypable), false);
  if (!setRowKind(trace, elem_type, kind)) {
    T7_Func_showMsg("Error in get_from_comboBox");
    return;
  }
  combo.setAttrString(nm(attr::D_ComboBox_text), kind);
  trace.step(5, "the type is stereotypable for a \"StereotypeRow\"");
  elem_type.setAttrBool(nm(attr::CompartType_isStereotypable), kind == "StereotypeRow");
  trace.step(7, "clear the part of the tab that follows the kind");
  const T7_Var_2 tab = firstTab(form);
  T7_Var_2 kindBox = T7_Func_get_component_from_container_by_id(T7_Var_2(tab), "ComboRow");
  clearKindPart(kindBox);
  trace.step(8, "rebuild that part for the kind");
  if (kind == "ComboBoxRow") {
    T7_Func_add_comboBoxTable(T7_Var_2(kindBox));
    if (!addEditableRow(kindBox)) {
      T7_Func_showMsg("Error in get_from_comboBox");
      return;
    }
  } else if (kind == "CheckBoxRow") {
    T7_Func_add_checkBoxTable(T7_Var_2(kindBox));
  }
  trace.step(9, "queue the tab's \"Refresh\"");
  T7_Func_d_cmd(T7_Var_2(tab), "Refresh");
  trace.step(10, "delete the event");
  T7_Func_delete_event();
}

}  // extern "C"
