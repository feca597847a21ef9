// The quadratic problem of a constraint set and its four solve phases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "layout_test_trees.h"
#include "solve/quadratic_layout.h"
#include "solve/solve_phases.h"
#include "tree/pixels.h"

namespace formara::layout {
namespace {

struct RoundCase {
  double value;
  int32_t rounded;
};

class PixelRounding : public ::testing::TestWithParam<RoundCase> {};

// Adding one half and cutting off differs from std::round below zero: -0.6 + 0.5 = -0.1 gives 0,
// and -2.5 + 0.5 gives -2, where std::round gives -1 and -3.
TEST_P(PixelRounding, HalfIsAddedAndTruncatedTowardZero) {
  EXPECT_EQ(roundedPixels(GetParam().value), GetParam().rounded) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, PixelRounding,
                         ::testing::Values(RoundCase{10.4, 10}, RoundCase{10.5, 11}, RoundCase{-0.4, 0},
                                           RoundCase{-0.6, 0}, RoundCase{-1.6, -1}, RoundCase{-2.5, -2}));

TEST(PixelRounding, ValuesThatAreNoPixelsFail) {
  // Converting a double outside the range of int32_t is undefined, so such values must be refused
  // before the cast. The range ends near 2.1e9, which is why 3e9 fails. NaN needs care because
  // every ordered comparison with it is false.
  for (double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 3e9, -3e9}) {
    EXPECT_THROW(roundedPixels(value), LayoutFailure) << value;
  }
}

// One dimension x[1] - x[0] with the given limits.
ComponentTreeConstraints oneBox(int32_t minimum, int32_t preferred, int32_t maximum) {
  ComponentTreeConstraints set;
  set.allocate(2);
  // The last two arguments are the shrink and grow factors. At 0.0 and 9999.0 they leave the three
  // limits in charge of the result.
  set.addAbsolute(0, 1, minimum, preferred, maximum, 5600.0, 0.0, 9999.0);
  return set;
}

double size(const std::vector<double>& x) { return x[1] - x[0]; }

struct RelativeMember {
  int32_t minimum;
  double relativeMinimum, relativePreferred;
};

// Boxes (0, 1) and (2, 3) in one relative group.
ComponentTreeConstraints relativePair(RelativeMember a, RelativeMember b) {
  ComponentTreeConstraints set;
  set.allocate(4);
  // Neither box has a preferred size and nothing ties their positions together. Only the shared
  // group number relates their sizes; a test that needs them side by side adds a gap itself.
  set.addAbsolute(0, 1, a.minimum, -1, 9999, 5600.0, 0.0, 9999.0);
  set.addAbsolute(2, 3, b.minimum, -1, 9999, 5600.0, 0.0, 9999.0);
  set.addRelative(-2, 0, 1, a.relativeMinimum, a.relativePreferred, 9999.0);
  set.addRelative(-2, 2, 3, b.relativeMinimum, b.relativePreferred, 9999.0);
  return set;
}

TEST(SolvePhases, ABoxSettlesAtItsPreferredSize) {
  ComponentTreeConstraints set = oneBox(10, 40, 9999);
  auto x = solveLayout(set);
  ASSERT_TRUE(x);
  // The solution has one entry more than the set has positions, and that last entry is 0. The
  // vectors written by hand in the tests below follow the same shape.
  EXPECT_EQ(x->size(), 3u);
  EXPECT_EQ(x->back(), 0.0);
  EXPECT_NEAR(size(*x), 40, 0.5);
}

TEST(SolvePhases, AMaximumBelowTheMinimumYields) {
  ComponentTreeConstraints set = oneBox(50, 50, 20);
  auto x = solveLayout(set);
  ASSERT_TRUE(x);
  // When the limits contradict each other, the minimum of 50 wins over the maximum of 20 and the
  // solve still succeeds.
  EXPECT_NEAR(size(*x), 50, 0.5);
}

TEST(SolvePhases, ARequestedSizeBelowTheMinimumIsRaisedToIt) {
  ComponentTreeConstraints set = oneBox(100, -1, 9999);
  set.setRequestedSize(0, 1, 50);
  auto x = solveLayout(set);
  ASSERT_TRUE(x);
  EXPECT_NEAR(size(*x), 100, 0.5);
}

TEST(SolvePhases, TheFirstPhaseFailureIsLogged) {
  ComponentTreeConstraints set = oneBox(20000000, -1, 9999);  // beyond the largest size of a control
  EXPECT_FALSE(solveLayout(set));
  // The whole log is compared, so a line from another phase or an earlier run would fail the test.
  EXPECT_EQ(testing::debugLog(), std::vector<std::string>{"1(a) NULL solution"});
}

TEST(SolvePhases, ALimitBeyondPixelsFailsTheSecondPhase) {
  ComponentTreeConstraints set;
  set.allocate(2);
  // The shrink factor of 1e300 is multiplied by the size found in the first phase, and the product
  // fits no pixel value. The failure appears as an empty result and a log line, not as an
  // exception that reaches the caller.
  set.addAbsolute(0, 1, 0, 10, 9999, 5600.0, 1e300, 9999.0);
  EXPECT_FALSE(solveLayout(set));
  EXPECT_EQ(testing::debugLog(), std::vector<std::string>{"2 NULL solution"});
}

// A dialog's phases are solved again and again; what one solve left behind never answers for
// another problem, only for the same one.
TEST(SolvePhases, EverySolveAnswersItsOwnSet) {
  struct Case {
    int32_t minimum, preferred, maximum;
    double size;
  };
  // Repeated cases alternate with cases that change one or two numbers. A minimum of 50 lifts the
  // preferred 40, a maximum of 30 cuts the preferred 60, and the first problem must then give 40
  // again.
  const Case cases[] = {{10, 40, 9999, 40}, {10, 40, 9999, 40}, {10, 60, 9999, 60}, {50, 40, 9999, 50},
                        {10, 60, 30, 30},   {10, 40, 9999, 40}, {10, 40, 9999, 40}};
  for (const Case& c : cases) {
    ComponentTreeConstraints set = oneBox(c.minimum, c.preferred, c.maximum);
    auto x = solveLayout(set);
    ASSERT_TRUE(x);
    EXPECT_NEAR(size(*x), c.size, 0.5) << c.minimum << " " << c.preferred << " " << c.maximum;
  }
}

TEST(SolvePhases, TheSameSetSolvedAgainGivesTheSameSolution) {
  ComponentTreeConstraints first = relativePair({0, 0.0, 1.0}, {0, 0.0, 2.0});
  first.setExactGap(1, 2, 0);
  // The copy is taken before either set is solved, so both solves start from equal input. The
  // unrelated set solved in between means the second answer cannot simply be the latest one, and
  // the results must be equal to the last bit.
  ComponentTreeConstraints second = first;
  first.setRequestedSize(0, 3, 300);
  second.setRequestedSize(0, 3, 300);
  const auto a = solveLayout(first);
  ComponentTreeConstraints other = oneBox(10, 40, 9999);
  ASSERT_TRUE(solveLayout(other));
  const auto b = solveLayout(second);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *b);
  EXPECT_NEAR(b->at(3) - b->at(2), 200, 1);
}

TEST(SolvePhases, RelativeMembersKeepTheirRatio) {
  ComponentTreeConstraints set = relativePair({0, 0.0, 1.0}, {0, 0.0, 2.0});
  // The gap of 0 puts the second box directly after the first, so their sizes add up to the
  // requested 300. The ratio 1 : 2 then gives 100 and 200.
  set.setExactGap(1, 2, 0);
  set.setRequestedSize(0, 3, 300);
  auto x = solveLayout(set);
  ASSERT_TRUE(x);
  EXPECT_NEAR(x->at(1) - x->at(0), 100, 1);
  EXPECT_NEAR(x->at(3) - x->at(2), 200, 1);
}

TEST(QuadraticLayout, MembersBelowTheThresholdGetNoRatio) {
  ComponentTreeConstraints set;
  set.allocate(6);
  set.addRelative(-2, 0, 1, 0.0, 1.0, 9999.0);
  // This member prefers 0, so it is passed over and the ratio links its neighbours directly.
  // Positions 2 and 3 stay out of the problem, as the last check shows.
  set.addRelative(-2, 2, 3, 0.0, 0.0, 9999.0);
  set.addRelative(-2, 4, 5, 0.0, 2.0, 9999.0);
  set.addRelative(-4, 0, 1, 0.0, 0.0, 9999.0);  // a group without a usable member
  ComponentTreeQuadraticSolverInput input(set);
  input.addRelativeRatios();
  ASSERT_EQ(input.crossTerms.size(), 6u);  // one ratio: two squares and four products
  // weight x ((2 x d1 - 1 x d2) / 3)^2 between (0, 1) and (4, 5)
  EXPECT_DOUBLE_EQ(input.quadratic[1], 4.0 / 9);
  EXPECT_DOUBLE_EQ(input.quadratic[5], 1.0 / 9);
  EXPECT_EQ(input.quadratic[2], 0.0);
}

// The bounds of a problem may only total so much: a set of many boxes shares it out.
TEST(QuadraticLayout, TheLargestExtentSharesTheSolversRoom) {
  // With 10 boxes the full 16777215 fits, since 11 times that is about 1.8e8. With 1000 boxes the
  // room allows at most (1e10 - 10000) / 1001 = 9990000, and with 100000 boxes about 99989, which
  // still has to reach 9999.
  for (const int32_t boxes : {10, 1000, 100000}) {
    SCOPED_TRACE(boxes);
    ComponentTreeConstraints set;
    set.allocate(2 * boxes);
    for (int32_t b = 0; b < boxes; ++b) set.addAbsolute(2 * b, 2 * b + 1, 10, -1, 9999, 5600.0, 0.0, 9999.0);
    const double largest = largestExtent(set);
    EXPECT_LE(largest * (boxes + 1) + 10.0 * boxes, 1e10);
    EXPECT_GE(largest, boxes == 10 ? 16777215.0 : 9999.0);
    EXPECT_LE(largest, 16777215.0);
  }
}

TEST(QuadraticLayout, SpringsAndBounds) {
  ComponentTreeConstraints set = oneBox(10, 30, 50);
  set.setGap(0, 1, 4);
  ComponentTreeQuadraticSolverInput input(set);
  input.addBounds();
  ASSERT_EQ(input.inequalities.size(), 4u);
  EXPECT_EQ(input.inequalities[1].first, 1);
  // A maximum is stored with its sign turned: a size of at most 50 reads as x[0] - x[1] being at
  // least -50.
  EXPECT_EQ(input.inequalities[1].coefficient, -50.0);
  // Without a maximum a box may grow to the largest size of a control; the solver holds that
  // much for so small a set.
  EXPECT_EQ(input.inequalities[1].hardBound, -16777215.0);
  EXPECT_EQ(largestExtent(set), 16777215.0);
  EXPECT_EQ(input.inequalities[3].coefficient, -4.0);
  // The spring stands for 2 x (d - 30)^2 with d = x[1] - x[0]. Its linear part is -2 x 2 x 30 x d
  // = -120d, hence -120 at x[1] and +120 at x[0].
  input.addSpring(0, 1, 30, 2.0);
  EXPECT_EQ(input.linear[0], 120.0);
  EXPECT_EQ(input.linear[1], -120.0);
}

TEST(SolveUpdates, RelativeMinimumsScaleByTheLargestUnit) {
  ComponentTreeConstraints set = relativePair({40, 1.0, 0.0}, {30, 2.0, 0.0});
  // One unit is worth 40 / 1 = 40 in the first box and 30 / 2 = 15 in the second. The larger value
  // applies to both, so the minimums become 40 and 80. The second call returns false because
  // nothing is left to raise.
  EXPECT_TRUE(applyRelativeMinimums(set));
  EXPECT_EQ(set.absoluteElements[0][1].minimum, 40);
  EXPECT_EQ(set.absoluteElements[2][3].minimum, 80);
  EXPECT_FALSE(applyRelativeMinimums(set));
}

TEST(SolveUpdates, ShrinkAndGrowFactorsLimitByTheNaturalSize) {
  ComponentTreeConstraints set;
  set.allocate(2);
  set.addAbsolute(0, 1, 30, -1, 9999, 5600.0, 0.5, 2.0);
  // The natural size is 101. The minimum rises from 30 to 0.5 x 101 = 50.5, kept as 50, and the
  // maximum drops from 9999 to 2 x 101 = 202.
  applyShrinkAndGrowLimits(set, {0.0, 101.0, 0.0});
  EXPECT_EQ(set.absoluteElements[0][1].minimum, 50);
  EXPECT_EQ(set.absoluteElements[0][1].maximum, 202);
}

TEST(SolveUpdates, SolvedMinimumsRiseOnly) {
  ComponentTreeConstraints set = oneBox(30, -1, 9999);
  // A solved size of 20 is below the minimum of 30 and changes nothing, which the result reports
  // as false. A size of 40.5 raises it to 41, and NaN has to throw instead of becoming a minimum.
  EXPECT_FALSE(applySolvedMinimums(set, {0.0, 20.0, 0.0}));
  EXPECT_TRUE(applySolvedMinimums(set, {0.0, 40.5, 0.0}));
  EXPECT_EQ(set.absoluteElements[0][1].minimum, 41);
  EXPECT_THROW(applySolvedMinimums(set, {0.0, std::nan(""), 0.0}), LayoutFailure);
}

}  // namespace
}  // namespace formara::layout
