#pragma once
// The "Close" button of the editor forms.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Closes the form holding the current dialog event's source; without an event, the first form.
// The event stays for the dialog engine.
T7_EXPORT void T7_Func_close_form();

}  // extern "C"
