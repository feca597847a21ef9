#pragma once
// The dialog event a form's handler was called for. The handler deletes just that event when
// it is done: another event may be waiting in the repository, and it is not the handler's.
#include "t7/var.h"

namespace t7main {

// The first dialog event; a null cursor when none waits.
t7::T7_Var_2 handledDialogEvent();
// Deletes the event, when there is one.
void deleteHandledEvent(t7::T7_Var_2& event);
// The end of the path from the event; null when the event is null or the path leads nowhere.
t7::T7_Var_2 alongEventPath(const t7::T7_Var_2& event, const char* path);

}  // namespace t7main
