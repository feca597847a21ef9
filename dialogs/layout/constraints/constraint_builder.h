#pragma once
// Turns the working tree into the solver variables and constraints of one layout pass, and
// records in every working node the variables of its box and of its origin.
#include <cstdint>

#include "constraints/constraint_set.h"
#include "tree/working_tree.h"

namespace formara::layout {

// The pull that keeps a node's children toward its edges; deeper nodes pull less, so that
// outer boxes settle first.
double attractionWeight(int32_t depth);
inline constexpr double kPreferredSizeWeight = 5600.0;
inline constexpr double kNoPreferenceWeight = 0.0001;

// The kind a node is built as: a scroll box without a control is a plain box.
int32_t effectiveKind(const WorkingNode& node);

// Variables 0 and 1 are the root cell's left and right, 2 and 3 its top and bottom. A width
// or height of -1 leaves the root's size free.
void buildConstraints(ComponentTreeConstraints& constraints, WorkingNode& root, int32_t width, int32_t height);

}  // namespace formara::layout
