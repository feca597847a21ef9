/*
 * Builds and runs two small modal forms, one confirming the deletion of all occurrences and one
 * asking for a new identifier. A pop-up procedure shows its form and deletes it once the modal
 * command returns; the work itself is done by button procedures wired up by name. Those get no
 * arguments, so they look up the active element, and the rename also the active form, when they
 * run.
 */
#include "occurrences/definition_dialogs.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "occurrences/definitions.h"
#include "occurrences/identifiers.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Set as the field's id by the form builder and used by the rename procedure to find the field, so
// both must use the same text.
const char* const kNameInput = "input";

void showModallyThenDelete(const T7_Var_2& form) {
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

// The box of Cancel and the form's other button, both to the right; Cancel comes first.
void addButtonRow(T7_Var_2& form, const std::string& caption, const std::string& clickProcedure) {
  T7_Var_2 box = T7_Func_add_HorizontalBox(T7_Var_2(form));
  const T7_Var_2 cancel = newDialogButton(box, "Cancel", "close_active_form");
  // The procedure is given as text, so the compiler does not notice when a function is renamed and
  // its button is not.
  const T7_Var_2 proceed = newDialogButton(box, caption, clickProcedure);
  form.addLink(cancel, nm(role::D_Form_cancelButton));
  form.addLink(proceed, nm(role::D_Form_defaultButton));
}

}  // namespace

extern "C" {

// The argument is not needed: the element is looked up again when the user confirms.
void T7_Func_delete_definition(T7_Var_2&) { showModallyThenDelete(T7_Func_generate_deep_delete_confirm_form()); }

void T7_Func_rename_all_occurrences(T7_Var_2& element) {
  showModallyThenDelete(T7_Func_generate_occurrence_rename_form(T7_Func_get_occurrence_id(T7_Var_2(element))));
}

T7_Var_2 T7_Func_generate_deep_delete_confirm_form() {
  T7_Var_2 form = newButtonClosedForm("Confirm Delete");
  T7_Var_2 label = newDialogComponent(cls::D_Label, form);
  label.setAttrString(nm(attr::D_Label_caption), "All occurrences will be deleted.");
  addButtonRow(form, "Delete All", "proceed_delete_all_occurrences");
  return form;
}

T7_Var_2 T7_Func_generate_occurrence_rename_form(std::string identifier) {
  T7_Var_2 form = newButtonClosedForm("Rename Definition");
  T7_Var_2 input = newDialogComponent(cls::D_TextBox, form);
  input.setAttrString(nm(attr::D_Component_id), kNameInput);
  // Filled in beforehand, so pressing Rename without typing passes the same identifier, for which
  // the renaming returns at once.
  input.setAttrString(nm(attr::D_TextBox_text), identifier);
  input.setAttrBool(nm(attr::D_TextBox_editable), true);
  input.setAttrInt(nm(attr::D_Component_minimumWidth), 100);
  addButtonRow(form, "Rename", "rename_occurrences");
  return form;
}

void T7_Func_proceed_delete_all_occurrences() {
  T7_Func_close_active_form();
  T7_Var_2 element = T7_Func_get_active_element();
  T7_Func_delete_definition_with_occurrences(element);
}

void T7_Func_rename_occurrences() {
  const T7_Var_2 form = activeDialogForm();
  const T7_Var_2 input = T7_Func_get_component_from_container_by_id(T7_Var_2(form), kNameInput);
  // Without the field nothing is renamed, but the form is still closed and the event deleted.
  if (!input.isNull()) {
    const std::string name = input.getAttrByObjType(nm(attr::D_TextBox_text));
    if (name.empty()) {
      T7_Func_showMsg("The name of a definition cannot be empty.");
      // The event is deleted on both ways out; only this one omits the close command, so the user
      // can enter another name.
      T7_Func_delete_event();
      return;
    }
    T7_Func_rename_definition(T7_Func_get_active_element(), name);
  }
  T7_Func_d_cmd(T7_Var_2(form), "Close");
  T7_Func_delete_event();
}

}  // extern "C"
