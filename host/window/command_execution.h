#pragma once
// What a window does with the chain's commands and with its own deferred message.
#include <cstdint>

namespace host {

class TMyMDIForm;

// 1 done, 2 the transformations must run, -1 a command class the host does not know.
int32_t ExecuteCommand(TMyMDIForm& window, int32_t command);
// Runs the transformations for the event just made, without the chain walk, and carries out
// the OkCmd they answer with for the symbol the control reports moved onto the target (its new
// father or end); the answer tells the control whether it keeps its change (not 0) or waits for
// the consolidation (0).
int32_t ApplyOkCommand(TMyMDIForm& window, int32_t action, int32_t symbol, int32_t target);
// Fills the window's pop-up menu from the command's pop-up diagram and shows it at the last
// right click; an empty menu is not shown.
void ShowUserMenu(TMyMDIForm& window, int32_t command);
// The window's deferred message: delivered from the event loop after the running report.
void PostWindowMessage(TMyMDIForm& window, int32_t wParam);
void HandleWindowMessage(TMyMDIForm& window, int32_t wParam);

}  // namespace host
