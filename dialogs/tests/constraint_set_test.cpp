// The constraint set of one layout pass.
#include <gtest/gtest.h>

#include "constraints/constraint_set.h"

namespace formara::layout {
namespace {

// Checks how ComponentTreeConstraints numbers its variables and what happens when one pair of
// variables receives several constraints. Absolute and relative elements merge: limits tighten and
// preferred values are averaged. Gaps, attractions and requested sizes are overwritten by the
// latest call, while orderings collect distinct pairs.
TEST(ConstraintSet, VariablesAreNumberedInOrderOfAllocation) {
  ComponentTreeConstraints set;
  EXPECT_EQ(set.allocate(2), 0);
  EXPECT_EQ(set.newVariable(), 2);
  EXPECT_EQ(set.allocate(0), 3);
  EXPECT_EQ(set.allocate(3), 3);
  EXPECT_EQ(set.variableCount, 6);
}

TEST(ConstraintSet, AbsoluteElementsCombineTheirLimits) {
  ComponentTreeConstraints set;
  set.addAbsolute(0, 1, 10, 20, 300, 5600.0, 0.2, 3.0);
  // The tighter limit wins whichever call brought it: minimum 15 from this call, shrink factor 0.2
  // from the first. The weight follows the latest call instead.
  set.addAbsolute(0, 1, 15, 21, 200, 0.0001, 0.1, 4.0);
  const AbsoluteConstraintElement& e = set.absoluteElements[0][1];
  EXPECT_EQ(e.minimum, 15);
  EXPECT_EQ(e.maximum, 200);
  EXPECT_EQ(e.minimumShrinkFactor, 0.2);
  EXPECT_EQ(e.maximumGrowFactor, 3.0);
  EXPECT_EQ(e.preferredCount, 2);
  EXPECT_EQ(e.preferredAverage(), 21);  // 20.5 rounded half up
  EXPECT_EQ(e.preferredWeight, 0.0001);
}

TEST(ConstraintSet, PreferredSamplesBelowTheMinimumOrNegative) {
  ComponentTreeConstraints set;
  // The preferred value 5 lies below the minimum 10, so it is not taken as a sample.
  set.addAbsolute(0, 1, 10, 5, 9999, 5600.0, 0.0, 9999.0);
  EXPECT_FALSE(set.absoluteElements[0][1].hasPreferred());
  AbsoluteConstraintElement e;
  e.addPreferred(10, 1.0);
  e.addPreferred(11, 2.0);
  EXPECT_EQ(e.preferredAverage(), 11);
  // A negative sample discards the earlier ones, 10 and 11, yet its weight still replaces theirs.
  e.addPreferred(-1, 3.0);
  EXPECT_FALSE(e.hasPreferred());
  EXPECT_EQ(e.preferredAverage(), 0);
  EXPECT_EQ(e.preferredWeight, 3.0);
}

TEST(ConstraintSet, RelativeElementsAverageWithoutRounding) {
  ComponentTreeConstraints set;
  set.addRelative(-2, 0, 1, 0.5, 10.0, 50.0);
  set.addRelative(-2, 0, 1, 0.25, 11.0, 40.0);
  set.addRelative(-2, 0, 1, 0.0, -1.0, 9999.0);  // below the minimum: no sample
  const RelativeConstraintElement& e = set.relativeElements[-2][0][1];
  EXPECT_EQ(e.minimum, 0.5);
  EXPECT_EQ(e.maximum, 40.0);
  EXPECT_EQ(e.preferredAverage(), 10.5);
  RelativeConstraintElement cleared = e;
  cleared.addPreferred(-1.0);
  EXPECT_EQ(cleared.preferredAverage(), 0.0);
}

TEST(ConstraintSet, EveryDistinctOrderingOfAVariableIsKept) {
  ComponentTreeConstraints set;
  set.addOrdering(5, 9);
  set.addOrdering(6, 12);
  set.addOrdering(5, 12);
  // A repeated pair adds nothing. The pairs come out sorted by first variable, and those of
  // variable 5 in the order they were added.
  set.addOrdering(5, 9);
  using Orderings = std::vector<std::pair<const int32_t, int32_t>>;
  EXPECT_EQ(Orderings(set.orderings.begin(), set.orderings.end()), (Orderings{{5, 9}, {5, 12}, {6, 12}}));
}

TEST(ConstraintSet, GapsAndAttractionsAreReplaced) {
  ComponentTreeConstraints set;
  set.setExactGap(3, 4, 2);
  // Exact and ordinary gaps are kept apart, so the 6 leaves the exact 2 standing.
  set.setGap(3, 4, 6);
  EXPECT_EQ(set.gaps[3][4], 6);
  EXPECT_EQ(set.exactGaps[3][4], 2);
  set.setAttraction(1, 2, 10.0);
  set.setAttraction(1, 2, 1.0);
  EXPECT_EQ(set.attractions[1][2], 1.0);
  set.setRequestedSize(0, 1, 100);
  set.setRequestedSize(0, 1, -1);
  EXPECT_EQ(set.requestedSizes[0][1], -1);
  set.addCentring(1, 2, 3, 4);
  ASSERT_EQ(set.centrings.size(), 1u);
  EXPECT_EQ(set.centrings[0].d, 4);
}

}  // namespace
}  // namespace formara::layout
