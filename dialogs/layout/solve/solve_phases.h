#pragma once
// The four solve phases of one layout pass: minimum sizes, preferred sizes, the requested size
// of the dialog, and placement.
#include <optional>
#include <vector>

#include "constraints/constraint_set.h"

namespace formara::layout {

// Updates of the constraint set between phases; each answers whether a minimum rose.
bool applyRelativeMinimums(ComponentTreeConstraints& constraints);
bool applySolvedMinimums(ComponentTreeConstraints& constraints, const std::vector<double>& x);
void applyShrinkAndGrowLimits(ComponentTreeConstraints& constraints, const std::vector<double>& x);

// Answers variableCount + 1 values (the last, the reference, is 0), or nothing when a phase
// finds no solution; each failing phase writes a line to the debug log. The set's size
// elements carry what the earlier phases settled.
std::optional<std::vector<double>> solveLayout(ComponentTreeConstraints& constraints);

}  // namespace formara::layout
