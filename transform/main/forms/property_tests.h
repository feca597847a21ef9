#pragma once
// Opening and closing the generated property forms: an element's form from its property
// procedure, and over it, from a row's "<-" button, the form of the compartment the row shows.
// Each form is shown modally and deleted once closed; values need no saving on Close, since
// every control has written its value back when it lost the focus.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A type without property rows shows no form; picked from a pop-up menu, the item says so.
T7_EXPORT void T7_Func_properties_test(t7::T7_Var_2 element);
// Close of an element's form: the type's procElementEntered runs with the element first.
T7_EXPORT void T7_Func_ok_properties_test();
T7_EXPORT void T7_Func_cancel_properties_test();
// "<-": the compartment of the row's field or of the box's current line, made for the line
// when it has none.
T7_EXPORT void T7_Func_show_subproperties();
T7_EXPORT void T7_Func_ok_subproperties_test();
T7_EXPORT void T7_Func_cancel_subproperties_test();

}  // extern "C"
