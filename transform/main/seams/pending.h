#pragma once
// Procedures that later work supplies: the handlers that the dispatcher calls, which change
// nothing until then.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_close_BoxProperties();

}  // extern "C"
