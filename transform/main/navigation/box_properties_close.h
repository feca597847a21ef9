#pragma once
// The closing of the element-type property dialog as the tool definition's diagrams see it.
#include "t7/export.h"

extern "C" {

// Queues the closing of the dialog's form and a refresh of the current diagram; an active
// element that stands for no element type yet is deleted. Without a form nothing happens.
T7_EXPORT void T7_Func_close_BoxProperties();

}  // extern "C"
