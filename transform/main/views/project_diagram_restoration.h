#pragma once
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_deleteAllElementsFromDiagram(t7::T7_Var_2 diagram);

}  // extern "C"
