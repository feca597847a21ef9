#pragma once
// Samples of the three kinds of procedure a tool names in its compartment types: a check that
// answers a message, a blocking test, and a procedure without arguments.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Empty for the input "ok", else a message quoting the input.
T7_EXPORT std::string T7_Func_test_valid(t7::T7_Var_2 compartment);
// True exactly for the input "false".
T7_EXPORT bool T7_Func_test_block(t7::T7_Var_2 compartment);
T7_EXPORT void T7_Func_test_call();

}  // extern "C"
