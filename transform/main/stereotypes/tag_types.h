#pragma once
// The tag types of stereotypes: one CompartType per line of a stereotype element's "Tags"
// field, linked from the stereotype's ChoiceItem by "tag", named by the line. updateTags is
// reached by name with the caller's cursor on a field of the stereotype element.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Brings the tag types of every stereotype the element describes in line with its "Tags"
// field. A tag type whose name is still listed stays, with the tagged values made from it.
T7_EXPORT void T7_Func_updateTags(t7::T7_Var_2& compartment);
T7_EXPORT void T7_Func_updateCompTags(t7::T7_Var_2& compartment);
T7_EXPORT void T7_Func_deleteTags(t7::T7_Var_2 stereotype);
// One new tag type per line of the text, in line order.
T7_EXPORT void T7_Func_addTags(t7::T7_Var_2 stereotype, std::string tags);
// Empties the element's top-level "Tags" fields.
T7_EXPORT void T7_Func_clearTags(t7::T7_Var_2 compartment);

}  // extern "C"
