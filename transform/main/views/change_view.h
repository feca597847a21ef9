#pragma once
// The Change View dialog: the views listed after " - no view - ", the current diagram's view
// chosen; its OK runs viewSelected. Views act on the current diagram's compartments only.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Builds the dialog and queues its modal showing; OK and Cancel close and delete it.
T7_EXPORT void T7_Func_changeView();
// True when the compartment's element lies on the current diagram.
T7_EXPORT bool T7_Func_isCompartmentInCurrentDgr(t7::T7_Var_2 c);

}  // extern "C"
