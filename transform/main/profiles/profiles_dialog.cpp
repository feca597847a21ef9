/*
 * Builds the "Profiles" form as a tree of dialog objects, fills its list of base types and queues
 * the command that shows it. The form gets three parts in order: headings, the lists with their
 * buttons, and the closing button. The controls are tied to their handlers by name, and the
 * handlers later find the lists by the ids given here. The text of a base type's line is all that
 * a handler has to find the type again, so its "element:compartment" form must stay in step with
 * the code that splits it.
 */
#include "profiles/profiles_dialog.h"

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "import_export/dialog_objects.h"

using namespace t7main;
using namespace t7main::export_dialog;
using t7::T7_Var_2;

namespace {

// The button comes back already placed in the box, so that the caller can set more attributes or
// bind a handler to it.
T7_Var_2 addButton(T7_Var_2& box, const std::string& caption) {
  T7_Var_2 button = newObject(nm(cls::D_Button));
  button.setAttrString(nm(attr::D_Button_caption), caption);
  putInto(button, box);
  return button;
}

// Three labels, one for each child of the row "hb2" below: two lists and the box of buttons.
void addHeadings(T7_Var_2& form) {
  T7_Var_2 row = newContainer(nm(cls::D_Row), form, "hb1");
  row.setAttrInt(nm(attr::D_Container_horizontalAlignment), 0);
  addColumnLabel(row, "Base types:");
  addColumnLabel(row, "Stereotypes:");
  addColumnLabel(row, "");
}

void addListsAndButtons(T7_Var_2& form) {
  T7_Var_2 row = newContainer(nm(cls::D_Row), form, "hb2");
  // The ids "baseTypes" and "stereotypes" are what the handlers pass to listBoxOfDialog; a change
  // here must be made there too.
  T7_Var_2 baseTypes = newListBox("baseTypes", false);
  baseTypes.setAttrInt(nm(attr::D_Component_preferredHeight), 200);
  putInto(baseTypes, row);
  T7_Func_fillWithBaseTypes(T7_Var_2(baseTypes));
  // Handlers are named without the "T7_Func_" prefix of the functions that carry them out.
  addHandler(baseTypes, "Change", "baseTypesClick");
  // This list starts without lines; baseTypesClick fills it once a base type is chosen.
  T7_Var_2 stereotypes = newListBox("stereotypes", false);
  putInto(stereotypes, row);
  T7_Var_2 buttons = newObject(nm(cls::D_VerticalBox));
  buttons.setAttrString(nm(attr::D_Component_id), "vb1");
  buttons.setAttrInt(nm(attr::D_Component_maximumWidth), 0);
  putInto(buttons, row);
  T7_Var_2 viewStyle = addButton(buttons, "View Style");
  viewStyle.setAttrBool(nm(attr::D_Component_visible), false);
  addHandler(viewStyle, "Click", "viewStyle");
  addHandler(addButton(buttons, "Delete Stereotype"), "Click", "deleteStereotype");
  // Bound to the wrapper and not to importProfile itself, so that the chosen base type is also
  // released after the import.
  addHandler(addButton(buttons, "Import From File"), "Click", "importProfileAndRefresh");
}

void addClose(T7_Var_2& form) {
  T7_Var_2 box = newContainer(nm(cls::D_HorizontalBox), form, "hb4");
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  T7_Var_2 close = newObject(nm(cls::D_Button));
  close.setAttrString(nm(attr::D_Component_id), "Close");
  close.setAttrString(nm(attr::D_Button_caption), "Close");
  // Closing needs no handler of its own: these two attributes ask for it on the click.
  close.setAttrBool(nm(attr::D_Button_closeOnClick), true);
  close.setAttrBool(nm(attr::D_Button_deleteOnClick), true);
  link(close, nm(role::D_Button_defaultButtonForm), form);
  putInto(close, box);
}

// Adds without looking for duplicates; a caller that wants each text once asks T7_Func_notYetAdded
// first.
void addLine(T7_Var_2& list, const std::string& text) {
  T7_Var_2 line = newObject(nm(cls::D_Item));
  line.setAttrString(nm(attr::D_Item_value), text);
  link(list, nm(role::D_ListBox_item), line);
}

void addElemTypeLines(T7_Var_2& list) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstToRoot(nm(cls::ElemType))) return;
  do {
    if (!elemType.getAttrBool(nm(attr::ElemType_isStereotypable))) continue;
    const std::string name = elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase));
    // Element types may share a base name, and a line leads back to a type by that name alone: two
    // types named "Class" give one line "Class".
    if (T7_Func_notYetAdded(T7_Var_2(list), name)) addLine(list, name);
  } while (elemType.next());
}

void addCompartTypeLines(T7_Var_2& list) {
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!compartType.setFirstToRoot(nm(cls::CompartType))) return;
  do {
    if (!compartType.getAttrBool(nm(attr::CompartType_isStereotypable))) continue;
    // This also moves elemType to the owner whose name starts the line. A compartment type without
    // an element type through this role has no such name and is passed over.
    if (!elemType.setFirstByRelation(compartType, nm(role::CompartType_elemType))) continue;
    // For example, the element type "Class" and the compartment type "Name" give "Class:Name".
    addLine(list, elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase)) + ":" +
                      compartType.getAttrString(nm(attr::CompartType_nameForStereotypeBase)));
  } while (compartType.next());
}

}  // namespace

extern "C" {

void T7_Func_profiles() {
  auto trace = TracedProcedure::procedure("profiles");
  trace.step(1, "the form \"Profiles\" with its lists and buttons, the base types listed");
  T7_Var_2 form = newObject(nm(cls::D_Form));
  form.setAttrString(nm(attr::D_Component_id), "profiles");
  form.setAttrString(nm(attr::D_Form_caption), "Profiles");
  addHeadings(form);
  addListsAndButtons(form);
  addClose(form);
  trace.step(4, "queue the form's \"ShowModal\"");
  // Queued last, when the form has its rows, its lines and its handlers.
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
}

void T7_Func_fillWithBaseTypes(T7_Var_2 lb) {
  auto trace = TracedProcedure::procedure("fillWithBaseTypes", {{"lb", lb}});
  trace.step(1, "empty the list");
  // Needed before a refill: notYetAdded compares with the lines in the list itself, and the
  // compartment lines are added unchecked, so they would appear twice.
  emptyList(lb);
  trace.step(2, "a line for each stereotypable element type's base name not listed yet");
  addElemTypeLines(lb);
  trace.step(3, "a line for each stereotypable compartment type of an element type");
  addCompartTypeLines(lb);
}

// Walks the lines and compares the whole text exactly, case included; a list without lines gives
// true at once.
bool T7_Func_notYetAdded(T7_Var_2 lb, std::string s) {
  auto trace = TracedProcedure::function("notYetAdded", {{"lb", lb}, {"s", s}});
  T7_Var_2 line(nm(cls::D_Item));
  trace.step(1, "look for a line \"" + s + "\"");
  if (!line.setFirstByRelation(lb, nm(role::D_ListBox_item))) return true;
  do {
    if (line.getAttrString(nm(attr::D_Item_value)) == s) return false;
  } while (line.next());
  return true;
}

}  // extern "C"
