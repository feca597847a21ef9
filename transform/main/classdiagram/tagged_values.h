#pragma once
// The tagged values of class-diagram stereotypes: a stereotype is a choice item of a stereotype
// compartment type of its base, its tags the compartment types linked to it by "tag", each
// named by its id. A tag list is the tag names each followed by the delimiter.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Writes the tag names of the stereotype that the compartment's element defines into its
// "Tags" field, each followed by CR LF; the stereotype's base and name are read from the same
// element. An element of another kind is reported; an element lacking one of the fields it
// reads or writes is left as it is.
T7_EXPORT void T7_Func_get_tagged_values(t7::T7_Var_2 compartment);
// The tags of every choice item of the compartment type named as the active element's
// stereotype; empty without an active element or its "Stereotype name".
T7_EXPORT std::string T7_Func_get_tagged_form_compartType_values(t7::T7_Var_2 compartType, std::string delimiter);

}  // extern "C"

namespace t7main {

// The stereotype's name: the input of the element's "Stereotype name" less two characters at
// each end; false when the element has no such field.
bool readStereotypeName(const t7::T7_Var_2& element, std::string& name);
// The tags of every choice item of the compartment type whose value is the name, in link order.
std::string tagListOf(const t7::T7_Var_2& compartType, const std::string& name, const std::string& delimiter);

}  // namespace t7main
