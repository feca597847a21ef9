// The dialog engine's entries before it builds forms: it reads the command it is given and
// leaves it in the chain, and with no form open there is nothing to write back or close.
#include "formara/formara.h"
#include "head/command_chain.h"

extern "C" {

void ExecuteDialogCommand() noexcept { VL_Mavo_GetFirstCommand(); }
void FinalizeFormara() noexcept {}
void CloseAllDialogWindows() noexcept {}

}  // extern "C"
