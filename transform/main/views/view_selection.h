#pragma once
// The view chosen in the Change View dialog put in force on the current diagram: the view in
// force until then gives back the styles it replaced, the chosen one restyles the diagram's
// compartments, and the diagram is redrawn once.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The OK handler of the Change View dialog; without a current diagram it changes nothing.
T7_EXPORT void T7_Func_viewSelected();
// The current diagram's compartments of the view's types get back the style kept for them, else
// their type's own; a compartment for which neither is there keeps the one it shows.
T7_EXPORT void T7_Func_correctCompartmentsOfOldView(t7::T7_Var_2 v);

}  // extern "C"
