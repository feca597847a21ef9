#pragma once
// The decomposition functions of a class diagram's name and attribute lines: each takes the
// compartment and gives its pieces joined by "$", one per sub-compartment in link order.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Fourteen pieces: multiplicity, derived mark, visibility, {readOnly}, {union}, {ordered},
// other properties, name, type, default value, redefined, subsetted, the rest, stereotype.
T7_EXPORT std::string T7_Func_class_attribute_decompose(t7::T7_Var_2 attribute_compartment);
// Two pieces: the package path before the last "::", and the class name after it.
T7_EXPORT std::string T7_Func_class_name_decompose(t7::T7_Var_2 name_compartment);

}  // extern "C"
