#pragma once
// Elements of a type with occurrences as occurrences of hidden definitions: defining an element,
// making a definition from it, taking it from its definition again, and the two operations on
// all occurrences of one definition.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The element joins the definition of its identifier, made from it when there is none; nothing
// for an element of a type without occurrences.
T7_EXPORT void T7_Func_define(t7::T7_Var_2 element);
T7_EXPORT t7::T7_Var_2 T7_Func_create_definition_from_occurrence(t7::T7_Var_2 element);
// The element keeps its values; a definition left without occurrences is deleted.
T7_EXPORT void T7_Func_disconnect_occurrence_from_definition(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_disconnect_compartment_from_definition(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_redefine(t7::T7_Var_2 element);
// By address, as the pop-up procedures hand over the active element.
T7_EXPORT void T7_Func_delete_definition_with_occurrences(t7::T7_Var_2& element);
// Every occurrence of the element's definition gets the identifier, so joins its definition.
T7_EXPORT void T7_Func_rename_definition(t7::T7_Var_2 element, std::string identifier);

}  // extern "C"
