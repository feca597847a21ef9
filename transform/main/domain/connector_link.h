#pragma once
// The connector line of a diagram type's diagram: drawn between a palette box or palette line
// and a box that defines an element type, it makes that palette entry create elements of the
// type.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Both ends of one kind, or ends not yet tied to what they define, link nothing.
T7_EXPORT void T7_Func_diagramType_create_connector(t7::T7_Var_2& line);
T7_EXPORT void T7_Func_nd();

}  // extern "C"
