#pragma once
// "ElemStyle Properties" of a style element (a style box or style line of a diagram-type
// diagram): the name of the element's style, stored as the user leaves the field; "Close"
// stores it again and opens the editor's style dialog, whose look goes into the same style.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Tool data names it for the double click, the properties and the pop-up item "Properties".
T7_EXPORT void T7_Func_make_elemStyle_properties(t7::T7_Var_2& element);
// The dialog's handlers work on the active element: the form is opened for it.
T7_EXPORT void T7_Func_ok_make_elemStyle_properties();
T7_EXPORT void T7_Func_update_elemStyle();
// The field of the form's row whose id is the attribute's name, into that attribute.
T7_EXPORT void T7_Func_update_elemStyle_from_inputField(t7::T7_Var_2 object, std::string attrName);
T7_EXPORT void T7_Func_style_box(t7::T7_Var_2& element);

}  // extern "C"
