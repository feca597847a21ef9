#pragma once
// A seed of a tool-defined diagram type on the project diagram gets its own diagram, whose
// caption follows the seed's name. The seed node type that create_diagramType makes names these
// procedures, and the library runs them by name.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Nothing when the element's type leads to no diagram type.
T7_EXPORT void T7_Func_create_test_dgr(t7::T7_Var_2& element);
// Run for the seed's "Name" compartment: the compartment's element's diagram takes the name as
// its caption; nothing for an element without diagram.
T7_EXPORT void T7_Func_update_diagram_caption(t7::T7_Var_2& compartment);

}  // extern "C"
