/*
 * Fills, empties and redraws the dialog's list boxes by creating and deleting item objects linked
 * to them. An item carries only a caption as text, so a click on "classes" goes from the selected
 * item to its caption, from there to an element type, and on to the choice items whose values fill
 * "styles". Nothing is cached between calls: each one works from the objects linked at that
 * moment.
 */
#include "views/views_lists.h"

#include <set>
#include <string>

#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "elements/views_window_state.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/list_box_lookup.h"
#include "views/stereotype_choice.h"

using namespace t7main;
using t7::T7_Var_2;

namespace t7main {

void appendListItem(T7_Var_2& lb, const std::string& value) {
  T7_Var_2 item(nm(cls::D_Item));
  addObjTraced(item, nm(cls::D_Item));
  item.setAttrString(nm(attr::D_Item_value), value);
  addLinkTraced(lb, item, nm(role::D_ListBox_item));
}

}  // namespace t7main

namespace {

// The stereotype compartment type of the element type chosen in "classes"; null without either.
T7_Var_2 chosenStereotypeType() {
  T7_Var_2 chosen(nm(cls::D_Item));
  if (!chosen.setFirstByRelation(T7_Func_getListBoxById("classes"), nm(role::D_ListBox_selected)))
    return T7_Var_2(nm(cls::CompartType));
  // The item has no link back to its element type, so the caption is the only key; types that
  // share a caption cannot be told apart here.
  const T7_Var_2 elemType = elemTypeByCaption(chosen.getAttrString(nm(attr::D_Item_value)));
  if (elemType.isNull()) return T7_Var_2(nm(cls::CompartType));
  return stereotypeCompartType(elemType);
}

}  // namespace

extern "C" {

void T7_Func_fillWithTypes(T7_Var_2 lb) {
  auto trace = TracedProcedure::procedure("fillWithTypes", {{"lb", lb}});
  T7_Var_2 elemType(nm(cls::ElemType));
  std::set<std::string> listed;
  trace.step(1, "an item for each element type's caption, once");
  // The loop below reads the caption before it moves on, so it must not start without a first
  // element type.
  if (!elemType.setFirstToRoot(nm(cls::ElemType))) return;
  do {
    const std::string caption = elemType.getAttrString(nm(attr::ElemType_caption));
    // Captions "A", "", "A", "B" give the items "A" and "B": insert reports true only for a
    // caption's first occurrence.
    if (!caption.empty() && listed.insert(caption).second) appendListItem(lb, caption);
  } while (elemType.next());
}

T7_Var_2 T7_Func_getCurrentDiagram() {
  auto trace = TracedProcedure::function("getCurrentDiagram");
  return T7_Func_get_current_diagram();
}

void T7_Func_closeViews() {
  auto trace = TracedProcedure::procedure("closeViews");
  T7_Func_setViewsWindowActivity(0);
}

void T7_Func_clearListBox(T7_Var_2 lb) {
  auto trace = TracedProcedure::procedure("clearListBox", {{"lb", lb}});
  T7_Var_2 item(nm(cls::D_Item));
  // The first item is looked up afresh after each deletion, so the walk never steps on from a
  // deleted object.
  trace.step(1, "delete every item");
  while (item.setFirstByRelation(lb, nm(role::D_ListBox_item))) item.deleteObj();
}

void T7_Func_allViewsClick() {
  auto trace = TracedProcedure::procedure("allViewsClick");
}

void T7_Func_classesClick() {
  auto trace = TracedProcedure::procedure("classesClick");
  T7_Var_2 styles(nm(cls::D_ListBox));
  T7_Var_2 choiceItem(nm(cls::ChoiceItem));
  trace.step(1, "empty the list \"styles\"");
  styles.assign(T7_Func_getListBoxById("styles"));
  // Emptying comes before the choice is looked up, so stereotypes of the previous choice do not
  // stay when the new one has none.
  T7_Func_clearListBox(T7_Var_2(styles));
  trace.step(2, "take the chosen element type and its stereotype compartment type");
  const T7_Var_2 compartType = chosenStereotypeType();
  trace.step(6, "an item for each of its stereotypes");
  if (!styles.isNull() && choiceItem.setFirstByRelation(compartType, nm(role::CompartType_choiceItem))) {
    do {
      appendListItem(styles, choiceItem.getAttrString(nm(attr::ChoiceItem_value)));
    } while (choiceItem.next());
  }
  trace.step(7, "queue the list's refresh");
  T7_Func_d_cmd(T7_Var_2(styles), "Refresh");
}

}  // extern "C"
