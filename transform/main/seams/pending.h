#pragma once
// Procedures that later work supplies: the handlers that the dispatcher calls, which change
// nothing until then, and the traversal values of compartment trees, given untraced.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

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
// The class and the role of the children in an element's or a type's compartment tree.
T7_EXPORT void T7_Func_set_tree_traversal_values(t7::T7_Var_2 instance, std::string& childType,
                                                 std::string& childRole);

}  // extern "C"
