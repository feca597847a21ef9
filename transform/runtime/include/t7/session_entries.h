#pragma once
// The head library calls these around an entry it calls in this library outside the main
// entry (a dialog handler, a pop-up item), so that the entry runs in a fresh runtime session.
#include "t7/export.h"

extern "C" {

T7_EXPORT void T7_StartSession();
T7_EXPORT void T7_EndSession();

}  // extern "C"
