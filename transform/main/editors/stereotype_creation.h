#pragma once
// OK of "Stereotype Properties": on an ordinary box a new stereotype of the box's type, with a
// style copied from the box's look, a stereotype box and the line to it; on a stereotype box
// its stereotype and style renamed. The tagged values are stored in one text, split by commas.
#include "t7/export.h"

extern "C" {

// Refuses, with the dialog left open, a name left empty, a tagged value holding a comma, and
// a creation that the tool definition could not complete; nothing is changed then.
T7_EXPORT void T7_Func_new_StereoType();

}  // extern "C"
