#pragma once
// The styles of a view and of a stereotype value, edited from the Define Views dialog on a
// sample element: the two buttons that start the edit, the style a compartment type shows
// under a view, and the copy of an element style that the sample gets.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The click handlers of "Change attribute styles" and "Change element style".
T7_EXPORT void T7_Func_changeCompartStyles();
T7_EXPORT void T7_Func_changeElemStyle();
// The style the view's first CompartView of the type holds, else the type's own style; null
// when neither is there. A null view gives the type's own style.
T7_EXPORT t7::T7_Var_2 T7_Func_getCompartStyleFromViewAndCompartType(t7::T7_Var_2 v, t7::T7_Var_2 ct);
// A new, unlinked style of the source's own class holding every attribute of that class as
// stored text.
T7_EXPORT t7::T7_Var_2 T7_Func_copyElemStyle(t7::T7_Var_2 es);

}  // extern "C"
