// Thousands of small random problems checked against independent computations: the optimum
// found by the Karush-Kuhn-Tucker conditions and feasibility by Bellman-Ford. Seeds are
// fixed, and every number is drawn from the raw generator, so the problems are the same on
// every machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "difference/difference_constraints.h"
#include "funcmin/quadratic_optimization.h"
#include "funcmin/solver_error.h"
#include "qp_reference.h"

namespace {

using funcmin::testing::SmallProblem;

class Draw {
 public:
  explicit Draw(uint32_t seed) : engine_(seed) {}
  int32_t between(int32_t low, int32_t high) {
    return low + static_cast<int32_t>(engine_() % static_cast<uint32_t>(high - low + 1));
  }
  // Multiples of a quarter, exact in binary.
  double quarters(int32_t low, int32_t high) { return between(4 * low, 4 * high) / 4.0; }
  bool chance(int32_t percent) { return between(1, 100) <= percent; }

 private:
  std::mt19937 engine_;
};

// A strictly convex problem: every variable pulled to a target, some pairs by springs,
// separations between variables in a random order (so the inequalities have no cycle).
SmallProblem randomConvexProblem(Draw& draw) {
  const int32_t n = draw.between(1, 5);
  SmallProblem p;
  for (int32_t k = 0; k < n; ++k) {
    p.q.push_back(draw.quarters(1, 3) / 2);
    p.r.push_back(draw.quarters(-20, 20));
    p.x.push_back(draw.quarters(-10, 10));
  }
  std::vector<int32_t> order(static_cast<size_t>(n));
  for (int32_t k = 0; k < n; ++k) order[static_cast<size_t>(k)] = k;
  for (int32_t k = n - 1; k > 0; --k) std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(draw.between(0, k))]);
  if (n < 2) return p;
  const int32_t springs = draw.between(0, 2);
  for (int32_t s = 0; s < springs; ++s) {
    const int32_t a = draw.between(0, n - 1);
    const int32_t b = draw.between(0, n - 1);
    if (a != b) p.addSquaredDifference(a, b, draw.quarters(0, 2));
  }
  const int32_t m = draw.between(0, 6);
  for (int32_t k = 0; k < m; ++k) {
    int32_t i = draw.between(0, n - 1);
    int32_t j = draw.between(0, n - 1);
    if (i == j) continue;
    if (i > j) std::swap(i, j);
    p.addInequality(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)], draw.between(-3, 8));
  }
  return p;
}

double largestDistance(const std::vector<double>& a, const std::vector<double>& b) {
  double largest = 0.0;
  for (size_t k = 0; k < a.size(); ++k) largest = std::max(largest, std::fabs(a[k] - b[k]));
  return largest;
}

TEST(RandomProblems, MinimiserFindsTheOptimum) {
  Draw draw(20261214);
  for (int32_t trial = 0; trial < 3000; ++trial) {
    const SmallProblem problem = randomConvexProblem(draw);
    const std::optional<std::vector<double>> optimum = funcmin::testing::referenceOptimum(problem);
    ASSERT_TRUE(optimum.has_value()) << trial;
    const double best = problem.objective(*optimum);

    SmallProblem fine = problem;
    fine.minimise(0.0001, true);
    EXPECT_LE(fine.worstViolation(fine.x), 1e-9) << trial;
    EXPECT_LE(largestDistance(fine.x, *optimum), 0.01) << trial;

    SmallProblem coarse = problem;
    coarse.minimise(0.1, true);
    EXPECT_LE(coarse.worstViolation(coarse.x), 1e-9) << trial;
    // Coordinate descent stops once no group moves by more than the tolerance of 0.1; on
    // problems of this size that leaves the objective within a few units of the optimum.
    EXPECT_LE(coarse.objective(coarse.x) - best, 3.0) << trial;
  }
}

// Inequalities that the optimum meets exactly, in both directions at times, leave it the
// optimum while many of them hold the same variables. Started there the minimiser stays; after
// the pulls change it moves on to the new optimum.
TEST(RandomProblems, MinimiserEndsAtTheOptimumHeldByManyInequalities) {
  Draw draw(20261215);
  for (int32_t trial = 0; trial < 2000; ++trial) {
    SmallProblem problem = randomConvexProblem(draw);
    const int32_t n = problem.size();
    const std::optional<std::vector<double>> optimum = funcmin::testing::referenceOptimum(problem);
    ASSERT_TRUE(optimum.has_value()) << trial;
    for (int32_t added = draw.between(1, 8); added > 0; --added) {
      const int32_t a = draw.between(0, n - 1);
      const int32_t b = draw.between(0, n - 1);
      if (a != b) problem.addInequality(a, b, optimum->at(static_cast<size_t>(b)) - optimum->at(static_cast<size_t>(a)));
    }
    SmallProblem kept = problem;
    kept.x = *optimum;
    kept.minimise(0.0001, false);
    EXPECT_LE(largestDistance(kept.x, *optimum), 1e-9) << trial;

    SmallProblem pulled = problem;
    pulled.x = *optimum;
    for (double& r : pulled.r) r += draw.quarters(-10, 10);
    const std::optional<std::vector<double>> moved = funcmin::testing::referenceOptimum(pulled);
    ASSERT_TRUE(moved.has_value()) << trial;
    pulled.minimise(0.0001, false);
    EXPECT_LE(pulled.worstViolation(pulled.x), 1e-4) << trial;
    EXPECT_LE(largestDistance(pulled.x, *moved), 0.01) << trial;
  }
}

// Bellman-Ford over x[p] - x[q] >= bound, as x[q] <= x[p] - bound: feasible when no
// negative cycle remains after n rounds.
bool feasible(int32_t n, const std::vector<std::array<double, 3>>& constraints) {
  std::vector<double> x(static_cast<size_t>(n), 0.0);
  for (int32_t round = 0; round <= n; ++round) {
    bool changed = false;
    for (const auto& [p, q, bound] : constraints) {
      double& target = x[static_cast<size_t>(q)];
      const double reach = x[static_cast<size_t>(p)] - bound;
      if (reach < target) {
        target = reach;
        changed = true;
      }
    }
    if (!changed) return true;
  }
  return false;
}

TEST(RandomProblems, DifferenceConstraintsAgreeWithBellmanFord) {
  Draw draw(7);
  int32_t infeasibleCount = 0;
  int32_t levelledCount = 0;
  for (int32_t trial = 0; trial < 5000; ++trial) {
    const int32_t n = draw.between(1, 6);
    const int32_t m = draw.between(0, 10);
    funcmin::DifferenceConstraints solver(n);
    std::vector<std::array<double, 3>> hard;
    std::vector<std::array<double, 3>> preferred;
    for (int32_t k = 0; k < m; ++k) {
      const int32_t p = draw.between(0, n - 1);
      const int32_t q = draw.between(0, n - 1);
      const double minimum = draw.between(-6, 6);
      const double wish = minimum + (draw.chance(50) ? draw.between(0, 6) : 0);
      solver.addConstraint(p, q, minimum, wish);
      hard.push_back({double(p), double(q), minimum});
      preferred.push_back({double(p), double(q), wish});
    }
    const double* x = solver.solve();
    ASSERT_EQ(x != nullptr, feasible(n, hard)) << trial;
    if (x == nullptr) {
      ++infeasibleCount;
      continue;
    }
    const bool allPreferredFit = feasible(n, preferred);
    levelledCount += allPreferredFit ? 0 : 1;
    for (size_t k = 0; k < hard.size(); ++k) {
      const auto [p, q, minimum] = hard[k];
      const double reached = x[static_cast<size_t>(p)] - x[static_cast<size_t>(q)];
      EXPECT_GE(reached, minimum - 0.001) << trial;
      if (allPreferredFit) {
        EXPECT_GE(reached, preferred[k][2] - 0.001) << trial;
      }
    }
  }
  // The draw covers both kinds of system.
  EXPECT_GT(infeasibleCount, 500);
  EXPECT_GT(levelledCount, 200);
}

// Soft and hard separations in any direction, some equalities.
funcmin::QuadraticOptimizationInput randomLayoutProblem(Draw& draw) {
  const int32_t n = draw.between(2, 5);
  funcmin::QuadraticOptimizationInput input(n);
  for (int32_t k = 0; k < n; ++k) {
    input.quadratic[static_cast<size_t>(k)] = draw.quarters(1, 3) / 2;
    input.addLinear(k, draw.quarters(-20, 20));
  }
  const int32_t m = draw.between(0, 5);
  for (int32_t k = 0; k < m; ++k) {
    const int32_t u = draw.between(0, n - 1);
    const int32_t v = draw.between(0, n - 1);
    if (u == v) continue;
    const double hardBound = draw.between(-8, 6);
    input.addInequality(u, v, hardBound + draw.between(0, 6), hardBound);
  }
  if (draw.chance(30)) {
    const int32_t u = draw.between(0, n - 1);
    const int32_t v = draw.between(0, n - 1);
    if (u != v) input.addEquality(u, v, draw.between(-5, 5));
  }
  return input;
}

SmallProblem effectiveProblem(const funcmin::QuadraticOptimizationInput& input) {
  SmallProblem p;
  p.q = input.quadratic;
  p.r = input.linear;
  for (const funcmin::CombinedTerm& t : input.inequalities) p.addInequality(t.first, t.second, t.coefficient);
  for (const funcmin::CombinedTerm& t : input.equalities) {
    p.eFirst.push_back(t.first);
    p.eSecond.push_back(t.second);
    p.eValue.push_back(t.coefficient);
  }
  return p;
}

TEST(RandomProblems, QuadraticSolveMeetsHardBoundsAndFindsTheOptimum) {
  Draw draw(99);
  int32_t solvedCount = 0;
  for (int32_t trial = 0; trial < 3000; ++trial) {
    funcmin::QuadraticOptimizationInput input = randomLayoutProblem(draw);
    input.tolerance = draw.chance(50) ? 0.1 : 0.001;
    std::vector<std::array<double, 3>> hard;
    for (const funcmin::CombinedTerm& t : input.inequalities) hard.push_back({double(t.second), double(t.first), t.hardBound});
    for (const funcmin::CombinedTerm& t : input.equalities) {
      hard.push_back({double(t.second), double(t.first), t.coefficient});
      hard.push_back({double(t.first), double(t.second), -t.coefficient});
    }
    std::vector<double> x;
    try {
      x = funcmin::solveQuadratic(input);
    } catch (const funcmin::SolverError& e) {
      EXPECT_STREQ(e.what(), "no solution") << trial;
      EXPECT_FALSE(feasible(input.variableCount, hard)) << trial;
      continue;
    }
    ++solvedCount;
    ASSERT_TRUE(feasible(input.variableCount, hard)) << trial;
    // The minimisation runs on the preferred bounds the start reached, which never fall
    // below the hard bounds.
    const SmallProblem effective = effectiveProblem(input);
    for (const funcmin::CombinedTerm& t : input.inequalities) EXPECT_GE(t.coefficient, t.hardBound - 0.001) << trial;
    EXPECT_LE(effective.worstViolation(x), input.tolerance + 1e-9) << trial;
    const std::optional<std::vector<double>> optimum = funcmin::testing::referenceOptimum(effective);
    ASSERT_TRUE(optimum.has_value()) << trial;
    EXPECT_LE(effective.objective(x) - effective.objective(*optimum), 20 * input.tolerance) << trial;
  }
  EXPECT_GT(solvedCount, 1500);
}

}  // namespace
