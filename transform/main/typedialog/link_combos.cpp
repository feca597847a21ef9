/*
 * Fills three combo boxes with captions from the tool definition and turns a chosen caption back
 * into a link of the element type. The fillers add one item per candidate and return the caption
 * of the linked object, which is read apart from the list. The two handlers take the text from the
 * event's combo box, search the same candidates that the filler listed, and let relink exchange
 * the link. Captions are the only tie between list and objects, so filler and handler must walk
 * the same relation. An empty text stands for no link.
 */
#include "typedialog/link_combos.h"

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/handled_event.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

constexpr const char* kLinkError = "Error in add_navigate_link";

void addItem(const T7_Var_2& comboBox, const std::string& value) {
  T7_Var_2 item = newTracedDialogObject(cls::D_Item);
  item.setAttrString(nm(attr::D_Item_value), value);
  addLinkTraced(item, comboBox, nm(role::D_Item_comboBox));
}

// Asks for the first item again after each deletion instead of stepping on from a deleted one; the
// loop ends when the box has no item left.
void deleteItems(const T7_Var_2& comboBox) {
  T7_Var_2 item(nm(cls::D_Item));
  while (item.setFirstByRelation(comboBox, nm(role::D_ComboBox_item))) item.deleteObj();
}

// The caption of the first object linked by the role; "" when there is none.
std::string linkedCaption(const T7_Var_2& owner, const toolmm::Name& targetClass, const toolmm::Name& linkRole) {
  T7_Var_2 target(nm(targetClass));
  if (!target.setFirstByRelation(owner, nm(linkRole))) return {};
  return target.getAttrString("caption");
}

// The first object of the walk whose caption equals the name; the walk starts on the cursor.
bool findByCaption(T7_Var_2& candidate, bool found, const std::string& name) {
  // The caller has already placed the cursor, and found tells whether it stands on an object. On
  // success the cursor stays on the match, ready to be linked. Where captions repeat, the first
  // wins: for captions A, B, B and the name B it stops on the second object.
  for (; found; found = candidate.next()) {
    if (candidate.getAttrString("caption") == name) return true;
  }
  return false;
}

// The text chosen in the combo box of the current event and the active element's type.
bool chosenForActiveType(std::string& chosen, T7_Var_2& elemType) {
  const T7_Var_2 event = handledDialogEvent();
  T7_Var_2 comboBox(nm(cls::D_ComboBox));
  T7_Var_2 element(nm(cls::Element));
  if (event.isNull() || !comboBox.setFirstByRelation(event, nm(role::D_Event_source))) return false;
  // The text is set before the element is checked, so it may be filled although the answer is
  // false; callers use it only after true.
  chosen = comboBox.getAttrString(nm(attr::D_ComboBox_text));
  element.assign(T7_Func_get_active_element());
  return !element.isNull() && elemType.setFirstByRelation(element, nm(role::Element_target_type));
}

// Replaces the element type's link by the role with one to the target; a null target only
// removes the link.
void relink(T7_Var_2& elemType, const T7_Var_2& target, const toolmm::Name& targetClass, const toolmm::Name& linkRole) {
  T7_Var_2 old(nm(targetClass));
  // The old link goes before the new one is added, so the type does not hold both at once.
  // Choosing the present target again removes its link and adds it anew.
  if (old.setFirstByRelation(elemType, nm(linkRole))) elemType.deleteLink(old, nm(linkRole));
  if (!target.isNull()) addLinkTraced(elemType, target, nm(linkRole));
}

}  // namespace

extern "C" {

std::string T7_Func_add_identity_comboBox_items(T7_Var_2 d_comboBox, T7_Var_2 elemType) {
  auto trace = TracedProcedure::function(
      "add_identity_comboBox_items", {{"d_comboBox", d_comboBox}, {"elemType", elemType}});
  trace.step(1, "start with the empty result");
  trace.step(2, "the caption of the identifying compartment type");
  // With no identity link this is "", although the list below may still have items.
  const std::string shown = linkedCaption(elemType, cls::CompartType, role::ElemType_identity);
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(3, "an item for each compartment type");
  for (bool more = compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType)); more;
       more = compartType.next()) {
    // Captions are not compared, so two compartment types with the same caption give two equal
    // items.
    addItem(d_comboBox, compartType.getAttrString("caption"));
  }
  trace.step(4, "return \"" + shown + "\"");
  return shown;
}

std::string T7_Func_add_navigate_comboBox_items(T7_Var_2 d_comboBox, T7_Var_2 elemType) {
  auto trace = TracedProcedure::function(
      "add_navigate_comboBox_items", {{"d_comboBox", d_comboBox}, {"elemType", elemType}});
  trace.step(1, "start with the empty result");
  trace.step(2, "the caption of the target diagram type");
  const std::string shown = linkedCaption(elemType, cls::GraphDiagramType, role::ElemType_target);
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  trace.step(3, "an item for each diagram type");
  // The walk starts at the root, so diagram types of the whole tool definition are offered, not
  // just the one that holds this element type.
  for (bool more = diagramType.setFirstToRoot(nm(cls::GraphDiagramType)); more; more = diagramType.next()) {
    addItem(d_comboBox, diagramType.getAttrString("caption"));
  }
  trace.step(4, "return \"" + shown + "\"");
  return shown;
}

std::string T7_Func_add_line_comboBox_items(T7_Var_2 combo, T7_Var_2 elemType) {
  auto trace = TracedProcedure::function("add_line_comboBox_items", {{"combo", combo}, {"elemType", elemType}});
  trace.step(1, "delete the combo box's items");
  // The old items go before the palette is looked up, so a failure below leaves the box empty.
  deleteItems(combo);
  trace.step(2, "the caption of the type's palette entry");
  const std::string shown = linkedCaption(elemType, cls::PaletteElement, role::ElemType_paletteElement);
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 palette(nm(cls::Palette));
  trace.step(3, "take the type's diagram type");
  trace.step(4, "take its palette");
  // The path runs from the element type over its diagram type to the palette. If either step
  // fails, the present caption is still returned after the message.
  if (!diagramType.setFirstByRelation(elemType, nm(role::ElemType_graphDiagramType)) ||
      !palette.setFirstByRelation(diagramType, nm(role::GraphDiagramType_palette))) {
    T7_Func_showMsg("Error in add_line_comboBox_items");
    return shown;
  }
  T7_Var_2 entry(nm(cls::PaletteElement));
  trace.step(5, "an item for each palette line");
  for (bool more = entry.setFirstByRelation(palette, nm(role::Palette_paletteElement)); more; more = entry.next()) {
    // A palette also holds entries that are not lines, and these are passed over: with a box, a
    // line and another line, two items are added.
    if (entry.isTypeOf(nm(cls::PaletteLine))) addItem(combo, entry.getAttrString("caption"));
  }
  trace.step(6, "return \"" + shown + "\"");
  return shown;
}

void T7_Func_add_delete_identity_link() {
  auto trace = TracedProcedure::procedure("add_delete_identity_link");
  std::string chosen;
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "take the event, its combo box and the active element's type");
  // The order of the tests matters: the first call fills both the text and the element type that
  // the search needs. An empty text skips the search, and an unknown caption ends with the message
  // before the old link is touched.
  if (!chosenForActiveType(chosen, elemType) ||
      (!chosen.empty() &&
       !findByCaption(compartType, compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType)), chosen))) {
    T7_Func_showMsg(kLinkError);
    return;
  }
  // A null target makes relink remove the old link without adding one.
  if (chosen.empty()) compartType.setNull();
  trace.step(chosen.empty() ? 5 : 4, "replace the identity link");
  relink(elemType, compartType, cls::CompartType, role::ElemType_identity);
}

void T7_Func_add_delete_navigate_link() {
  auto trace = TracedProcedure::procedure("add_delete_navigate_link");
  std::string chosen;
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  trace.step(1, "take the event, its combo box and the active element's type");
  // The search covers the diagram types from the root, as the filler does; a text that matches
  // none of them leaves the present target linked.
  if (!chosenForActiveType(chosen, elemType) ||
      (!chosen.empty() &&
       !findByCaption(diagramType, diagramType.setFirstToRoot(nm(cls::GraphDiagramType)), chosen))) {
    T7_Func_showMsg(kLinkError);
    return;
  }
  // Clearing the text thus ends the navigation link, and no diagram type takes its place.
  if (chosen.empty()) diagramType.setNull();
  trace.step(chosen.empty() ? 5 : 4, "replace the target link");
  relink(elemType, diagramType, cls::GraphDiagramType, role::ElemType_target);
}

}  // extern "C"
