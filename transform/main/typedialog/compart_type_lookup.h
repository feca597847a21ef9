#pragma once
// One compartment type of an element type found by its id text.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The first of the element type's own compartment types, in their order, whose id equals the id
// exactly; sub-compartment types are not searched. None, or a null type: a message and null.
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_compartType_from_elemType_by_id(t7::T7_Var_2 elemType,
                                                                                std::string id);

}  // extern "C"
