#pragma once
// New styles made from a given one, attribute by attribute, linked to nothing: the caller links
// the copy.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT t7::T7_Var_2 T7_Func_copyCompartStyle(t7::T7_Var_2 source);
T7_EXPORT t7::T7_Var_2 T7_Func_copyNodeStyle(t7::T7_Var_2 source);
T7_EXPORT t7::T7_Var_2 T7_Func_copyEdgeStyle(t7::T7_Var_2 source);

}  // extern "C"
