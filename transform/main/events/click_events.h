#pragma once
// The handlers of the clicks that run what the tool definition names: a right click queues the
// pop-up menu, a picked item or a tool bar button runs its procedure, and a double click runs the
// procedure of the clicked element's type. Each deletes its event when it is done.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_RClick();
T7_EXPORT void T7_Func_PopUpElemSelect();
T7_EXPORT void T7_Func_ToolSelect();
T7_EXPORT void T7_Func_L2Click();
// Runs the type's l2ClickEvent procedure with the element; nothing when the type names none.
T7_EXPORT void T7_Func_call_L2Click(t7::T7_Var_2 elemType, t7::T7_Var_2 element);

}  // extern "C"
