#pragma once
// The texts "Role for <name>" of an edge's compartment, naming the element at the edge's start
// or end; empty for anything else. Reached by name with the caller's cursor.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT std::string T7_Func_getRoleForStart(t7::T7_Var_2& compartment);
T7_EXPORT std::string T7_Func_getRoleForEnd(t7::T7_Var_2& compartment);

}  // extern "C"
