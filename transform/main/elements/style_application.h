#pragma once
// The style links of elements: a style is applied by linking, never by copying its attributes,
// and an element's style reaches its direct occurrences.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_apply_default_elemStyle(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_apply_elemStyle(t7::T7_Var_2 element, t7::T7_Var_2 elemStyle);
T7_EXPORT void T7_Func_apply_elemStyle_helper(t7::T7_Var_2 element, t7::T7_Var_2 elemStyle);
T7_EXPORT void T7_Func_apply_elemStyle_to_occurrences(t7::T7_Var_2 element, t7::T7_Var_2 elemStyle);
// The first compartStyle link of an exact Compartment, else the first elemStyle link.
T7_EXPORT void T7_Func_remove_current_style(t7::T7_Var_2 presentation_instance);

}  // extern "C"
