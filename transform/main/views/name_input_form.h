#pragma once
// The small modal form in which the user names a view or a style: a labelled field, OK and
// Cancel. OK runs the procedure given, which reads the field "if1"; both buttons close and
// delete the form, which takes its components with it.
#include <string>

#include "t7/export.h"

extern "C" {

// lbl is the word of the captions ("New <lbl>", "<lbl> name:").
T7_EXPORT void T7_Func_openNewViewWindow(std::string procOnOK, std::string lbl);
T7_EXPORT void T7_Func_makeNewView();

}  // extern "C"
