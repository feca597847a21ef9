#pragma once
// An element's compartment found by the id of its compartment type.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The first of the element's compartments, in link order, whose type's id equals the id
// exactly. None, or a compartment without type met on the way: a message and a null cursor.
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_by_id(t7::T7_Var_2 element, std::string id);

}  // extern "C"
