#pragma once
// The look a stereotype gives its stereotype element: the element takes the style of the
// stereotype's ChoiceItem, a compartment stereotype's "Example text" the ChoiceItem's
// compartment style; without a matching base, the base's look. The compartment is the
// element's name field.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_setElemStereotypeStyle(t7::T7_Var_2 compartment);
// Queues one SaveStylesCmd for the element's diagram, whatever changed.
T7_EXPORT void T7_Func_setCompartStereotypeStyle(t7::T7_Var_2 compartment);

}  // extern "C"
