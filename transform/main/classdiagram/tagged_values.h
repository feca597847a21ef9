#pragma once
// The tagged values of class-diagram stereotypes.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Writes the tag names the stereotype of the compartment's element already has into its
// "Tags" field.
T7_EXPORT void T7_Func_get_tagged_values(t7::T7_Var_2 compartment);

}  // extern "C"
