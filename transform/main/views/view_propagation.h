#pragma once
// A view's compartment styles carried into the compartments of the current diagram. Where the
// view's style differs from the type's own, the view's value wins; where they agree, the
// compartment keeps its value. A compartment still showing its type's own style gets a private
// style, and its CompartView keeps the type's style for setting it back.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_propogateViewChanges(t7::T7_Var_2 v);
T7_EXPORT void T7_Func_propogateCompartmentStyle(t7::T7_Var_2 cv, t7::T7_Var_2 c);
// The current diagram's view applied to one compartment, and its element redrawn.
T7_EXPORT void T7_Func_integrateViewChanges(t7::T7_Var_2 c);

}  // extern "C"
