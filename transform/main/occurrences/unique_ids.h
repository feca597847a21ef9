#pragma once
// A pasted copy of an occurrence gets an identifier that no definition of its type carries, so
// that defining it makes a new definition: the copied identifier, " copy " and the lowest free
// counter from 1.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// By address, as the paste hands over its cursor on the new element.
T7_EXPORT void T7_Func_set_unique_id(t7::T7_Var_2& element);
// The element itself is left unchanged.
T7_EXPORT std::string T7_Func_generate_unique_id_default(t7::T7_Var_2 element);

}  // extern "C"
