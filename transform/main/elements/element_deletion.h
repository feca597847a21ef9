#pragma once
// The default removal of a presentation element with everything that hangs on it: its ports,
// the boxes inside it and the lines joined to it (each through delete_element, so that their own
// types decide), its compartments and its type's delete hook (a line's before its compartments),
// and last the element itself.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// By address, so that it can also be run by name.
T7_EXPORT void T7_Func_default_delete_element(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_element_delete_transformations(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_element_domain_delete(t7::T7_Var_2 element);

// The single entry through which an element goes: its own type's procDeleteElement, else the
// default removal.
T7_EXPORT void T7_Func_delete_element(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_delete_connected_edges(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_delete_connected_ports(t7::T7_Var_2 node);
T7_EXPORT void T7_Func_delete_contained_nodes(t7::T7_Var_2 node);

}  // extern "C"
