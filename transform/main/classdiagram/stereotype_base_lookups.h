#pragma once
// Element types offered as stereotype bases, found by their stereotype base name, and the item
// lists of bases and stereotype names that the stereotype fields' combo boxes offer: each item
// followed by the delimiter, the last one included.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The values of the compartment type's choice items, in link order; empty for null.
T7_EXPORT std::string T7_Func_get_stereotype_names(t7::T7_Var_2 compartType, std::string delimiter);
// The first element type, subclasses included in the runtime's walk, whose stereotype base
// name is the text exactly; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_elemType_nameForStereotype(std::string id);
// The compartment type's first direct sub-compartment type of that id; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_subCompartType(t7::T7_Var_2 compartType, std::string id);
// The stereotype base names of the stereotypable element types of exactly the class named
// type_name; changes nothing.
T7_EXPORT std::string T7_Func_get_stereotype_base(std::string type_name, std::string delimiter);

}  // extern "C"
