#pragma once
// Styles confirmed in the style dialog become the element or compartment style of a stereotype
// value (a ChoiceItem), and the types the stereotype applies to collect them.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Save the edited styles, then link them by the deferred procedure of the same kind.
T7_EXPORT void T7_Func_setElementStereotypeStyle(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_setCompartmentStereotypeStyle(t7::T7_Var_2 element);
// Deferred: read the stereotype element's fields from the active element.
T7_EXPORT void T7_Func_addElemStyleByChoiceItem();
T7_EXPORT void T7_Func_addCompartStyleByChoiceItem();
// As addElemStyleByChoiceItem, for the first element type with the base name only.
T7_EXPORT void T7_Func_addElemStyleByChoiceItem1();
// The sample element's style becomes the style of the value selected in the "styles" list.
T7_EXPORT void T7_Func_makeElemStyle(t7::T7_Var_2 element);

}  // extern "C"
