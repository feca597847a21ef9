/*
 * Keeps the styles of an element type in step with the lines of the list "styles". Each change
 * starts from the selections in the dialog: chosenTarget finds the stereotype compartment type,
 * and chosenStyle the selected line with its choice item. Making and renaming take two procedures
 * each, one that opens the name form and one that its OK button runs. A change is made to the
 * choice item and to the list line together, because the text is the only tie between them, and
 * the list's refresh is queued at the end.
 */
#include "views/style_lists.h"

#include <optional>
#include <string>

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/list_box_lookup.h"
#include "t7/message_natives.h"
#include "views/name_input_form.h"
#include "views/stereotype_choice.h"
#include "views/view_management.h"
#include "views/views_lists.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The stereotype compartment type of the element type chosen in "classes", and the list that
// the handler redraws: "styles" once the element type is found, "classes" before.
struct Target {
  T7_Var_2 list{nm(cls::D_ListBox)};
  T7_Var_2 compartType{nm(cls::CompartType)};
};

// Returns what it has found so far when a step fails; a null compartType tells the callers that
// there is nothing to change.
Target chosenTarget(TracedProcedure& trace) {
  Target target;
  trace.step(1, "take the chosen class");
  // Set before the first return, so that refresh has a list to name even when no class is chosen.
  target.list.assign(T7_Func_getListBoxById("classes"));
  std::string caption;
  if (!selectedValue("classes", caption)) return target;
  trace.step(2, "find the element type \"" + caption + "\"");
  const T7_Var_2 elemType = elemTypeByCaption(caption);
  if (elemType.isNull()) return target;
  trace.step(3, "look up the list \"styles\"");
  // Switched before the compartment type is sought, so an element type without a stereotype still
  // gets its "styles" list refreshed.
  target.list.assign(T7_Func_getListBoxById("styles"));
  trace.step(4, "find its stereotype compartment type");
  target.compartType.assign(stereotypeCompartType(elemType));
  return target;
}

// The item selected in "styles" and the style it names; both null unless both are there.
struct Chosen {
  T7_Var_2 item{nm(cls::D_Item)};
  T7_Var_2 choiceItem{nm(cls::ChoiceItem)};
};

Chosen chosenStyle(const Target& target, TracedProcedure& trace) {
  Chosen chosen;
  if (target.compartType.isNull()) return chosen;
  trace.step(5, "take the chosen style");
  if (!chosen.item.setFirstByRelation(target.list, nm(role::D_ListBox_selected))) return chosen;
  trace.step(6, "find its stereotype");
  chosen.choiceItem.assign(choiceItemByValue(target.compartType, chosen.item.getAttrString(nm(attr::D_Item_value))));
  // Keeps the pair whole: a line without a matching choice item is dropped too, so a handler that
  // tests choiceItem may use item.
  if (chosen.choiceItem.isNull()) chosen.item.setNull();
  return chosen;
}

// Tells a missing field from an empty one. No field gives nullopt and the handler changes nothing;
// an empty field gives "", which acceptableName refuses with a message.
std::optional<std::string> typedName() {
  const T7_Var_2 field = T7_Func_getInputFieldById("if1");
  if (field.isNull()) return std::nullopt;
  return field.getAttrString(nm(attr::D_TextBox_text));
}

// A name the style may take, else the user is told why not.
bool acceptableName(const std::string& name, const T7_Var_2& compartType, const T7_Var_2& named) {
  if (name.empty()) {
    T7_Func_showMsg("The name of a style cannot be empty.");
    return false;
  }
  // named is the choice item being renamed, or null for a new one. Renaming "Actor" to "Actor"
  // finds the item itself and passes; renaming it to "Role" while another item has that value is
  // refused. Values must stay distinct within a compartment type, as they are looked up by text.
  const T7_Var_2 bearer = choiceItemByValue(compartType, name);
  if (!bearer.isNull() && bearer.notEqual(named)) {
    T7_Func_showMsg("A style named \"" + name + "\" already exists.");
    return false;
  }
  return true;
}

// The handler's last step, whichever way it went.
void refresh(const Target& target, TracedProcedure& trace, int32_t step) {
  trace.step(step, "queue the list's refresh");
  T7_Func_d_cmd(T7_Var_2(target.list), "Refresh");
}

}  // namespace

extern "C" {

// Asks for the class before the form opens, so that the user does not type a name that could not
// be used.
void T7_Func_makeNewStyle() {
  auto trace = TracedProcedure::procedure("makeNewStyle");
  std::string caption;
  trace.step(1, "take the chosen class");
  if (!selectedValue("classes", caption)) {
    trace.step(2, "none: tell the user");
    T7_Func_showMsg("Please select the type you want to create a style for!");
    return;
  }
  trace.step(3, "open the name form");
  T7_Func_openNewViewWindow("NewStyleToCreate", "Style");
}

// Opens the form without looking at the selection; ExistingStyleToRename finds out on OK whether a
// style is chosen.
void T7_Func_renameStyle() {
  auto trace = TracedProcedure::procedure("renameStyle");
  trace.step(1, "open the name form");
  T7_Func_openNewViewWindow("ExistingStyleToRename", "Style");
}

// The line is deleted with its choice item, otherwise the list would offer a value that no longer
// leads to anything.
void T7_Func_deleteStyle() {
  auto trace = TracedProcedure::procedure("deleteStyle");
  const Target target = chosenTarget(trace);
  Chosen chosen = chosenStyle(target, trace);
  if (!chosen.choiceItem.isNull()) {
    trace.step(7, "delete the stereotype and its line");
    chosen.choiceItem.deleteObj();
    chosen.item.deleteObj();
  }
  refresh(target, trace, 8);
}

void T7_Func_NewStyleToCreate() {
  auto trace = TracedProcedure::procedure("NewStyleToCreate");
  Target target = chosenTarget(trace);
  if (!target.compartType.isNull()) trace.step(5, "take the typed name");
  const std::optional<std::string> name = typedName();
  // A refused name returns before closeNameInputForm, so the form stays open with the text in it.
  // The null choice item says that no existing style may bear the name.
  if (!target.compartType.isNull() && name &&
      !acceptableName(*name, target.compartType, T7_Var_2(nm(cls::ChoiceItem)))) {
    refresh(target, trace, 8);
    return;
  }
  // Reached also when no target was found: the form then closes and nothing is created.
  closeNameInputForm();
  if (!target.compartType.isNull() && name) {
    trace.step(6, "create the stereotype \"" + *name + "\"");
    T7_Var_2 choiceItem(nm(cls::ChoiceItem));
    addObjTraced(choiceItem, nm(cls::ChoiceItem));
    choiceItem.setAttrString(nm(attr::ChoiceItem_value), *name);
    addLinkTraced(target.compartType, choiceItem, nm(role::CompartType_choiceItem));
    trace.step(7, "add its line to the list");
    // Adds the one line by hand rather than filling the list again, which leaves the other lines
    // as they are.
    appendListItem(target.list, *name);
  }
  refresh(target, trace, 8);
}

void T7_Func_ExistingStyleToRename() {
  auto trace = TracedProcedure::procedure("ExistingStyleToRename");
  const Target target = chosenTarget(trace);
  Chosen chosen = chosenStyle(target, trace);
  if (!chosen.choiceItem.isNull()) trace.step(7, "take the typed name");
  // The name is read only when a style is chosen. Without one, name stays empty, so the checks and
  // the renaming are skipped and the form simply closes.
  const std::optional<std::string> name = chosen.choiceItem.isNull() ? std::nullopt : typedName();
  if (name && !acceptableName(*name, target.compartType, chosen.choiceItem)) {
    refresh(target, trace, 9);
    return;
  }
  closeNameInputForm();
  if (name) {
    trace.step(8, "rename the stereotype and its line to \"" + *name + "\"");
    // Both get the same text. If only one changed, the next lookup by the line's value would miss
    // the choice item, and a later delete or rename would do nothing.
    chosen.choiceItem.setAttrString(nm(attr::ChoiceItem_value), *name);
    chosen.item.setAttrString(nm(attr::D_Item_value), *name);
  }
  refresh(target, trace, 9);
}

}  // extern "C"
