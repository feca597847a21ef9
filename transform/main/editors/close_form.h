#pragma once
// Closes the open dialog.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_close_form();

}  // extern "C"
