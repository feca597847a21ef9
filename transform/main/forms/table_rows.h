#pragma once
// The rows of a dialog's vertical tables as the handlers of their delete buttons see them.
#include "t7/export.h"

extern "C" {

// Marks the selected row of the current dialog event's table deleted; the event stays.
T7_EXPORT void T7_Func_set_row_deleted();

}  // extern "C"
