#pragma once
// The handlers of the "Profiles" dialog, called by name by the dialog engine while it is open,
// and the functions that find the stereotype compartment type of the chosen base type from its
// line's text.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The stereotypes of the chosen base type, none chosen.
T7_EXPORT void T7_Func_baseTypesClick();
T7_EXPORT void T7_Func_deleteStereotype();
// The base type is no longer chosen; the stereotypes listed stay until another is chosen.
T7_EXPORT void T7_Func_importProfileAndRefresh();
// Its button is never shown.
T7_EXPORT void T7_Func_viewStyle();
T7_EXPORT t7::T7_Var_2 T7_Func_getSelectedBaseTypeCompartmentType();
// The text before its first ":", all of it without one.
T7_EXPORT std::string T7_Func_extractElemTypeName(std::string s);
// The text after its first ":", empty without one.
T7_EXPORT std::string T7_Func_extractCompartTypeName(std::string s);

}  // extern "C"
