#pragma once
// What the element-type dialog's handlers find each time they run: the control that raised the
// current event and the type that the tree's selected node shows.
#include "t7/var.h"

namespace t7main {

// The component that raised the current dialog event; false when there is none.
bool currentEventSource(t7::T7_Var_2& source);
// The type that the tree's selected node shows; false without selection or type.
bool selectedNodeType(const t7::T7_Var_2& tree, t7::T7_Var_2& type);

}  // namespace t7main
