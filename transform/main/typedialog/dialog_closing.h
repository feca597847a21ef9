#pragma once
// The buttons at the foot of the element-type dialog. "Close" makes the edits take effect on the
// diagram-type diagram; "Style" opens the editor's style dialog for the element while the form
// stays open. Both work on the active element of the current diagram.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Queues the form's closing, gives a box its name compartment back with the edited caption,
// deletes palette entries and property-form objects left without owner, and rebuilds the
// compartment order from the tree.
T7_EXPORT void T7_Func_close_property();
T7_EXPORT void T7_Func_open_style_box();

}  // extern "C"
