#pragma once
// The small modal form in which the user names a view or a style: a labelled field, OK and
// Cancel. OK runs the procedure given, which reads the field "if1" and closes the form when it
// takes the name; Cancel closes and deletes the form, which takes its components with it.
#include <string>

#include "t7/export.h"

namespace t7main {

// Queues the closing and deletion of the name-input form, when one is there.
void closeNameInputForm();

}  // namespace t7main

extern "C" {

// lbl is the word of the captions ("New <lbl>", "<lbl> name:").
T7_EXPORT void T7_Func_openNewViewWindow(std::string procOnOK, std::string lbl);
T7_EXPORT void T7_Func_makeNewView();

}  // extern "C"
