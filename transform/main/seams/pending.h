#pragma once
// Handlers that the dispatcher calls and later work supplies; until then each changes nothing.
#include "t7/export.h"

extern "C" {

T7_EXPORT void T7_Func_display_console();
T7_EXPORT void T7_Func_NewBox();
T7_EXPORT void T7_Func_NewLine();
T7_EXPORT void T7_Func_ChangeParent();
T7_EXPORT void T7_Func_MoveLineStartPoint();
T7_EXPORT void T7_Func_MoveLineEndPoint();
T7_EXPORT void T7_Func_DeleteCollection();
T7_EXPORT void T7_Func_RClick();
T7_EXPORT void T7_Func_PopUpElemSelect();
T7_EXPORT void T7_Func_ToolSelect();
T7_EXPORT void T7_Func_L2Click();
T7_EXPORT void T7_Func_OKStyleDialogEvent();
T7_EXPORT void T7_Func_close_BoxProperties();

}  // extern "C"
