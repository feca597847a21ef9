// The dialog engine's entries. No exception leaves them: each is shown and traced here.
#include "commands/dialog_commands.h"
#include "formara/formara.h"
#include "state/engine_messages.h"

extern "C" {

void ExecuteDialogCommand() noexcept { formara::guarded("ExecuteDialogCommand", false, formara::executeDialogCommand); }

void FinalizeFormara() noexcept {
  formara::guarded("FinalizeFormara", true, [] {
    formara::finalizeFormara();
    return true;
  });
}

void CloseAllDialogWindows() noexcept {
  formara::guarded("CloseAllDialogWindows", true, [] {
    formara::closeAllDialogWindows();
    return true;
  });
}

}  // extern "C"
