#pragma once
// The handlers of the editor's element events: a box or line drawn from the palette, a box moved
// into another container, a line end dragged onto another box, and the deletion of a selection.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_NewBox();
T7_EXPORT void T7_Func_NewLine();
T7_EXPORT void T7_Func_ChangeParent();
T7_EXPORT void T7_Func_MoveLineStartPoint();
T7_EXPORT void T7_Func_MoveLineEndPoint();
T7_EXPORT void T7_Func_DeleteCollection();

// Pop-up items, handed the element their menu was shown for: the deletion of the selection, and
// of the diagram the active element stands for together with the element. The second finishes in
// delete_diagram_finish, run once the diagram's window has closed.
T7_EXPORT void T7_Func_delete(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_delete_diagram(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_delete_diagram_finish();

}  // extern "C"
