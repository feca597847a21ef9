#pragma once
// The sample element on which the Define Views dialog's styles are edited: a box, line or port
// of the element type chosen in "classes" on the current diagram, styled as the edit needs, made
// the active symbol with the style dialog opened on it, and removed again after the dialog. The
// removal is tied to the sample and the boxes it brought, never to whatever is active by then.
#include <cstdint>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// 0: the compartments show the styles of the view chosen in "allViews"; any other value: the
// sample shows a copy of the element style of the stereotype value chosen in "styles". Nothing
// is made unless every choice and everything the sample needs is there.
T7_EXPORT void T7_Func_changeStyle(int32_t x);

}  // extern "C"
