#pragma once
// The library's entry runs the dispatcher, which hands the current event object to its handler.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_Main();
// Only deletes the event it is given.
T7_EXPORT void T7_Func_OpenDgrEvent(t7::T7_Var_2 event);

}  // extern "C"
