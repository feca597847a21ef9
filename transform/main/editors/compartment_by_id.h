#pragma once
// An element's own compartment of a compartment type, found by the type's id text.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_by_id(t7::T7_Var_2 element, std::string id);

}  // extern "C"
