#pragma once
// Set-up procedures a tool designer runs by name to put the view and project-diagram buttons on
// the tool bars of a tool definition. None checks whether its buttons are there already.
#include "t7/export.h"

extern "C" {

// A new tool bar of the project diagram type with "Define Views and Styles" and "Change View".
T7_EXPORT void T7_Func_addToolbar();
// "Define Views and Styles" and "Restore Diagrams" on the project diagram type's first tool bar.
T7_EXPORT void T7_Func_addTools();
// The first button of "AssessmentDgrType"'s first tool bar is renamed "Change View"; it keeps
// the procedure it runs.
T7_EXPORT void T7_Func_changeToolbar();

}  // extern "C"
