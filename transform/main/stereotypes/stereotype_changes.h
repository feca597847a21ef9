#pragma once
// A changed stereotype element becomes a stereotype the tool offers: a ChoiceItem of its name
// in the stereotype compartment type of every base type its base fields name, never renamed or
// removed here, then the element shows the stereotype's look. The compartment is the element's
// name field; updateStereotype is reached by name with the caller's cursor.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_updateStereotype(t7::T7_Var_2& compartment);
T7_EXPORT void T7_Func_updateCompStereotype(t7::T7_Var_2 compartment);

}  // extern "C"
