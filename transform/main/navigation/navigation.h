#pragma once
// The way from an element to the diagram behind it. Tool data names these procedures for a
// double click or a pop-up item, and the library runs them by name with a cursor on the element.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The input of the element's first compartment whose type is "Vārds" or "Name"; empty when
// there is none, or when a compartment without type comes first.
T7_EXPORT std::string T7_Func_getNameValue(t7::T7_Var_2 element);

// Opens the element's target diagram; nothing without one.
T7_EXPORT void T7_Func_navigate(t7::T7_Var_2& element);
// Opens the element's target diagram; without one, the diagram of its navigation type captioned
// with its name becomes the target, or a new one is made with a seed and a navigation line on the
// project diagram.
T7_EXPORT void T7_Func_navigate_with_constructing(t7::T7_Var_2& element);

// Opens the specification diagram, made first when there is none. Run from a pop-up item, it is
// handed the active element, which it does not need.
T7_EXPORT void T7_Func_show_specificationDgr(t7::T7_Var_2& activeElement);

}  // extern "C"
