#pragma once
// "Stereotype Properties": the name and tagged values of a stereotype of a box type. Opened on
// a stereotype box it shows that stereotype; on any other box it starts empty, for a new
// stereotype of the box's type. OK creates or renames; Cancel only closes.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The double click of a stereotype box, which hands it the clicked element as it does every
// double-click procedure; works on the active element, which that is.
T7_EXPORT void T7_Func_stereotype_BoxProperties(t7::T7_Var_2& element);

}  // extern "C"
