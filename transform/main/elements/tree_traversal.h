#pragma once
// The presentation tree of elements, compartments and their types walked one level at a time:
// which class and role lead to the children, the way up to the top compartment, moving a
// compartment between parents, and the placing of elements in nodes and diagrams.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Leaves both texts as they are, and logs, for a class that holds no compartments.
T7_EXPORT void T7_Func_set_tree_traversal_values(t7::T7_Var_2 presentation_instance, std::string& child_type,
                                                 std::string& child_role_name);
T7_EXPORT bool T7_Func_has_multiple_type_subcompartments(t7::T7_Var_2 presentation_instance);
T7_EXPORT t7::T7_Var_2 T7_Func_get_top_compartment(t7::T7_Var_2 compartment);
// The compartment becomes the last child of to; from and to are of one class.
T7_EXPORT void T7_Func_relink_compartment_from_to(t7::T7_Var_2 compartment, t7::T7_Var_2 from, t7::T7_Var_2 to);
// The link is made anew, so that it stands last on both of its ends.
T7_EXPORT void T7_Func_reconnect(t7::T7_Var_2 a, t7::T7_Var_2 b, std::string role);
T7_EXPORT void T7_Func_insert_into_node(t7::T7_Var_2 node, t7::T7_Var_2 parent_node);
T7_EXPORT void T7_Func_insert_into_graphDiagram(t7::T7_Var_2 element, t7::T7_Var_2 graphDiagram);

}  // extern "C"

namespace t7main {

// The role from the instance (or type) to its children, as set_tree_traversal_values gives it.
std::string childRoleOf(const t7::T7_Var_2& instance);

}  // namespace t7main
