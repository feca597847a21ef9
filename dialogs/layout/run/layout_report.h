#pragma once
// The places that a layout run reports, one per working node with a control.
#include <vector>

#include "formara/component_tree.h"
#include "tree/working_tree.h"

namespace formara::layout {

// Every node with a control in pre-order (a node before its children, children in list
// order), positioned in its parent control's client area. Throws LayoutFailure when a solved
// value cannot be a pixel value; then nothing may be reported.
std::vector<ComponentTreeNodeLayout> collectLayouts(WorkingNode& root, const std::vector<double>& x);

}  // namespace formara::layout
