#pragma once
// The compartment types that hold the stereotypes of a stereotype definition's base: for node
// and edge stereotypes the base element type's "Stereotype"; for compartment stereotypes the
// "Stereotype" below "Attributes" of the base "Class", or every "Stereotype" on the "Start" or
// "End" tab of the base "Association". The base is named in "Base type" (less four characters
// in front and one behind) or, for compartment stereotypes, in its "Base element type" (less
// four characters in front).
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// For the active element; null when it or its "Base type" is missing.
T7_EXPORT t7::T7_Var_2 T7_Func_get_element_stereotype_compartType();
// The tag list, with CR LF, of the active element's compartment stereotype over every
// compartment type that holds it; empty when the element lacks a field it reads.
T7_EXPORT std::string T7_Func_get_compart_stereotype_compartType();

}  // extern "C"

namespace t7main {

// The same for the element; false when it lacks "Base type".
bool findElementStereotypeCompartType(const t7::T7_Var_2& element, t7::T7_Var_2& compartType);
// The same for the element, its stereotype's name read from it as well; false when it lacks a
// field it reads.
bool readCompartStereotypeTags(const t7::T7_Var_2& element, const std::string& delimiter, std::string& tags);

}  // namespace t7main
