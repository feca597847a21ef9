/*
 * Carries out what the user does in the "Profiles" dialog: listing the stereotypes of a base type,
 * deleting one, and importing a profile. No selection is stored between calls; each handler that
 * needs one reads it afresh from the list boxes. The chosen base type is found by splitting its
 * line's text and looking up the names, which leads to the compartment type that holds the
 * stereotypes. Changes to the lists are followed by a queued redraw.
 */
#include "profiles/profiles_dialog_handlers.h"

#include "elements/stereotype_lookups.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "import_export/dialog_objects.h"
#include "profiles/profile_import.h"
#include "profiles/stereotype_deletion.h"
#include "t7/message_natives.h"

using namespace t7main;
using namespace t7main::export_dialog;
using t7::T7_Var_2;

namespace {

// The first selected line, with the result of the search left unread; callers test the returned
// line with isNull to learn that nothing is selected.
T7_Var_2 selectedLineOf(const T7_Var_2& list) {
  T7_Var_2 line(nm(cls::D_Item));
  line.setFirstByRelation(list, nm(role::D_ListBox_selected));
  return line;
}

// Appends to what the list already holds, so the caller empties it first.
void listStereotypes(T7_Var_2& list, const T7_Var_2& stereotypes) {
  T7_Var_2 stereotype(nm(cls::ChoiceItem));
  if (!stereotype.setFirstByRelation(stereotypes, nm(role::CompartType_choiceItem))) return;
  do {
    T7_Var_2 line = newObject(nm(cls::D_Item));
    line.setAttrString(nm(attr::D_Item_value), stereotype.getAttrString(nm(attr::ChoiceItem_value)));
    link(list, nm(role::D_ListBox_item), line);
  } while (stereotype.next());
}

}  // namespace

extern "C" {

void T7_Func_baseTypesClick() {
  auto trace = TracedProcedure::procedure("baseTypesClick");
  T7_Var_2 list(nm(cls::D_ListBox));
  trace.step(1, "find the list \"stereotypes\"");
  list.assign(listBoxOfDialog("stereotypes"));
  trace.step(2, "delete its lines");
  // Without this, the stereotypes of the base type chosen before would stay above the new ones.
  emptyList(list);
  trace.step(3, "take the selected base type's stereotype compartment type");
  trace.step(4, "a line for each of its stereotypes");
  listStereotypes(list, T7_Func_getSelectedBaseTypeCompartmentType());
  trace.step(5, "queue the list's redraw");
  queueRefresh(list);
}

void T7_Func_deleteStereotype() {
  auto trace = TracedProcedure::procedure("deleteStereotype");
  T7_Var_2 stereotypes(nm(cls::CompartType));
  T7_Var_2 list(nm(cls::D_ListBox));
  T7_Var_2 line(nm(cls::D_Item));
  T7_Var_2 stereotype(nm(cls::ChoiceItem));
  trace.step(1, "take the selected base type's stereotype compartment type");
  stereotypes.assign(T7_Func_getSelectedBaseTypeCompartmentType());
  trace.step(2, "take the selected line of the list \"stereotypes\"");
  list.assign(listBoxOfDialog("stereotypes"));
  // The line is kept in its own variable because its text is needed for the search and the line
  // itself is deleted at the end.
  line.assign(selectedLineOf(list));
  if (line.isNull()) {
    T7_Func_showMsg("Please select the stereotype you want to delete!");
    return;
  }
  trace.step(3, "find the stereotype \"" + line.getAttrString(nm(attr::D_Item_value)) + "\"");
  // The search stays within the chosen base type's stereotypes, since two base types may each have
  // one of the same name.
  stereotype.assign(T7_Func_getChoiceItemByName(T7_Var_2(stereotypes), line.getAttrString(nm(attr::D_Item_value))));
  // After an import no base type is chosen while the old stereotypes are still listed: the
  // line stays, for it stands for a stereotype that is still there.
  if (stereotype.isNull()) {
    T7_Func_showMsg("Please select the base type of the stereotype you want to delete!");
    return;
  }
  trace.step(4, "delete it with what belongs to it");
  T7_Func_deleteStereotypeStuff(T7_Var_2(stereotype));
  trace.step(5, "delete the line");
  // The stereotype goes first and its line after it; taking out this one line saves filling the
  // list again.
  line.deleteObj();
  trace.step(6, "queue the list's redraw");
  queueRefresh(list);
}

void T7_Func_importProfileAndRefresh() {
  auto trace = TracedProcedure::procedure("importProfileAndRefresh");
  trace.step(1, "import a profile");
  // The steps below run whether the import succeeded, was refused or left some stereotypes out, as
  // it returns no result.
  T7_Func_importProfile();
  T7_Var_2 list(nm(cls::D_ListBox));
  trace.step(2, "take the selected line of the list \"baseTypes\"");
  list.assign(listBoxOfDialog("baseTypes"));
  const T7_Var_2 line = selectedLineOf(list);
  // With no base type chosen there is no selection to take off and so nothing to redraw.
  if (line.isNull()) return;
  trace.step(3, "take the selection off");
  // Only the selection link goes; the line stays in the list. Choosing a base type again runs
  // baseTypesClick, which reads its stereotypes anew, imported ones included.
  list.deleteLink(line, nm(role::D_ListBox_selected));
  trace.step(4, "queue the list's redraw");
  queueRefresh(list);
}

void T7_Func_viewStyle() {
  auto trace = TracedProcedure::procedure("viewStyle");
}

// Goes from the selected line to names, from names to types, and from the type to its stereotype
// compartment type. "Class:Name" leads to the compartment type "Name" of the element type "Class",
// while "Class" leads to the element type itself.
T7_Var_2 T7_Func_getSelectedBaseTypeCompartmentType() {
  auto trace = TracedProcedure::function("getSelectedBaseTypeCompartmentType");
  T7_Var_2 list(nm(cls::D_ListBox));
  trace.step(1, "take the selected line of the list \"baseTypes\"");
  list.assign(listBoxOfDialog("baseTypes"));
  const T7_Var_2 line = selectedLineOf(list);
  // No selection gives an empty CompartType variable, so callers get a value of the same class
  // either way.
  if (line.isNull()) return T7_Var_2(nm(cls::CompartType));
  const std::string text = line.getAttrString(nm(attr::D_Item_value));
  trace.step(2, "split the line \"" + text + "\"");
  const std::string compartTypeName = T7_Func_extractCompartTypeName(text);
  T7_Var_2 elemType(nm(cls::ElemType));
  trace.step(3, "find the element type");
  elemType.assign(T7_Func_getElemTypeByNameForStBase(T7_Func_extractElemTypeName(text)));
  trace.step(4, "take the base type");
  trace.step(5, "return its stereotype compartment type");
  // A line without a compartment part stands for an element type, which is then the base itself.
  if (compartTypeName.empty()) return T7_Func_getStereotypeCompartment(T7_Var_2(elemType));
  return T7_Func_getStereotypeCompartment(T7_Func_getCompartTypeByNameForStBase(T7_Var_2(elemType), compartTypeName));
}

std::string T7_Func_extractElemTypeName(std::string s) {
  auto trace = TracedProcedure::function("extractElemTypeName", {{"s", s}});
  const size_t colon = s.find(':');
  // In "Class:Name" the colon is at 5, so substr(0, 5) gives "Class".
  return colon == std::string::npos ? s : s.substr(0, colon);
}

std::string T7_Func_extractCompartTypeName(std::string s) {
  auto trace = TracedProcedure::function("extractCompartTypeName", {{"s", s}});
  const size_t colon = s.find(':');
  // In "Class:Name" the text from 6 on is "Name". The test for npos matters: npos + 1 wraps to 0,
  // and a plain "Class" would come back whole as a compartment name.
  return colon == std::string::npos ? std::string() : s.substr(colon + 1);
}

}  // extern "C"
