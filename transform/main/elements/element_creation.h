#pragma once
// New elements in a diagram: the constraints of the tool definition that decide whether a box
// may be placed, the creation of nodes and edges with their style and compartments, and the
// hooks that the element type names for a new element.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A null node when a constraint refuses; otherwise the node, its OkCmd and ActiveElementCmd.
T7_EXPORT t7::T7_Var_2 T7_Func_add_node(t7::T7_Var_2 diagram, t7::T7_Var_2 container, t7::T7_Var_2 elemType);
T7_EXPORT t7::T7_Var_2 T7_Func_create_node(t7::T7_Var_2 diagram, t7::T7_Var_2 container, t7::T7_Var_2 elemType);
// Tests no constraint: callers test multiplicities first.
T7_EXPORT t7::T7_Var_2 T7_Func_create_edge(t7::T7_Var_2 diagram, t7::T7_Var_2 elemType, t7::T7_Var_2 start,
                                           t7::T7_Var_2 end);
T7_EXPORT void T7_Func_set_bool_attributes(t7::T7_Var_2 element);

// The type and each type up its first-supertype chain stay below their own limits.
T7_EXPORT bool T7_Func_is_element_multiplicity_constraint_satisfied(t7::T7_Var_2 diagram, t7::T7_Var_2 elemType);
T7_EXPORT bool T7_Func_is_element_container_constraint_satisfied(t7::T7_Var_2 container, t7::T7_Var_2 nodeType);
// Container types are inherited from every supertype and match subtypes of the container type.
T7_EXPORT bool T7_Func_is_containable_in(t7::T7_Var_2 nodeType, t7::T7_Var_2 containerType);

T7_EXPORT void T7_Func_element_created_transformations(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_element_domain_init(t7::T7_Var_2 element);

// Named in tool definitions and run by name with a cursor on the element.
T7_EXPORT void T7_Func_create_generateDiagram(t7::T7_Var_2& element);
// Named in tool definitions and run by name with a cursor on a compartment: when its input is
// "true", the element's "attr" compartments are replaced by two, "name:String" and "type:String".
T7_EXPORT void T7_Func_force_test(t7::T7_Var_2& compartment);

}  // extern "C"
