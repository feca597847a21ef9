#pragma once
// The bases of compartment stereotypes and what the base fields offer. The element defining a
// compartment stereotype names, below its "Base type", the base element type in "Base element
// type" (less four characters in front) and the base compartment type's id in "Base compartment
// type" (less one character behind). Item lists hold each item followed by the delimiter.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The "Stereotype" sub-compartment type of the base compartment type that the fields of the
// compartment's element name; null when anything on the way is missing.
T7_EXPORT t7::T7_Var_2 T7_Func_get_compart_stereotype_base(t7::T7_Var_2 compart);
// The item generator of "Base compartment type": the stereotypable compartment types of the
// base "Class", "Role name" for the base "Association", nothing for any other base.
T7_EXPORT std::string T7_Func_get_base_compartment_type(t7::T7_Var_2 compart);
// The ids of the element type's stereotypable compartment types, in link order.
T7_EXPORT std::string T7_Func_get_class_attributes(t7::T7_Var_2 elemType, std::string delimiter);
// The stereotype names of the element type's "Stereotype" compartment types on the "Start" or
// "End" tab; one shown on no tab is reported and ends the list with what was gathered.
T7_EXPORT std::string T7_Func_get_assoc_roles(t7::T7_Var_2 elemType, std::string delimiter);

}  // extern "C"
