#pragma once
// After each pass's solution: arranges the children of flowing scroll boxes in flow order by
// pixel offsets, records the content size a scroll box scrolls over, moves children inside
// their parents' borders, and decides whether the pass is repeated because a scroll box now
// needs room for a scroll bar.
#include <vector>

#include "tree/working_tree.h"

namespace formara::layout {

// Answers true when neither the node nor any node below asks for a recalculation. A scroll
// box asks at most once per run: it is then `wrapped` and reserves room for its scroll bar.
// Throws LayoutFailure when a solved size cannot be a pixel size.
bool checkRecalculation(WorkingNode& node, const std::vector<double>& x);

}  // namespace formara::layout
