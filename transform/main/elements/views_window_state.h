#pragma once
// The views-window state: what the style dialog opened next was opened for, kept on the current
// diagram's ActiveView between transformation calls. The current diagram itself is
// get_current_diagram's.
#include <cstdint>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Gives the current diagram an ActiveView when it has none; nothing without a current diagram.
T7_EXPORT void T7_Func_setViewsWindowActivity(int32_t state);

}  // extern "C"
