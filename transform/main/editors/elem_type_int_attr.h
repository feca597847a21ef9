#pragma once
// An attribute of any object, read by name on the object's own class, as an integer.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT int32_t T7_Func_get_elemType_int_attr_value(t7::T7_Var_2 object, std::string name);

}  // extern "C"
