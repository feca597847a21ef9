#pragma once
// Deleting a box or line that defines an element type of the tool: what hangs off the type goes
// in a fixed order, and the editor host reconfigures the diagram's palette. The type itself and
// the element stay; the element's own deletion follows. Tool data names delete_elem and
// delete_class as the delete hooks of such elements, and the library runs them by name.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_delete_elem(t7::T7_Var_2& element);
// The compartment types nested in the given one, depth first, each with what hangs off it; the
// given one stays as it is.
T7_EXPORT void T7_Func_delete_compartments(t7::T7_Var_2 compartType);
// Every partner of the owner by the role, each after its first choice item.
T7_EXPORT void T7_Func_delete_Style_(t7::T7_Var_2 owner, std::string role);
T7_EXPORT void T7_Func_delete_handlers(t7::T7_Var_2 owner);
// The pairs that begin, then those that end, at the node type.
T7_EXPORT void T7_Func_delete_nodeType_pairs(t7::T7_Var_2 nodeType);
T7_EXPORT void T7_Func_delete_edgeType_pairs(t7::T7_Var_2 edgeType);
// Deleting a class of the domain is not supported: a message says so and nothing changes.
T7_EXPORT void T7_Func_delete_class(t7::T7_Var_2& element);

}  // extern "C"
