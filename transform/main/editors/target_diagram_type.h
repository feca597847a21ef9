#pragma once
// The diagram type that the editors of pop-up menus, tool bar and diagram style change: the one
// the current diagram stands for (its target type), on the specification diagram the project
// diagram's type. The current diagram's own type is never taken.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A message and a null cursor when there is no current diagram or it has no target type.
T7_EXPORT t7::T7_Var_2 T7_Func_get_current_target_graphDiagramType();

}  // extern "C"
