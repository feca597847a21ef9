#pragma once
// New compartment styles for the tool definition's compartment types: a copy of a given style,
// or the default text style. The new style is linked to nothing; its callers link it.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A copy of every attribute of the source; the default style for a null source.
T7_EXPORT t7::T7_Var_2 T7_Func_addCompartStyle(t7::T7_Var_2 compartStyle);
T7_EXPORT t7::T7_Var_2 T7_Func_add_default_compartStyle();

}  // extern "C"
