#pragma once
// A generated property form filled from an element or compartment before it is shown: each
// compartment's text goes into the control of the row the form holds for its type, the
// compartment is linked to that control for the write-back, and the control's enabled state
// follows the compartment's blocking. A compartment without a row of its own has its
// sub-compartments shown instead. A row that lacks its control shows nothing.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_populate_d_form_from_presentationElement(t7::T7_Var_2 form, t7::T7_Var_2 instance);
T7_EXPORT void T7_Func_populate_d_form_from_subcompartments(t7::T7_Var_2 form, t7::T7_Var_2 instance);
T7_EXPORT void T7_Func_populate_d_form_from_compartment(t7::T7_Var_2 form, t7::T7_Var_2 compartment);
// The multi-line boxes of the instance's repeated compartment types learn the instance, under
// which a line added later becomes a compartment, whether or not it has such compartments yet.
T7_EXPORT void T7_Func_connect_element_children_generating_components(t7::T7_Var_2 instance, t7::T7_Var_2 form);
// The form showing the compartment or, failing that, the nearest owner; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_nearest_d_form_from_compartment(t7::T7_Var_2 compartment);

// The value procedures, one per control kind, each given the row.
T7_EXPORT void T7_Func_add_inputField_value_from_compartment(t7::T7_Var_2 row, t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_add_checkbox_value_from_compartment(t7::T7_Var_2 row, t7::T7_Var_2 compartment);
// The items are made when the list drops down.
T7_EXPORT void T7_Func_add_comboBox_value_from_compartment(t7::T7_Var_2 row, t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_add_textArea_value_from_compartment(t7::T7_Var_2 row, t7::T7_Var_2 compartment);
// One more line, last in the row's box.
T7_EXPORT void T7_Func_add_multiLineTextBox_value_from_compartment(t7::T7_Var_2 row, t7::T7_Var_2 compartment);
// The caption shows the compartment's input; nothing is linked.
T7_EXPORT void T7_Func_add_label_value_from_compartment(t7::T7_Var_2 row, t7::T7_Var_2 compartment);
// The compartment type's check procedure's message outlines the field in red and becomes its hint.
T7_EXPORT void T7_Func_validate_input(t7::T7_Var_2 field, t7::T7_Var_2 compartment);

}  // extern "C"
