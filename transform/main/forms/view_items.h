#pragma once
// A view's compartment styles taken from the sample element drawn for it, and the removal of
// the sample afterwards.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// For the view selected in the "allViews" list.
T7_EXPORT void T7_Func_makeViewItems(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_checkCompartViewsAndMakeOneIfNeeded(t7::T7_Var_2 view, t7::T7_Var_2 compartType,
                                                         t7::T7_Var_2 element);
// The style of the element's first top-level compartment of the type; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_getCompartStyleFromElement(t7::T7_Var_2 element, t7::T7_Var_2 compartType);
// A new style with the id and caption of the one given.
T7_EXPORT t7::T7_Var_2 T7_Func_copyStyle(t7::T7_Var_2 style);
// A new style with every attribute of the one given, normalised by its base type.
T7_EXPORT t7::T7_Var_2 T7_Func_copyStyle1(t7::T7_Var_2 style);
// Deferred: removes the active element (with an edge's ends, a port's node) from its diagram.
T7_EXPORT void T7_Func_deleteActiveElement();

}  // extern "C"
