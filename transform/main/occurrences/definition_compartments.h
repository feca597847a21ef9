#pragma once
// The compartments of a definition and of its occurrences kept in step: whatever the compartment
// procedures would do to an occurrence's shared compartment is done once, in full, to the
// definition's, and the occurrences receive plain copies of the result or lose theirs, each with
// an OkCmd for its element.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The copy made under the parent; null when the parent has no definition.
T7_EXPORT t7::T7_Var_2 T7_Func_create_definition_compartment(t7::T7_Var_2 parent, t7::T7_Var_2 compartType);
// An occurrence's new top-level compartment given to the definition and the other occurrences;
// null when the compartment needs no definition or its element has none.
T7_EXPORT t7::T7_Var_2 T7_Func_add_definition_compartment(t7::T7_Var_2 compartment);
T7_EXPORT bool T7_Func_compartment_needs_definition(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_delete_definition_compartment(t7::T7_Var_2 definition);
T7_EXPORT void T7_Func_reconnect_compartment_definition_to_parent(t7::T7_Var_2 definition);
T7_EXPORT void T7_Func_reconnect_compartment_definition_occurrences_to_parents(t7::T7_Var_2 definition);
T7_EXPORT void T7_Func_reorder_definition_children(t7::T7_Var_2 definition);
// Nothing for a compartment without occurrences, so harmless after any change.
T7_EXPORT void T7_Func_update_occurrences_from_definition(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_set_definition_compartment_value(t7::T7_Var_2 definition, std::string value);

}  // extern "C"
