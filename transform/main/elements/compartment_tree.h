#pragma once
// The compartment tree of an element, shaped after its type: creation of a compartment with its
// whole sub-tree, deletion depth first, reconnection at the end of the parent's children, the
// reordering into type order, and the way up to the root compartment and the element.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT t7::T7_Var_2 T7_Func_create_compartment(t7::T7_Var_2 parent, t7::T7_Var_2 compartType);
T7_EXPORT t7::T7_Var_2 T7_Func_create_compartment_helper(t7::T7_Var_2 parent, t7::T7_Var_2 compartType);
// One compartment per type reached from type over role, multiple types left out.
T7_EXPORT void T7_Func_create_subcompartments(t7::T7_Var_2 instance, t7::T7_Var_2 type, std::string childClass,
                                              std::string role);
T7_EXPORT void T7_Func_link_compartment_to_parent(t7::T7_Var_2 compartment, t7::T7_Var_2 parent);
T7_EXPORT void T7_Func_reconnect_compartment_to_parent(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_reconnect_compartment_to_parent_helper(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_reorder_presentation_instance_children(t7::T7_Var_2 instance);
T7_EXPORT void T7_Func_reorder_presentation_instance_children_helper(t7::T7_Var_2 instance);
T7_EXPORT void T7_Func_delete_compartment(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_delete_compartment_helper(t7::T7_Var_2 compartment, bool withTransformations);
T7_EXPORT void T7_Func_delete_subcompartments(t7::T7_Var_2 instance, std::string childClass, std::string role,
                                              bool withTransformations);
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_root_compartment(t7::T7_Var_2 compartment);
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_parent_element(t7::T7_Var_2 compartment);
T7_EXPORT t7::T7_Var_2 T7_Func_get_root(t7::T7_Var_2 instance);

}  // extern "C"
