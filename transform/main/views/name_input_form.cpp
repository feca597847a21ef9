/*
 * Builds and closes one small form that serves both views and styles. The caller passes the name
 * of the procedure that OK runs and the word for the captions; that procedure reads the typed text
 * from the field by its id and calls closeNameInputForm when it is done. The form is found again
 * by its fixed id, so nothing has to be handed from the opening to the closing.
 */
#include "views/name_input_form.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "views/view_dialog_parts.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Shared by the opening and the closing, which must agree on it; it stays the same when the form
// asks for a style name.
constexpr const char* kNameFormId = "newView";

// The field starts empty, also for a rename. Its id "if1" is what the style procedures look up, so
// it cannot change here alone. With lbl "Style" the label reads "Style name:".
void addNameRow(T7_Var_2& form, const std::string& lbl) {
  T7_Var_2 row = newTracedDialogObject(cls::D_Row);
  row.setAttrString(nm(attr::D_Component_id), "r1");
  addLinkTraced(row, form, nm(role::D_Component_container));
  T7_Var_2 label = newLabel(lbl + " name:");
  addLinkTraced(label, row, nm(role::D_Component_container));
  T7_Var_2 field = newTracedDialogObject(cls::D_InputField);
  field.setAttrString(nm(attr::D_TextBox_text), "");
  field.setAttrString(nm(attr::D_Component_id), "if1");
  addLinkTraced(field, row, nm(role::D_Component_container));
}

// OK and Cancel at the right; Enter clicks OK, Escape and the close box Cancel. OK leaves the
// form to its procedure, which closes it only for a name it takes, so that a refused name can be
// put right.
void addButtons(T7_Var_2& form, const std::string& procOnOK) {
  T7_Var_2 box = newTracedDialogObject(cls::D_HorizontalBox);
  box.setAttrString(nm(attr::D_Component_id), "hb1");
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  addLinkTraced(box, form, nm(role::D_Component_container));
  T7_Var_2 ok = newHandledButton(box, "OK", procOnOK);
  ok.setAttrString(nm(attr::D_Component_id), "OK");
  addLinkTraced(ok, form, nm(role::D_Button_defaultButtonForm));
  T7_Var_2 cancel = newClosingButton("Cancel", "Cancel");
  addLinkTraced(cancel, form, nm(role::D_Button_cancelButtonForm));
  addLinkTraced(cancel, box, nm(role::D_Component_container));
}

}  // namespace

namespace t7main {

// Does nothing when the form is not there, so handlers can call it without a check of their own.
// The closing is queued ahead of the deletion, so the form is closed before it is deleted.
void closeNameInputForm() {
  const T7_Var_2 form = firstDialogObjectById(cls::D_Form, kNameFormId);
  if (form.isNull()) return;
  T7_Func_d_cmd(T7_Var_2(form), "Close");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

}  // namespace t7main

extern "C" {

// procOnOK is a procedure's name, not its result: "NewStyleToCreate" or "ExistingStyleToRename"
// for styles. The form is queued for showing only when its row and both buttons are linked.
void T7_Func_openNewViewWindow(std::string procOnOK, std::string lbl) {
  auto trace = TracedProcedure::procedure("openNewViewWindow", {{"procOnOK", procOnOK}, {"lbl", lbl}});
  trace.step(1, "create the form \"New " + lbl + "\"");
  T7_Var_2 form = newTracedDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), kNameFormId);
  form.setAttrString(nm(attr::D_Form_caption), "New " + lbl);
  trace.step(2, "the row with the name label and field");
  addNameRow(form, lbl);
  trace.step(5, "the box with the OK and Cancel buttons");
  addButtons(form, procOnOK);
  trace.step(9, "queue the form's \"ShowModal\"");
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
}

void T7_Func_makeNewView() {
  auto trace = TracedProcedure::procedure("makeNewView");
  trace.step(1, "open the name form for a view");
  T7_Func_openNewViewWindow("NewFormToCreate", "View");
}

}  // extern "C"
