#pragma once
// The console: a modal dialog in which a tool builder types path expressions and sees what
// each line reaches from the active element of the current diagram.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Builds the dialog and queues its showing and then its deletion.
T7_EXPORT void T7_Func_display_console();
T7_EXPORT t7::T7_Var_2 T7_Func_generate_console();
// The Evaluate button's Click handler: one message box per line of the form's text area.
T7_EXPORT void T7_Func_eval_console_input();

}  // extern "C"
