#pragma once
// What an element of a type with occurrences is: its identifier, the definition that carries
// the same identifier project-wide, and the links between occurrences and definitions.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The first top-level compartment whose type identifies elements; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_id_compartment(t7::T7_Var_2 element);
T7_EXPORT bool T7_Func_is_id_compartment(t7::T7_Var_2 compartment);
T7_EXPORT bool T7_Func_is_id_compartment_or_sub(t7::T7_Var_2 compartment);
// The value of the identifying compartment; empty when there is none.
T7_EXPORT std::string T7_Func_get_occurrence_id(t7::T7_Var_2 element);
// The first definition of the element's type, in link order, with the element's identifier.
T7_EXPORT t7::T7_Var_2 T7_Func_get_global_potential_occurence_definition(t7::T7_Var_2 element);
T7_EXPORT t7::T7_Var_2 T7_Func_get_potentional_occurrence_definition(t7::T7_Var_2 element);
T7_EXPORT bool T7_Func_element_with_occurrences(t7::T7_Var_2 element);
T7_EXPORT bool T7_Func_is_occurrence_compartment(t7::T7_Var_2 compartment);
T7_EXPORT bool T7_Func_has_occurrences(t7::T7_Var_2 element);
T7_EXPORT t7::T7_Var_2 T7_Func_get_element_definition(t7::T7_Var_2 element);
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_definition(t7::T7_Var_2 compartment);

}  // extern "C"

namespace t7main {

// The first definition among the type's elements, in link order, whose identifier is the text.
t7::T7_Var_2 definitionWithIdentifier(const t7::T7_Var_2& elemType, const std::string& identifier);

}  // namespace t7main
