#pragma once
// Derived texts of a class diagram kept up to date by procedures that tool data names on a
// compartment type: the role fields of a class's association lines, and the attribute field of
// an object, filled from its class and the class's superclasses.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Writes "Role for " and the compartment's input (the class name) into the "Start" role field
// of each association line starting at the compartment's element and the "End" one of each
// line ending at it.
T7_EXPORT void T7_Func_role_for(t7::T7_Var_2 compart);
// One direction of role_for: the lines along role ("eStart" or "eEnd"), the tab so captioned.
T7_EXPORT void T7_Func_role_for_each_edge(t7::T7_Var_2 element, std::string role, std::string tab_id,
                                          std::string class_name);
// Fills the active object's "Attributes" field with the attribute names of its class (named in
// the "Class name" part of its "Name") and of the class's superclasses, one a line. Without the
// class, or without one of those fields, the field stays as it is.
T7_EXPORT void T7_Func_fill_object_attribute_field(t7::T7_Var_2 compart);
// The class's own attribute names, each followed by a line break (CR LF).
T7_EXPORT std::string T7_Func_get_class_attr_names(t7::T7_Var_2 class_node);

}  // extern "C"
