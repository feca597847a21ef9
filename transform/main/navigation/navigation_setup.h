#pragma once
// Set-up procedures a tool designer runs by name to equip a project's tool definition for
// navigation between diagrams. None checks whether its change is there already.
#include "t7/export.h"

extern "C" {

// The line type "navigate" between "assessmentDgrStub" seeds, with its style and palette line,
// on the project diagram type; nothing without that type, its palette or the stub type.
T7_EXPORT void T7_Func_addLinesBetweenDiagrams();
// Gives the project diagram type the first line type "navigate" of the repository.
T7_EXPORT void T7_Func_repairNavigationLine();
// Every element type "State" or "Action" navigates to diagrams of "AssessmentDgrType".
T7_EXPORT void T7_Func_addNavigation();

}  // extern "C"
