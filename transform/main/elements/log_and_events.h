#pragma once
// The transformation log "t7_log" and the small event utilities.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Appends a line while the logging switch is on.
T7_EXPORT void T7_Func_log(std::string text);
// Deletes the first event object, if any.
T7_EXPORT void T7_Func_delete_event();
T7_EXPORT void T7_Func_display_event(t7::T7_Var_2 event);

}  // extern "C"
