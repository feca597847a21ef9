#pragma once
// More element styles for an element type of a diagram-type diagram, each drawn as a style
// element: a style box joined to the box that defines the type, or a style line beside the
// line that defines it. The style element is drawn with the new style and stands for it.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Pop-up items of the defining box and line; both work on the active element.
T7_EXPORT void T7_Func_new_ElemStyle1(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_add_line_elemStyle(t7::T7_Var_2& element);
// The edge runs from the defining element to the style element, which takes a copy of its
// current style as the type's new style.
T7_EXPORT void T7_Func_add_elemStyle_domain(t7::T7_Var_2 edge);
// Named by no tool: a bare style for the active element's type, and the removal of the value
// items of its compartment types.
T7_EXPORT void T7_Func_add_style(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_test_elemStyle();

}  // extern "C"
