#pragma once
// An attribute of any object read as an integer, by the attribute's name.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// 0 for an empty name, a null object or an empty value; a value that is no decimal number
// raises the conversion error.
T7_EXPORT int32_t T7_Func_get_elemType_int_attr_value(t7::T7_Var_2 object, std::string name);

}  // extern "C"
