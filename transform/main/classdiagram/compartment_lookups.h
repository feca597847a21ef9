#pragma once
// Compartments, their texts and nodes found by the id of a type, depth first in pre-order
// through sub-compartment trees. A null object argument gives the empty result.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The input of the first sub-compartment of type id below the compartment; an empty input
// counts as no match to the levels above it.
T7_EXPORT std::string T7_Func_get_subCompartment(t7::T7_Var_2 compartment, std::string id);
// The first sub-compartment of type id itself, whatever its input; a sub-compartment without
// type ends the search as its result.
T7_EXPORT t7::T7_Var_2 T7_Func_get_subCompart(t7::T7_Var_2 compartment, std::string id);
// The input of the first compartment of type id among the element's own compartments and
// their trees.
T7_EXPORT std::string T7_Func_get_compartment_value_by_id(t7::T7_Var_2 element, std::string id);
// The diagram's first node of element type node_type whose own compartment of type compart_id
// holds node_id.
T7_EXPORT t7::T7_Var_2 T7_Func_get_node_by_compart_id(t7::T7_Var_2 graphDiagram, std::string node_type,
                                                      std::string compart_id, std::string node_id);

}  // extern "C"
