#pragma once
// Key-down events and the diagnostic procedures they and project creation run.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_interpet_key_down_event(t7::T7_Var_2 event);

T7_EXPORT void T7_Func_void_test();
// An untyped cursor on the first object of the class; null when there is none.
T7_EXPORT t7::T7_Var_2 T7_Func_return_object_with_type(std::string className);
// Shows the object's class and attributes in a message box.
T7_EXPORT void T7_Func_display_instance(t7::T7_Var_2 v);
T7_EXPORT void T7_Func_pointer_nulification_test0(t7::T7_Var_2 v);
// The three procedures call one another in a ring that counts down to 0.
T7_EXPORT void T7_Func_pointer_nulification_test(t7::T7_Var_2 v, int32_t count);
T7_EXPORT void T7_Func_pointer_nulification_test2(t7::T7_Var_2 v, int32_t count);
T7_EXPORT void T7_Func_pointer_nulification_test3(t7::T7_Var_2 v, int32_t count);

}  // extern "C"
