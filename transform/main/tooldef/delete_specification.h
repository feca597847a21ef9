#pragma once
// Deleting a "diagramType" box of the specification diagram takes its diagram type apart with
// every diagram and seed of it; deleting a seed takes its diagram. Each runs in two steps: the
// first queues the closing of the windows concerned and the second step, which the chain walk
// runs once they are closed, with the element carried on its command.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Named by tool data as the element types' own deletion, and run by name with the element.
T7_EXPORT void T7_Func_delete_specification_diagram_element(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_delete_seed(t7::T7_Var_2& element);
// The second steps, run through their ExecTransfCmd.
T7_EXPORT void T7_Func_delete_diagrams();
T7_EXPORT void T7_Func_delete_seed_diagram();

}  // extern "C"
