#pragma once
// Procedures of the Define Views dialog that the switching of views supplies: the sample element
// on which a view's or a stereotype value's style is edited, and the buttons that make, rename
// and delete stereotype values' styles. Until then they create nothing.
#include <cstdint>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// 0: the compartment styles of the selected view; 1: the selected stereotype value's style.
T7_EXPORT void T7_Func_changeStyle(int32_t x);
T7_EXPORT void T7_Func_makeNewStyle();
T7_EXPORT void T7_Func_renameStyle();
T7_EXPORT void T7_Func_deleteStyle();

}  // extern "C"
