#pragma once
// The "Close" of the editor forms: closes the first form.
#include "t7/export.h"

extern "C" {

T7_EXPORT void T7_Func_close_form();

}  // extern "C"
