#pragma once
// The figures of a profile diagram, where a tool's stereotypes are drawn: the style dialog
// opened for the style of the stereotype that the active figure stands for, the second box and
// the line of a new edge stereotype, and the deletion of a figure or of the diagram a figure
// opens. Named by tool data; those without argument act on the active element.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The figure gets a style of its own first, which the dialog's OK gives the stereotype.
T7_EXPORT void T7_Func_setElemStyle();
// The OK gives the style of the figure's "Example text" to the compartment stereotype.
T7_EXPORT void T7_Func_setCompartStyle();
// The first element type of the diagram's type with that id.
T7_EXPORT t7::T7_Var_2 T7_Func_getElemTypeById(t7::T7_Var_2 gd, std::string s);
// Runs once per dispatch of an event, however often the new boxes call it.
T7_EXPORT void T7_Func_makeEdgeStereotype(t7::T7_Var_2 startNode);
T7_EXPORT void T7_Func_deleteDiagram();
T7_EXPORT void T7_Func_deleteElement();

}  // extern "C"
