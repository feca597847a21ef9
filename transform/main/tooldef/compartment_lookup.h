#pragma once
// An element's own compartment of a compartment type, found by the type's id text, and its text.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The first of the element's own compartments, in link order, whose type's id equals the id
// exactly; null when none. A compartment without type ends the search with a message and a
// null result.
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_from_element_by_id(t7::T7_Var_2 element, std::string id);
// The input of that compartment; without one the read is the runtime's failure on a missing object.
T7_EXPORT std::string T7_Func_get_element_class_name(t7::T7_Var_2 element, std::string id);

}  // extern "C"
