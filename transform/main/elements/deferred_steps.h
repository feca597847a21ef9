#pragma once
// A step that must run after the editor has carried out earlier commands is queued as an
// ExecTransfCmd; the element it is about travels with that command, so that a selection changed
// in the meantime cannot redirect the step to another element.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_execTransfCmd_with_element(std::string info, t7::T7_Var_2 diagram, t7::T7_Var_2 element);
// In the nested call that such a command starts: the element of the command being carried out
// (the chain head, marked "EOC", with no command before it); null when there is none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_deferred_step_element();
// The diagram of that command; null when there is none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_deferred_step_diagram();

}  // extern "C"

namespace t7main {

// The command whose execution started the present call; null outside such a call.
t7::T7_Var_2 deferredStepCommand();

}  // namespace t7main
