#pragma once
// The "Set navigation target" dialog: the active element's target is chosen among the diagrams
// of its type's navigation type, or made new, and the project diagram's navigation line follows.
#include "t7/export.h"

extern "C" {

// Queues the modal dialog, opened on the element's current target, else on " - New diagram - ".
T7_EXPORT void T7_Func_setNavigationTarget();
// The OK handler: moves the target to the chosen diagram or to a new one named after the
// element, with its seed, and replaces the line to the old target by one to the new.
T7_EXPORT void T7_Func_setTarget();

}  // extern "C"
