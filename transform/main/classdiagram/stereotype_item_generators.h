#pragma once
// The item generators of a stereotype definition's fields, named by their compartment types as
// the combo box's item generator: each answers the items, each followed by "$", and changes
// nothing; the base fields' own procedures empty what depends on a changed base. All but
// get_compartment_stereotype_name read the active element, whatever compartment they are given.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The stereotype base names of the stereotypable node types, and of the edge types.
T7_EXPORT std::string T7_Func_get_node_stereotype_base(t7::T7_Var_2 compart);
T7_EXPORT std::string T7_Func_get_edge_stereotype_base(t7::T7_Var_2 compart);
// Class$Association$, whatever the model holds.
T7_EXPORT std::string T7_Func_get_compartment_stereotype_base(t7::T7_Var_2 compart);
// The stereotype names of the node base named in "Base type".
T7_EXPORT std::string T7_Func_get_node_stereotype_name(t7::T7_Var_2 compart);
// The stereotype names of the role compartments of the edge base named in "Base type".
T7_EXPORT std::string T7_Func_get_edge_stereotype_name(t7::T7_Var_2 compart);
// The stereotype names of the base compartment type that the fields of the compartment's
// element name.
T7_EXPORT std::string T7_Func_get_compartment_stereotype_name(t7::T7_Var_2 compart);

}  // extern "C"
