#include "typedialog/property_tabs.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "elements/log_and_events.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "t7/message_natives.h"
#include "typedialog/dialog_context.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 firstPartner(const T7_Var_2& owner, const toolmm::Name& partnerClass, const toolmm::Name& partnerRole) {
  T7_Var_2 partner(nm(partnerClass));
  partner.setFirstByRelation(owner, nm(partnerRole));
  return partner;
}

// The choice box that raised the current event; false when there is none.
bool eventComboBox(T7_Var_2& combo) {
  return currentEventSource(combo) && combo.isTypeOf(nm(cls::D_ComboBox));
}

enum class Selection { CompartType, None, OtherType };

// The compartment type of the tree's selected node.
Selection selectedCompartType(T7_Var_2& compartType) {
  const T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node(nm(cls::D_TreeNode));
  if (!node.setFirstByRelation(tree, nm(role::D_Tree_selected))) return Selection::None;
  return selectedNodeType(tree, compartType) && compartType.isTypeOf(nm(cls::CompartType)) ? Selection::CompartType
                                                                                            : Selection::OtherType;
}

T7_Var_2 formOf(const T7_Var_2& type, const toolmm::Name& formRole) {
  return firstPartner(type, cls::PropertyDiagram, formRole);
}

T7_Var_2 newForm(const T7_Var_2& owner, const toolmm::Name& ownerRole) {
  T7_Var_2 form(nm(cls::PropertyDiagram));
  addObjTraced(form, nm(cls::PropertyDiagram));
  addLinkTraced(form, owner, nm(ownerRole));
  return form;
}

// The form on which the compartment type's row is placed, as far as it exists: its element
// type's, else its enclosing compartment type's.
T7_Var_2 existingForm(const T7_Var_2& compartType) {
  const T7_Var_2 elemType = firstPartner(compartType, cls::ElemType, role::CompartType_elemType);
  if (!elemType.isNull()) return formOf(elemType, role::ElemType_propertyDiagram);
  const T7_Var_2 parent = firstPartner(compartType, cls::CompartType, role::CompartType_parentCompartType);
  if (parent.isNull()) return T7_Var_2(nm(cls::PropertyDiagram));
  return formOf(parent, role::CompartType_propertyDiagram);
}

// Above an enclosing compartment type without form or row: the nearest ancestor's form, else the
// form of the topmost one's element type. Null when there is none, or the chain is a cycle.
T7_Var_2 ancestorForm(const T7_Var_2& compartType, std::vector<int32_t>& visited) {
  const T7_Var_2 above = firstPartner(compartType, cls::CompartType, role::CompartType_parentCompartType);
  if (above.isNull()) {
    return formOf(firstPartner(compartType, cls::ElemType, role::CompartType_elemType), role::ElemType_propertyDiagram);
  }
  if (std::find(visited.begin(), visited.end(), above.getCurrentObjID()) != visited.end()) {
    return T7_Var_2(nm(cls::PropertyDiagram));
  }
  visited.push_back(above.getCurrentObjID());
  const T7_Var_2 form = formOf(above, role::CompartType_propertyDiagram);
  return form.isNull() ? ancestorForm(above, visited) : form;
}

// The same form, made where it is missing: for the element type, or for an enclosing compartment
// type that has a row.
T7_Var_2 formToPlaceOn(const T7_Var_2& compartType) {
  const T7_Var_2 elemType = firstPartner(compartType, cls::ElemType, role::CompartType_elemType);
  if (!elemType.isNull()) {
    const T7_Var_2 form = formOf(elemType, role::ElemType_propertyDiagram);
    return form.isNull() ? newForm(elemType, role::PropertyDiagram_elemType) : form;
  }
  const T7_Var_2 parent = firstPartner(compartType, cls::CompartType, role::CompartType_parentCompartType);
  if (parent.isNull()) return T7_Var_2(nm(cls::PropertyDiagram));
  const T7_Var_2 form = formOf(parent, role::CompartType_propertyDiagram);
  if (!form.isNull()) return form;
  if (!firstPartner(parent, cls::PropertyRow, role::CompartType_propertyRow).isNull()) {
    return newForm(parent, role::PropertyDiagram_compartType);
  }
  std::vector<int32_t> visited{compartType.getCurrentObjID(), parent.getCurrentObjID()};
  return ancestorForm(parent, visited);
}

// The form's first tab of the caption; null when none.
T7_Var_2 tabOf(const T7_Var_2& form, const std::string& caption) {
  T7_Var_2 tab(nm(cls::PropertyTab));
  if (!tab.setFirstByRelation(form, nm(role::PropertyDiagram_propertyTab))) return tab;
  do {
    if (tab.getAttrString(nm(attr::PropertyTab_caption)) == caption) return tab;
  } while (tab.next());
  return tab;
}

enum class Outcome { Done, Failed };

Outcome selectTab(TracedProcedure& trace, T7_Var_2& combo, const T7_Var_2& compartType, const T7_Var_2& item) {
  const std::string caption = item.getAttrString(nm(attr::D_Item_value));
  trace.step(5, "take the form of the compartment type's row");
  const T7_Var_2 form = existingForm(compartType);
  if (form.isNull()) return Outcome::Failed;
  trace.step(6, "put the row on the form's tab \"" + caption + "\"");
  if (firstPartner(form, cls::PropertyTab, role::PropertyDiagram_propertyTab).isNull()) return Outcome::Done;
  const T7_Var_2 tab = tabOf(form, caption);
  if (tab.isNull()) return Outcome::Failed;
  combo.setAttrString(nm(attr::D_ComboBox_text), caption);
  T7_Var_2 row = firstPartner(compartType, cls::PropertyRow, role::CompartType_propertyRow);
  if (!row.isNull()) addLinkTraced(row, tab, nm(role::PropertyRow_propertyTab));
  return Outcome::Done;
}

// The tab of the caption, made with a list item for the choice box when the form has none.
T7_Var_2 tabToPlaceOn(T7_Var_2& combo, const T7_Var_2& form, const std::string& caption) {
  T7_Var_2 tab = tabOf(form, caption);
  if (!tab.isNull()) return tab;
  addObjTraced(tab, nm(cls::PropertyTab));
  tab.setAttrString(nm(attr::PropertyTab_caption), caption);
  addLinkTraced(tab, form, nm(role::PropertyTab_propertyDiagram));
  T7_Var_2 item(nm(cls::D_Item));
  addObjTraced(item, nm(cls::D_Item));
  item.setAttrString(nm(attr::D_Item_value), caption);
  addLinkTraced(item, combo, nm(role::D_Item_comboBox));
  return tab;
}

void moveRowToTab(T7_Var_2& row, T7_Var_2& form, const T7_Var_2& tab) {
  if (form.isLinked(row, nm(role::PropertyDiagram_propertyRow))) form.deleteLink(row, nm(role::PropertyDiagram_propertyRow));
  addLinkTraced(row, tab, nm(role::PropertyRow_propertyTab));
}

// The row from its first tab back to the main page of that tab's form.
Outcome moveRowToMainPage(T7_Var_2& row) {
  T7_Var_2 tab = firstPartner(row, cls::PropertyTab, role::PropertyRow_propertyTab);
  if (tab.isNull()) return Outcome::Done;
  const T7_Var_2 form = firstPartner(tab, cls::PropertyDiagram, role::PropertyTab_propertyDiagram);
  if (form.isNull()) return Outcome::Failed;
  row.deleteLink(tab, nm(role::PropertyRow_propertyTab));
  addLinkTraced(row, form, nm(role::PropertyRow_propertyDiagram));
  return Outcome::Done;
}

Outcome placeRow(TracedProcedure& trace, T7_Var_2& combo, const T7_Var_2& compartType) {
  trace.step(3, "find or make the form of the compartment type's row");
  T7_Var_2 form = formToPlaceOn(compartType);
  if (form.isNull()) return Outcome::Failed;
  trace.step(4, "read the combo box's text");
  const std::string caption = combo.getAttrString(nm(attr::D_ComboBox_text));
  T7_Var_2 row = firstPartner(compartType, cls::PropertyRow, role::CompartType_propertyRow);
  if (caption.empty()) {
    trace.step(7, "move the row from its tab to the main page");
    return row.isNull() ? Outcome::Done : moveRowToMainPage(row);
  }
  trace.step(5, "find or make the tab \"" + caption + "\"");
  const T7_Var_2 tab = tabToPlaceOn(combo, form, caption);
  trace.step(6, "move the row from the main page to the tab");
  if (!row.isNull()) moveRowToTab(row, form, tab);
  return Outcome::Done;
}

// The listed tab picked in the choice box.
Outcome chooseListedTab(TracedProcedure& trace) {
  T7_Var_2 combo(nm(cls::D_ComboBox));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "take the event");
  trace.step(2, "take its combo box");
  if (!eventComboBox(combo)) return Outcome::Failed;
  trace.step(3, "take the chosen item");
  const T7_Var_2 item = firstPartner(combo, cls::D_Item, role::D_ComboBox_selected);
  if (item.isNull()) return Outcome::Done;
  trace.step(4, "take the selected node's compartment type");
  switch (selectedCompartType(compartType)) {
    case Selection::None:
      return Outcome::Done;
    case Selection::OtherType:
      return Outcome::Failed;
    case Selection::CompartType:
      break;
  }
  return selectTab(trace, combo, compartType, item);
}

// The typed caption's tab, or the main page for an empty text.
Outcome placeTypedTab(TracedProcedure& trace) {
  T7_Var_2 combo(nm(cls::D_ComboBox));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "take the event and its combo box");
  if (!eventComboBox(combo)) return Outcome::Failed;
  trace.step(2, "take the selected node's compartment type");
  switch (selectedCompartType(compartType)) {
    case Selection::None:
      return Outcome::Done;
    case Selection::OtherType:
      return Outcome::Failed;
    case Selection::CompartType:
      break;
  }
  return placeRow(trace, combo, compartType);
}

// Every way out deletes the event, a failure after its message.
void endHandler(TracedProcedure& trace, int32_t endStep, Outcome outcome, const char* failureMessage) {
  if (outcome == Outcome::Failed) T7_Func_showMsg(failureMessage);
  trace.step(endStep, "delete the event");
  T7_Func_delete_event();
}

}  // namespace

extern "C" {

void T7_Func_select_propertyTab() {
  auto trace = TracedProcedure::procedure("select_propertyTab");
  endHandler(trace, 7, chooseListedTab(trace), "Error in select_propertyTab!");
}

void T7_Func_add_propertyTab() {
  auto trace = TracedProcedure::procedure("add_propertyTab");
  endHandler(trace, 8, placeTypedTab(trace), "Error in add_propertyTab!");
}

}  // extern "C"
