#pragma once
// Choice items of compartment types: the selected item follows the compartment's value, a
// notation is shown in its place, and a stereotype brings its tagged values.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_connect_compartment_to_choiceItem_by_compartment_value(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_disconnect_compartment_from_previous_value_item(t7::T7_Var_2 compartment);
// The value of the first item whose notation is the compartment's input; empty when none.
T7_EXPORT std::string T7_Func_get_value_thru_choiceItem_notation(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_set_input_from_choiceItem_notation_if_exists(t7::T7_Var_2 compartment);
// Only the first property row of the compartment's type counts.
T7_EXPORT bool T7_Func_has_compartment_row_with_type(t7::T7_Var_2 compartment, std::string rowType);
T7_EXPORT bool T7_Func_is_stereotype_compartment(t7::T7_Var_2 compartment);
T7_EXPORT bool T7_Func_is_tagged_values_compartment(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_add_tagged_values(t7::T7_Var_2 taggedValuesCompartment, t7::T7_Var_2 stereotype);
T7_EXPORT void T7_Func_delete_tagged_values(t7::T7_Var_2 taggedValuesCompartment);

}  // extern "C"
