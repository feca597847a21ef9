#pragma once
// Fields that block other fields of the same element: after a change, the type's deciding
// procedure blocks or releases every compartment of the blocked types, with its sub-tree.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_set_blocked_status_to_dependant(t7::T7_Var_2 compartment);
// Called by name with a reference to the compartment.
T7_EXPORT void T7_Func_enable_block(t7::T7_Var_2& compartment);
T7_EXPORT void T7_Func_disable_block(t7::T7_Var_2& compartment);

}  // extern "C"
