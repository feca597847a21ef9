/*
 * Tests the quadratic solver from its input type down to the reduction of equalities. The tests
 * fill a QuadraticOptimizationInput with objective terms, hard and preferred separations and
 * equalities, run solveQuadratic and compare the result with optima worked out by hand. The solve
 * also changes its input: it lowers preferred bounds that cannot be reached and stores a start
 * point, and some tests read those instead of the returned positions. Inputs that cannot be solved
 * are expected to raise a SolverError with a fixed message.
 */
#include "funcmin/quadratic_optimization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "funcmin/solver_error.h"
#include "quadratic/equality_classes.h"

namespace {

using funcmin::CombinedTerm;
using funcmin::ExtendedQuadraticOptimizationInput;
using funcmin::QuadraticOptimizationInput;
using funcmin::SolverError;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Returns the text of the SolverError; other exceptions pass through and fail the test. The input
// is taken by reference because the solve modifies it.
std::string failureOf(QuadraticOptimizationInput& input) {
  try {
    funcmin::solveQuadratic(input);
  } catch (const SolverError& e) {
    return e.what();
  }
  return "";
}

TEST(QuadraticOptimizationInput, TermOperationsFillTheObjective) {
  QuadraticOptimizationInput input(3);
  input.addSquaredDifference(0, 2, 1.5);
  // Adds 4 (x2 - x1), which is why linear[1] drops to -4 and linear[2] rises to 4.
  input.addLinearDifference(1, 2, 4);
  input.addLinear(0, 0.5);
  input.addCrossTerm(1, 0, 7);
  EXPECT_EQ(input.quadratic, (std::vector<double>{1.5, 0, 1.5}));
  EXPECT_EQ(input.linear, (std::vector<double>{0.5, -4, 4}));
  ASSERT_EQ(input.crossTerms.size(), 2u);
  EXPECT_EQ(input.crossTerms[0].coefficient, -3);
  EXPECT_EQ(input.crossTerms[1].first, 1);
  EXPECT_EQ(input.crossTerms[1].hardBound, -12345678.0);
}

TEST(QuadraticOptimizationInput, InequalitiesAndEqualitiesKeepTheirBounds) {
  QuadraticOptimizationInput input(2);
  input.addInequality(0, 1, 10, -9999);
  input.addHardInequality(1, 0, 3);
  input.addEquality(0, 1, 5);
  EXPECT_EQ(input.inequalities[0].coefficient, 10);
  EXPECT_EQ(input.inequalities[0].hardBound, -9999);
  // A hard inequality stores its bound as both the preferred and the hard value, so there is no
  // room to lower it.
  EXPECT_EQ(input.inequalities[1].coefficient, 3);
  EXPECT_EQ(input.inequalities[1].hardBound, 3);
  EXPECT_EQ(input.equalities[0].coefficient, 5);
  EXPECT_FALSE(input.startGiven);
  EXPECT_EQ(input.tolerance, 0.1);
}

// Objective of a box 0..1 anchored at 0 and pulled towards width 50 with weight 1 and towards
// width 40 with weight 3: x0^2 + (w - 50)^2 + 3 (w - 40)^2 up to a constant, w = x1 - x0.
QuadraticOptimizationInput twoSprings(double minimumWidth) {
  QuadraticOptimizationInput input(2);
  for (auto [length, weight] : {std::pair{50.0, 1.0}, {40.0, 3.0}}) {
    input.addSquaredDifference(1, 0, weight);
    // weight (w - length)^2 has the linear part -2 length weight w. The two springs give -100 w
    // and -240 w, so with 4 w^2 from the squares the best width is 340 / 8 = 42.5.
    input.addLinearDifference(0, 1, -2 * length * weight);
  }
  // Without this anchor the objective would depend on the width alone, and both positions could
  // shift together freely.
  input.quadratic[0] += 1;
  input.addHardInequality(0, 1, minimumWidth);
  return input;
}

double twoSpringsObjective(double x0, double x1) {
  const double w = x1 - x0;
  return x0 * x0 + (w - 50) * (w - 50) + 3 * (w - 40) * (w - 40);
}

TEST(SolveQuadratic, SpringsReachTheirOptimumWithinTheTolerance) {
  struct Case {
    double minimumWidth;
    double tolerance;
    double optimalWidth;
  };
  // A minimum of 30 leaves the free optimum of 42.5 in place, while 45 lies above it and becomes
  // the optimal width itself.
  for (const Case& c : {Case{30, 0.001, 42.5}, Case{30, 0.1, 42.5}, Case{45, 0.1, 45}}) {
    QuadraticOptimizationInput input = twoSprings(c.minimumWidth);
    input.tolerance = c.tolerance;
    const std::vector<double> x = funcmin::solveQuadratic(input);
    const double optimum = twoSpringsObjective(0, c.optimalWidth);
    // The hard bound is held to 1e-9 whatever the tolerance is; the tolerance loosens only how
    // near the optimum the result comes.
    EXPECT_GE(x[1] - x[0], c.minimumWidth - 1e-9) << c.minimumWidth;
    // Coordinate descent stops once no group moves by more than the tolerance.
    EXPECT_LE(twoSpringsObjective(x[0], x[1]) - optimum, 10 * c.tolerance) << c.tolerance;
    EXPECT_NEAR(x[1] - x[0], c.optimalWidth, 10 * c.tolerance) << c.tolerance;
  }
}

TEST(SolveQuadratic, UnreachablePreferredBoundIsLoweredToTheStart) {
  QuadraticOptimizationInput input(2);
  input.addInequality(0, 1, 10, -9999);
  input.addHardInequality(1, 0, -4);  // x1 at most 4 beyond x0
  funcmin::solveQuadratic(input);
  // The bound is rewritten in the input: the wish for 10 becomes 4, the largest gap that x0 - x1
  // >= -4 allows.
  EXPECT_NEAR(input.inequalities[0].coefficient, 4, 1e-9);
  EXPECT_NEAR(input.startPoint[1] - input.startPoint[0], 4, 1e-9);
  EXPECT_TRUE(input.startGiven);
}

TEST(SolveQuadratic, ConflictingPreferredGapsAreLevelledFromTheMostRoom) {
  struct Case {
    double secondHard;
    double firstGap;
    double secondGap;
  };
  // Two gaps that would like 10 each inside a span of at most 12: with rooms 10 and 10 both
  // give 4; with rooms 10 and 4 the first gives 6 alone, then both give 1 more.
  for (const Case& c : {Case{0, 6, 6}, Case{6, 3, 9}}) {
    QuadraticOptimizationInput input(3);
    input.addInequality(0, 1, 10, 0);
    input.addInequality(1, 2, 10, c.secondHard);
    // Limits x2 - x0 to 12. The wishes add up to 20, so the two gaps must give up 8 between them.
    input.addHardInequality(2, 0, -12);
    input.quadratic = {1, 1, 1};
    funcmin::solveQuadratic(input);
    // The gaps are read from the start point, and the lowered bounds must equal them.
    EXPECT_NEAR(input.startPoint[1] - input.startPoint[0], c.firstGap, 1e-9) << c.secondHard;
    EXPECT_NEAR(input.startPoint[2] - input.startPoint[1], c.secondGap, 1e-9) << c.secondHard;
    EXPECT_NEAR(input.inequalities[0].coefficient, c.firstGap, 1e-9) << c.secondHard;
    EXPECT_NEAR(input.inequalities[1].coefficient, c.secondGap, 1e-9) << c.secondHard;
  }
}

TEST(SolveQuadratic, EqualitiesFixTheDifferencesExactly) {
  QuadraticOptimizationInput input(3);
  input.addEquality(0, 1, 5);
  input.addEquality(1, 2, 3);
  input.addLinear(0, 1);
  input.quadratic = {1, 1, 1};
  // The equalities leave one free variable, and its optimum is met to 1e-9 although the tolerance
  // is still the default 0.1.
  const std::vector<double> x = funcmin::solveQuadratic(input);
  EXPECT_NEAR(x[1] - x[0], 5, 1e-9);
  EXPECT_NEAR(x[2] - x[1], 3, 1e-9);
  // x0^2 + (x0 + 5)^2 + (x0 + 8)^2 + x0 is least at x0 = -4.5.
  EXPECT_NEAR(x[0], -4.5, 1e-9);

  // The first two equalities already fix x2 - x0 at 8, so 9 contradicts them. solveQuadratic
  // reports this as "no solution", not with the longer message that EqualityClasses throws.
  input.addEquality(0, 2, 9);
  EXPECT_EQ(failureOf(input), "no solution");
}

TEST(SolveQuadratic, InequalityInsideAnEqualityClassIsDropped) {
  QuadraticOptimizationInput input(3);
  input.addEquality(0, 1, 5);
  input.addInequality(0, 1, 20, 0);   // preferred 20 is given up to the equality
  input.addHardInequality(1, 2, 1);
  input.quadratic = {1, 1, 1};
  const std::vector<double> x = funcmin::solveQuadratic(input);
  EXPECT_NEAR(x[1] - x[0], 5, 1e-9);
  EXPECT_GE(x[2] - x[1], 1 - 1e-9);
}

TEST(SolveQuadratic, ContradictoryEqualitiesAreReportedByTheReduction) {
  funcmin::EqualityClasses classes(3);
  classes.addEquality(0, 1, 5);
  classes.addEquality(1, 2, 3);
  // The difference to 5 + 3 is 0.00005. The equality is accepted but does not alter the stored
  // offset, which is still exactly 8 below.
  classes.addEquality(0, 2, 8.00005);  // within 0.0001: consistent
  try {
    // Read backwards this asks for x2 - x0 = 9, off by 1. The classes must remain usable after the
    // exception, since they are flattened and read next.
    classes.addEquality(2, 0, -9);
    FAIL() << "no exception";
  } catch (const SolverError& e) {
    EXPECT_STREQ(e.what(), "Funcmin: equalities cannot be satisfied");
  }
  // After flattening, each of the two variables hangs directly under the root 0, so offset gives
  // its distance from the root, not from a neighbour.
  classes.flatten();
  for (int32_t k : {1, 2}) EXPECT_EQ(classes.parent(k), 0);
  EXPECT_EQ(classes.offset(1), 5);
  EXPECT_EQ(classes.offset(2), 8);
}

TEST(SolveQuadratic, UnionFindFollowsLongChainsWithOffsets) {
  const int32_t n = 100000;
  funcmin::EqualityClasses classes(n);
  // Joining from the high end down puts a new variable ahead of the whole class each time, which
  // can build a chain 99,999 links deep. The offset sum, 199,998, is exact in a double.
  for (int32_t k = n - 1; k > 0; --k) classes.addEquality(k - 1, k, 2);
  EXPECT_EQ(classes.offsetToRoot(n - 1), 2.0 * (n - 1));
  EXPECT_EQ(classes.root(n - 1), 0);
}

TEST(SolveQuadratic, ExtendedInputReturnsPositionsRelativeToTheReference) {
  ExtendedQuadraticOptimizationInput input(2);
  // The extended input adds one variable behind the two requested, and index 2 serves as the
  // reference. Results are relative to it, so x[2] must be exactly 0.
  EXPECT_EQ(input.variableCount, 3);
  EXPECT_EQ(input.referenceVariable(), 2);
  input.addHardInequality(2, 0, 7);   // x0 at least 7 from the reference
  input.addHardInequality(0, 1, 20);
  input.addLinearDifference(2, 1, 1);  // pull everything towards the reference
  // The pull draws x1 down until the chain of bounds stops it at 7 + 20 = 27.
  const std::vector<double> x = funcmin::solveQuadratic(input);
  ASSERT_EQ(x.size(), 3u);
  EXPECT_EQ(x[2], 0);
  EXPECT_NEAR(x[0], 7, 1e-9);
  EXPECT_NEAR(x[1], 27, 1e-9);
}

TEST(SolveQuadratic, BadInputGetsTheSolverMessages) {
  using Input = QuadraticOptimizationInput;
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; kNan and kInf are
    // namespace constants.
    void (*fill)(Input&);
    const char* message;
  };
  const Case cases[] = {
      {"infeasible",
       [](Input& in) {
         // Asks for x1 - x0 of at least 5 and at most 4.
         in.addHardInequality(0, 1, 5);
         in.addHardInequality(1, 0, -4);
       },
       "no solution"},
      {"cycle of separations",
       [](Input& in) {
         // Adding the three separations around the cycle gives 0 >= 3.
         in.addHardInequality(0, 1, 1);
         in.addHardInequality(1, 2, 1);
         in.addHardInequality(2, 0, 1);
       },
       "no solution"},
      {"nan bound", [](Input& in) { in.addHardInequality(0, 1, kNan); }, "no solution"},
      {"infinite bound", [](Input& in) { in.addInequality(0, 1, kInf, 0); }, "no solution"},
      {"huge bound", [](Input& in) { in.addHardInequality(0, 1, 1e300); }, "no solution"},
      {"nan equality", [](Input& in) { in.addEquality(0, 1, kNan); }, "no solution"},
      {"nan objective", [](Input& in) { in.addLinear(1, kNan); }, "no solution"},
      {"nan cross term", [](Input& in) { in.addCrossTerm(0, 1, kNan); }, "no solution"},
      {"infinite objective",
       [](Input& in) {
         in.quadratic[0] = kInf;
         in.addLinear(0, 1);
       },
       "no solution"},
      {"huge objective",
       [](Input& in) {
         in.addSquaredDifference(0, 1, 1e300);
         in.addLinear(1, -1e300);
       },
       "no solution"},
      {"huge linear pull", [](Input& in) { in.addLinear(2, 2e12); }, "no solution"},
      {"negative tolerance",
       [](Input& in) {
         in.addHardInequality(0, 1, 2);
         // The separation itself can be met; the negative tolerance alone makes the solve fail,
         // and with a message of its own.
         in.tolerance = -1;
       },
       "Funcmin: there is no feasible starting position"},
  };
  for (const Case& c : cases) {
    Input input(3);
    // Set before fill runs, so that a case may overwrite it. These squares give the objective a
    // finite minimum, so a failure comes from what the case adds. Even the linear pull of 2e12 has
    // its minimum at x2 = -1e12, yet it is expected to be refused.
    input.quadratic = {1, 1, 1};
    c.fill(input);
    EXPECT_EQ(failureOf(input), c.message) << c.name;
  }
}

}  // namespace
