#pragma once
// The "Box Properties" / "Line Properties" dialog of a tool definition: on a box or line of a
// diagram-type diagram, which stands for an element type, the form with the type's tree on the
// left and four tabs of its properties on the right. The form is queued for the dialog engine;
// every edit in it is written into the tool definition by the handler of its control.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Tool data names it for a double click and for the pop-up item "Properties". The element must
// stand for an element type and lie in a diagram: otherwise a message and no form.
T7_EXPORT void T7_Func_l2Click_BoxProperties(t7::T7_Var_2& element);
// The same, named by the double click of a line of the tool's specification diagram.
T7_EXPORT void T7_Func_newBox_Box_diagramType(t7::T7_Var_2& element);

}  // extern "C"
