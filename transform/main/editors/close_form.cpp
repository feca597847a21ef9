/*
 * Sends "Close" to the active dialog's form, and does nothing when no form is active.
 */
#include "editors/close_form.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"

using t7::T7_Var_2;

extern "C" {

void T7_Func_close_form() {
  const T7_Var_2 form = t7main::activeDialogForm();
  if (!form.isNull()) T7_Func_d_cmd(T7_Var_2(form), "Close");
}

}  // extern "C"
