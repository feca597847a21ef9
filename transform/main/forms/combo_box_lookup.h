#pragma once
// Combo boxes of open dialogs found by their id, whichever form holds them.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The first combo box, in the walk over the class, whose id equals the text; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_getComboBoxById(std::string id);

}  // extern "C"
