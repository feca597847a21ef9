#pragma once
// The first tab of the element-type dialog for a box or line type: its name, flags and
// multiplicities, identifying compartment, palette entry, navigation target (box types) and
// pop-up menu items. It only builds the tab's controls and binds their handlers by name; the
// handlers write the edits back.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Adds to the tab, which the caller hands over empty. A type of exactly neither NodeType nor
// EdgeType gets the seven common rows and a message.
T7_EXPORT void T7_Func_make_elemType_property(t7::T7_Var_2 elemType2, t7::T7_Var_2 tab);

}  // extern "C"
