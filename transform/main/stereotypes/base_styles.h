#pragma once
// The look of a stereotype element's base: the element takes the style of its base element
// type, its "Example text" a copy of the style of its base compartment type, or, without a base,
// the style of their own types. clearFields serves a changed base; it is reached by name with
// the caller's cursor.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The compartment is the element stereotype's "Base type" field.
T7_EXPORT void T7_Func_setBaseElemStyle(t7::T7_Var_2 compartment);
// The compartment is a field of a compartment stereotype.
T7_EXPORT void T7_Func_setBaseCompartStyle(t7::T7_Var_2 compartment);
// Empties every other top-level field but "Example text", then gives the base's look. A
// sub-field moves the cursor to its parent field.
T7_EXPORT void T7_Func_clearFields(t7::T7_Var_2& compartment);

}  // extern "C"
