#pragma once
// The class names that a class diagram's combo boxes offer: the classes drawn in a diagram,
// each followed by "$" in link order, neither sorted nor made unique; nameless classes left out.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The classes of the active element's diagram; the compartment being filled is not read.
T7_EXPORT std::string T7_Func_class_names_for_object(t7::T7_Var_2 compartment);
// The classes of the diagrams that the element opens, diagram after diagram.
T7_EXPORT std::string T7_Func_get_class_names(t7::T7_Var_2 element);
// The element's first type has exactly this id; no element or no type is reported.
T7_EXPORT bool T7_Func_check_node_type(t7::T7_Var_2 tmp_element, std::string id);

}  // extern "C"
