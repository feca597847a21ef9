#pragma once
// Everything an element or compartment has besides its place in a diagram, given to a new one:
// attribute values, type, style and a copy of the whole compartment tree. Types, styles and
// choice items are shared by source and copy, never copied.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The target is expected new: links are added, none removed.
T7_EXPORT void T7_Func_copy_element_features_from_to(t7::T7_Var_2 source, t7::T7_Var_2 target);
// Every attribute of the source's class, inherited ones included, as text; unset ones as empty text.
T7_EXPORT void T7_Func_copy_attributes(t7::T7_Var_2 source, t7::T7_Var_2 target);
// Every attribute of the named class, inherited ones included, read on the source's own class
// and written as text; returns the target. The class, not the objects, decides what is copied.
T7_EXPORT t7::T7_Var_2 T7_Func_copy_class_with_attributes(std::string className, t7::T7_Var_2 source,
                                                          t7::T7_Var_2 target);
// An element's top-level compartments, or a compartment's sub-compartments, by the same role.
T7_EXPORT void T7_Func_copy_compartments_from_to(t7::T7_Var_2 source, t7::T7_Var_2 target);
// A compartment with the source's type, texts, style, selected item and sub-tree, linked to no owner.
T7_EXPORT t7::T7_Var_2 T7_Func_copy_compartment(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_copy_compartment_features_from_to(t7::T7_Var_2 source, t7::T7_Var_2 target);

}  // extern "C"
