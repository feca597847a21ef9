#pragma once
// The attribute names that a class has and inherits along its generalization lines (drawn from
// the subclass to the superclass), depth first in link order. A superclass reached along two
// paths is listed twice; a class already on the current path is not entered again.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The names that the active element inherits, each followed by "$"; the compartment being
// filled is not read.
T7_EXPORT std::string T7_Func_get_attribute_names(t7::T7_Var_2 compartment);
// The active element's own names, then the inherited ones, each followed by "$".
T7_EXPORT std::string T7_Func_get_subset_attribute_names(t7::T7_Var_2 compart);
// The names of the element's superclasses, each followed by the delimiter.
T7_EXPORT std::string T7_Func_get_superclass(t7::T7_Var_2 element, std::string delimiter);

}  // extern "C"
