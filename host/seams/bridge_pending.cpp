// Stand-in for the callback bridge and command execution: the control keeps its presets, every
// command counts as done, and the window's deferred message does nothing.
#include "window/command_execution.h"

namespace host {

int32_t ExecuteCommand(TMyMDIForm&, int32_t) { return 1; }
void HandleWindowMessage(TMyMDIForm&, int32_t) {}

}  // namespace host
