#pragma once
// Procedures of the element-type dialog that later work supplies: the value-item tables of a
// compartment type's tab.
// Until then they add and change nothing.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_add_comboBoxTable(t7::T7_Var_2 component);
T7_EXPORT void T7_Func_add_checkBoxTable(t7::T7_Var_2 component);

}  // extern "C"
