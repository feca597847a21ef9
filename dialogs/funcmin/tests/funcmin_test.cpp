#include "funcmin/funcmin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <new>

#include "funcmin/solver_error.h"
#include "qp_reference.h"

namespace {

using funcmin::Funcmin;
using funcmin::SolverError;
using funcmin::testing::SmallProblem;

SmallProblem problemOf(std::vector<double> q, std::vector<double> r, std::vector<double> start) {
  SmallProblem p;
  p.q = std::move(q);
  p.r = std::move(r);
  p.x = std::move(start);
  return p;
}

TEST(Funcmin, UnconstrainedVariableEndsAtItsMinimum) {
  SmallProblem p = problemOf({1}, {-4}, {0});
  p.minimise(0.1, false);
  EXPECT_DOUBLE_EQ(p.x[0], 2);
}

TEST(Funcmin, StoppingInequalityMergesTheGroups) {
  SmallProblem p = problemOf({1, 1}, {-20, 0}, {0, 0});
  p.addInequality(0, 1, 0);
  p.minimise(0.1, false);
  EXPECT_DOUBLE_EQ(p.x[0], 5);
  EXPECT_DOUBLE_EQ(p.x[1], 5);
}

TEST(Funcmin, TightInequalityWithTheWrongMultiplierIsReleased) {
  // Both start tight at 0, but the pulls separate them: x0 to -5, x1 to +5.
  SmallProblem p = problemOf({1, 1}, {10, -10}, {0, 0});
  p.addInequality(0, 1, 0);
  p.minimise(0.1, false);
  EXPECT_NEAR(p.x[0], -5, 1e-9);
  EXPECT_NEAR(p.x[1], 5, 1e-9);
}

TEST(Funcmin, LinearPullMovesUntilAnInequalityStopsIt) {
  SmallProblem stopped = problemOf({1, 0}, {0, -1}, {0, 0});
  stopped.addInequality(1, 0, -7);  // x0 - x1 >= -7: x1 at most 7 above x0
  stopped.minimise(0.1, false);
  EXPECT_NEAR(stopped.x[1] - stopped.x[0], 7, 1e-9);

  SmallProblem free = problemOf({0}, {-1}, {0});
  free.minimise(0.1, false);
  EXPECT_EQ(free.x[0], 1e20);
}

TEST(Funcmin, ViolationBelowTheToleranceDoesNotStopAGroup) {
  struct Case {
    double target;
    double expected0;
    double expected1;
  };
  // x0 is pulled to its target, x1 to 0, and x0 may lie at most 10 beyond x1.
  for (const Case& c : {Case{10.05, 10.05, 0}, Case{10.2, 10.1, 0.1}}) {
    SmallProblem p = problemOf({1, 1}, {-2 * c.target, 0}, {0, 0});
    p.addInequality(0, 1, -10);
    p.minimise(0.1, false);
    EXPECT_NEAR(p.x[0], c.expected0, 1e-12) << c.target;
    EXPECT_NEAR(p.x[1], c.expected1, 1e-12) << c.target;
  }
}

// The minimiser keeps its work arrays between problems: problems of growing and shrinking
// sizes, one after another, end where a fresh minimiser ends each of them.
TEST(Funcmin, OneMinimiserServesProblemsOfEverySizeInTurn) {
  std::vector<SmallProblem> problems;
  problems.push_back(problemOf({1, 1}, {-20, 0}, {0, 0}));
  problems.back().addInequality(0, 1, 0);
  problems.push_back(problemOf({1, 1, 1, 1, 1}, {10, -10, 4, 0, -8}, {0, 0, 0, 0, 0}));
  for (int32_t k = 0; k < 4; ++k) problems.back().addInequality(k, k + 1, 3);
  problems.back().addSquaredDifference(0, 4, 2);
  problems.push_back(problemOf({1}, {-4}, {0}));
  problems.push_back(problemOf({1, 2, 1}, {-6, 0, 14}, {0, 0, 0}));
  problems.back().addSquaredDifference(0, 2, 1);
  problems.back().addInequality(2, 0, 1);
  Funcmin shared(1, 0, 0);
  for (int round = 0; round < 2; ++round) {
    for (const SmallProblem& problem : problems) {
      SmallProblem fresh = problem;
      fresh.minimise(0.001, true);
      SmallProblem reused = problem;
      reused.minimiseWith(shared, 0.001, true);
      EXPECT_EQ(reused.x, fresh.x) << "problem of " << problem.size() << " variables, round " << round;
    }
  }
}

TEST(Funcmin, CrossTermsCoupleTheGroups) {
  // (x0 - 3)^2 + (x1 - 7)^2 + (x0 - x1)^2 has its minimum at (13/3, 17/3).
  SmallProblem p = problemOf({1, 1}, {-6, -14}, {0, 0});
  p.addSquaredDifference(0, 1, 1);
  p.minimise(0.001, false);
  EXPECT_NEAR(p.x[0], 13.0 / 3, 0.01);
  EXPECT_NEAR(p.x[1], 17.0 / 3, 0.01);
}

TEST(Funcmin, StartSearchMakesTheResultExactlyFeasible) {
  // Targets 0, 1, 2 for a row of three with gaps of at least 10.
  SmallProblem p = problemOf({1, 1, 1}, {0, -2, -4}, {0, 1, 2});
  p.addInequality(0, 1, 10);
  p.addInequality(1, 2, 10);
  p.minimise(0.1, true);
  EXPECT_GE(p.x[1] - p.x[0], 10);
  EXPECT_GE(p.x[2] - p.x[1], 10);
  EXPECT_NEAR(p.x[0], -9, 0.2);
  EXPECT_NEAR(p.x[1], 1, 0.2);
  EXPECT_NEAR(p.x[2], 11, 0.2);
}

TEST(Funcmin, FinalStartSearchKeepsATightNegativeBound) {
  // x0 pulled to 0 and x1 to -10, with x1 at most 3 below x0: the optimum is (-3.5, -6.5).
  SmallProblem p = problemOf({1, 1}, {0, 20}, {0, 0});
  p.addInequality(0, 1, -3);
  p.minimise(0.1, true);
  EXPECT_NEAR(p.x[0], -3.5, 1e-9);
  EXPECT_NEAR(p.x[1], -6.5, 1e-9);
}

TEST(Funcmin, CyclicInequalitiesFailTheStartSearch) {
  for (bool selfLoop : {false, true}) {
    SmallProblem p = problemOf({1, 1, 1}, {0, 0, 0}, {0, 0, 0});
    if (selfLoop) {
      p.addInequality(1, 1, 0);
    } else {
      p.addInequality(0, 1, 1);
      p.addInequality(1, 2, 1);
      p.addInequality(2, 0, -5);
    }
    try {
      p.minimise(0.1, true);
      FAIL() << "no exception";
    } catch (const SolverError& e) {
      EXPECT_STREQ(e.what(), "Funcmin: graph not acyclic");
    }
  }
}

TEST(Funcmin, RepresentativesShareTheirVariable) {
  std::vector<double> x{0, 0, 0};
  std::vector<double> q{1, 1, 1};
  std::vector<double> r{-2, -4, 0};
  std::vector<int32_t> rep{-1, 0, -1};
  std::vector<int32_t> cFirst{1}, cSecond{2};
  std::vector<double> cWeight{0.0};
  std::vector<int32_t> iFirst{0, 1, 0}, iSecond{1, 2, 2};
  std::vector<double> iBound{5, 10, 3};
  Funcmin minimiser(3, 3, 1);
  minimiser.minimise(3, rep.data(), x.data(), 1, cFirst.data(), cSecond.data(), cWeight.data(),
                     q.data(), r.data(), 3, iFirst.data(), iSecond.data(), iBound.data(), 0.1, 0.1,
                     true);
  // Variable 1 is variable 0: 2 x0^2 - 6 x0 + x2^2 with x2 - x0 >= 10 and >= 3.
  EXPECT_EQ(q, (std::vector<double>{2, 0, 1}));
  EXPECT_EQ(r, (std::vector<double>{-6, 0, 0}));
  EXPECT_EQ(cFirst[0], 0);
  EXPECT_EQ(iFirst[0], 0);
  EXPECT_EQ(iSecond[0], 2);
  EXPECT_EQ(iBound[0], 10);
  EXPECT_EQ(iBound[1], 3);
  EXPECT_EQ(x[1], x[0]);
  EXPECT_GE(x[2] - x[0], 10);
  // The optimum of 2 x0^2 - 6 x0 + (x0 + 10)^2 is at x0 = -7/3.
  EXPECT_NEAR(x[0], -7.0 / 3, 0.1);
}

TEST(Funcmin, ArcCountsBeyondTheIntegerRangeAreRefused) {
  EXPECT_THROW(Funcmin(1, 1 << 30, 0), std::bad_alloc);
  EXPECT_THROW(Funcmin(1, 0, 1 << 30), std::bad_alloc);
}

TEST(Funcmin, NoVariablesIsNothingToDo) {
  Funcmin minimiser(0, 0, 0);
  minimiser.minimise(0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                     nullptr, nullptr, nullptr, 0.1, 0.1, true);
}

// Such input leaves no meaningful values (they may run off to 1e20 and beyond or become
// NaN); what matters is that the minimisation ends.
TEST(Funcmin, NonFiniteAndNonConvexInputsEndWithoutHanging) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double q0;
    double r0;
    double crossWeight;
  };
  for (const Case& c : {Case{nan, 0, -2}, Case{1, inf, -2}, Case{1, 1e300, -2}, Case{1e300, 1, -2},
                        Case{1, 0, -50}, Case{-1, 3, 0}}) {
    SmallProblem p = problemOf({c.q0, 1, 1}, {c.r0, -1, 2}, {0, 1, 2});
    p.cFirst = {0, 1};
    p.cSecond = {1, 2};
    p.cWeight = {c.crossWeight, c.crossWeight};
    p.addInequality(0, 2, 1);
    p.minimise(0.1, true);
    EXPECT_EQ(p.x.size(), 3u);
  }
}

TEST(Funcmin, OptimumOutOfReachEndsAfterTheStepLimit) {
  // A huge spring (x0 - x1)^2 against a huge pull on x1: each step moves the pair by half a
  // unit towards an optimum some 1e300 away.
  SmallProblem p = problemOf({1 + 1e300, 1 + 1e300}, {0, -1e300}, {0, 0});
  p.addSquaredDifference(0, 1, 0);
  p.cWeight[0] = -2e300;
  p.addInequality(0, 1, -5);
  p.minimise(0.1, true);
  EXPECT_TRUE(std::isfinite(p.x[0]) && std::isfinite(p.x[1]));
  EXPECT_GE(p.x[1] - p.x[0], -5);
}

}  // namespace
