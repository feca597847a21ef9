/*
 * Starts and ends this runtime copy's session through C-named entries.
 */
#include "t7/session_entries.h"
#include "t7/var.h"

extern "C" {

void T7_StartSession() { t7::T7_Var_2::beginSession(); }

void T7_EndSession() { t7::T7_Var_2::endSession(); }

}  // extern "C"
