#pragma once
// What the compartment procedures need of the property dialog's side: multiple compartment
// types (one compartment per text line), the dialog field bound to a compartment, the child
// moves of a reordering, and the two hooks a type names for a changed value.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT bool T7_Func_is_multiple_compartType(t7::T7_Var_2 compartType);
T7_EXPORT bool T7_Func_is_multiple_compartment(t7::T7_Var_2 compartment);
// The dialog field or text line bound to the compartment shows its value and blocked state.
T7_EXPORT void T7_Func_update_property_from_compartment(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_set_blocking_status_from_compartment(t7::T7_Var_2 control, t7::T7_Var_2 compartment);
// Refreshed only when asked, and only when the state changes.
T7_EXPORT void T7_Func_set_editable_status(t7::T7_Var_2 control, bool enabled, bool refresh);
// Every control under the instance enabled as its compartment is unblocked, depth first.
T7_EXPORT void T7_Func_set_blocking_status_on_property_side(t7::T7_Var_2 instance, bool refresh);
// The first child compartment of the type; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartment_by_type(t7::T7_Var_2 instance, t7::T7_Var_2 compartType);
// A new object of the instance's class holding all of the instance's children, in order.
T7_EXPORT t7::T7_Var_2 T7_Func_relink_to_clone(t7::T7_Var_2 instance);
T7_EXPORT void T7_Func_forced_values(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_field_entered(t7::T7_Var_2 compartment);

}  // extern "C"
