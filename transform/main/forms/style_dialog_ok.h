#pragma once
// What a confirmed style dialog means: the follow-up that the current diagram's views-window
// state names, else saving the styles of the tool-definition diagrams' own element types.
#include "t7/export.h"

extern "C" {

// Run by the event dispatch for an OKStyleDialogEvent; deletes the event when it is done.
T7_EXPORT void T7_Func_OKStyleDialogEvent();

}  // extern "C"
