#pragma once
// The handlers of the editor's element events: a box or line drawn from the palette, a box moved
// into another container, a line end dragged onto another box, and the deletion of a selection.
#include "t7/export.h"

extern "C" {

T7_EXPORT void T7_Func_NewBox();
T7_EXPORT void T7_Func_NewLine();
T7_EXPORT void T7_Func_ChangeParent();
T7_EXPORT void T7_Func_MoveLineStartPoint();
T7_EXPORT void T7_Func_MoveLineEndPoint();
T7_EXPORT void T7_Func_DeleteCollection();

}  // extern "C"
