/*
 * Provides the starting texts and the items for two combo boxes. The getters walk from a type to
 * its property row, and on to the row's tab, and read one attribute by name. The fillers run on a
 * new combo box, bind its handlers by name and link a D_Item to it per choice. The tab filler also
 * follows the tree's selection to a property form, so the tabs it offers depend on the node
 * selected when it runs. Property rows, forms and tabs are only read here.
 */
#include "typedialog/type_choices.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

constexpr const char* kRowKinds[] = {"InputRow",    "InputRow+Button", "MultiLineTextBoxRow", "MultiLineTextBoxRow+Button",
                                     "CheckBoxRow", "ComboBoxRow",     "ListBoxRow",          "GroupedInputsRow",
                                     "TagRow",      "StereotypeRow",   "LabelRow"};

void addItem(T7_Var_2& comboBox, const std::string& value) {
  T7_Var_2 item = newTracedDialogObject(cls::D_Item);
  item.setAttrString(nm(attr::D_Item_value), value);
  addLinkTraced(item, comboBox, nm(role::D_Item_comboBox));
}

// Separates a normal lack of tabs from a broken model: none ends the filling silently, error ends
// it with a traced message, and found means that the diagram argument is set.
enum class TabSource { found, none, error };

// The property form whose tabs the compartment type's row may lie on; only one level up.
TabSource propertyFormOf(const T7_Var_2& compartType, T7_Var_2& diagram) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 parent(nm(cls::CompartType));
  // The owning element type is tried first, so the parent matters only for a sub-compartment type.
  // A missing form gives none and the search does not climb further: for a type two levels below a
  // compartment type that has a form, only the direct parent is asked.
  if (elemType.setFirstByRelation(compartType, nm(role::CompartType_elemType))) {
    return diagram.setFirstByRelation(elemType, nm(role::ElemType_propertyDiagram)) ? TabSource::found : TabSource::none;
  }
  if (!parent.setFirstByRelation(compartType, nm(role::CompartType_parentCompartType))) return TabSource::error;
  return diagram.setFirstByRelation(parent, nm(role::CompartType_propertyDiagram)) ? TabSource::found : TabSource::none;
}

// The selected compartment type's form; error for a node without type or an unowned type.
TabSource selectedPropertyForm(T7_Var_2& diagram) {
  T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  if (tree.isNull() || !node.setFirstByRelation(tree, nm(role::D_Tree_selected))) return TabSource::none;
  if (!type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping))) return TabSource::error;
  // The root node shows an element type, which has no compartment row to place, so this is no
  // error.
  if (!type.isTypeOf(nm(cls::CompartType))) return TabSource::none;
  return propertyFormOf(type, diagram);
}

}  // namespace

extern "C" {

std::string T7_Func_get_elemType_combo_value(T7_Var_2 tree_type, std::string attrName) {
  auto trace = TracedProcedure::function(
      "get_elemType_combo_value", {{"tree_type", tree_type}, {"attrName", attrName}});
  T7_Var_2 row(nm(cls::PropertyRow));
  trace.step(1, "start with the empty text");
  trace.step(2, "take the type's property row");
  if (!row.setFirstByRelation(tree_type, nm(role::CompartType_propertyRow))) return {};
  trace.step(3, "return its " + attrName);
  return row.getAttrString(attrName);
}

std::string T7_Func_get_elemType_combo_tab_value(T7_Var_2 tree_type, std::string attrName) {
  auto trace = TracedProcedure::function(
      "get_elemType_combo_tab_value", {{"tree_type", tree_type}, {"attrName", attrName}});
  T7_Var_2 row(nm(cls::PropertyRow));
  T7_Var_2 tab(nm(cls::PropertyTab));
  trace.step(1, "start with the empty text");
  trace.step(2, "take the type's property row");
  trace.step(3, "take the row's property tab");
  // The order matters: the tab is looked up from the row, which the first test has to set.
  if (!row.setFirstByRelation(tree_type, nm(role::CompartType_propertyRow)) ||
      !tab.setFirstByRelation(row, nm(role::PropertyRow_propertyTab))) {
    return {};
  }
  trace.step(4, "return its " + attrName);
  return tab.getAttrString(attrName);
}

void T7_Func_fill_type_comboBox(T7_Var_2 comboBox) {
  auto trace = TracedProcedure::procedure("fill_type_comboBox", {{"comboBox", comboBox}});
  trace.step(1, "an item for each row kind");
  for (const char* kind : kRowKinds) addItem(comboBox, kind);
  trace.step(2, "bind \"Change\" to update_from_comboBox");
  T7_Func_add_d_eventHandler(T7_Var_2(comboBox), "Change", "update_from_comboBox");
}

void T7_Func_fill_tab_comboBox(T7_Var_2 comboBox) {
  auto trace = TracedProcedure::procedure("fill_tab_comboBox", {{"comboBox", comboBox}});
  T7_Var_2 dialogEvent(nm(cls::D_Event));
  T7_Var_2 diagram(nm(cls::PropertyDiagram));
  T7_Var_2 tab(nm(cls::PropertyTab));
  trace.step(1, "bind \"Change\" to select_propertyTab");
  // Both handlers are bound before the form is looked up, because the steps below can return
  // early. A box left without items still reacts to a choice and to losing the focus.
  T7_Func_add_d_eventHandler(T7_Var_2(comboBox), "Change", "select_propertyTab");
  trace.step(2, "bind \"FocusLost\" to add_propertyTab");
  T7_Func_add_d_eventHandler(T7_Var_2(comboBox), "FocusLost", "add_propertyTab");
  trace.step(3, "delete the first dialog event");
  if (dialogEvent.setFirstToRoot(nm(cls::D_Event))) dialogEvent.deleteObj();
  trace.step(4, "take the property diagram of the selected compartment type");
  switch (selectedPropertyForm(diagram)) {
    case TabSource::none:
      return;
    case TabSource::error:
      trace.showStep(10, "Error in fill_tab_comboBox");
      return;
    case TabSource::found:
      break;
  }
  trace.step(9, "an item for each tab with a caption");
  if (!tab.setFirstByRelation(diagram, nm(role::PropertyDiagram_propertyTab))) return;
  do {
    // Captions are not compared with each other, so two tabs named "Main" give two items; a tab
    // without caption gives none.
    const std::string caption = tab.getAttrString(nm(attr::PropertyTab_caption));
    if (!caption.empty()) addItem(comboBox, caption);
  } while (tab.next());
}

}  // extern "C"
