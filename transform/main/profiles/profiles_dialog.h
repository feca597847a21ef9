#pragma once
// The modal "Profiles" dialog: the tool's base types (element types and their compartment
// types that may carry stereotypes) in the list "baseTypes", the stereotypes of the chosen one
// in the list "stereotypes", and the buttons that delete a stereotype and import a profile.
// A base type's line is its stereotype base name, a compartment type's the element type's and
// its own joined by ":".
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Run by name from tool data; builds a new dialog at every call.
T7_EXPORT void T7_Func_profiles();
// Element types first, each name once, then compartment types of an element type.
T7_EXPORT void T7_Func_fillWithBaseTypes(t7::T7_Var_2 lb);
// True when no line of the list reads the text.
T7_EXPORT bool T7_Func_notYetAdded(t7::T7_Var_2 lb, std::string s);

}  // extern "C"
