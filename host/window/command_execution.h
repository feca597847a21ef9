#pragma once
// What a window does with the chain's commands and with its own deferred message.
#include <cstdint>

namespace host {

class TMyMDIForm;

// 1 done, 2 the transformations must run, -1 a command class the host does not know.
int32_t ExecuteCommand(TMyMDIForm& window, int32_t command);
void HandleWindowMessage(TMyMDIForm& window, int32_t wParam);

}  // namespace host
