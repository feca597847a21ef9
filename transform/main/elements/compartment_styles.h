#pragma once
// The styles of compartments: the type's default, a style that reaches the occurrences, and the
// element and compartment styles that a selected choice item gives and takes back.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT t7::T7_Var_2 T7_Func_get_default_compartment_style(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_apply_default_compartStyle(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_apply_compartStyle(t7::T7_Var_2 compartment, t7::T7_Var_2 compartStyle);
// A null style leaves the compartment without style.
T7_EXPORT void T7_Func_apply_compartStyle_helper(t7::T7_Var_2 compartment, t7::T7_Var_2 compartStyle);
T7_EXPORT void T7_Func_apply_compartStyle_to_occurrences(t7::T7_Var_2 compartment, t7::T7_Var_2 compartStyle);
T7_EXPORT t7::T7_Var_2 T7_Func_get_style_compartType(t7::T7_Var_2 compartStyle);
// With reset, the styles the selected item gave are put back to the defaults.
T7_EXPORT void T7_Func_update_styles_from_compartment(t7::T7_Var_2 compartment, bool reset);
T7_EXPORT void T7_Func_apply_compartStyle_to_corresponding_element_compartments(t7::T7_Var_2 element,
                                                                                t7::T7_Var_2 compartStyle,
                                                                                bool reset);
T7_EXPORT void T7_Func_apply_compartStyle_compartment_if_match(t7::T7_Var_2 compartment, t7::T7_Var_2 compartStyle,
                                                               bool reset);
T7_EXPORT void T7_Func_try_to_make_stereotype_compartment_input_invisible(t7::T7_Var_2 compartment);
T7_EXPORT bool T7_Func_stereotype_style_has_picture(t7::T7_Var_2 compartment);

}  // extern "C"
