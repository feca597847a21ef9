#include "minimiser/force_balance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <vector>

namespace {

using funcmin::ForceBalance;
using funcmin::MinimisationProblem;

struct Inequality {
  int32_t first, second;
  double bound;
};

struct BalanceCase {
  const char* name;
  std::vector<double> x;
  std::vector<double> force;
  std::vector<Inequality> inequalities;
  bool holds;
};

void PrintTo(const BalanceCase& c, std::ostream* out) { *out << c.name; }

// The same question answered plainly: each set of variables joined by tight inequalities sums
// to nothing, and the largest flow over the tight inequalities, one augmenting path at a time,
// carries every supply.
bool plainlyBalanced(const BalanceCase& c, double slack) {
  const auto n = static_cast<int32_t>(c.x.size());
  std::vector<Inequality> tight;
  for (const Inequality& i : c.inequalities) {
    if (i.bound + 0.1 >= c.x[size_t(i.second)] - c.x[size_t(i.first)]) tight.push_back(i);
  }
  std::vector<int32_t> joined(size_t(n), 0);
  for (int32_t k = 0; k < n; ++k) joined[size_t(k)] = k;
  std::function<int32_t(int32_t)> root = [&](int32_t v) {
    return joined[size_t(v)] == v ? v : joined[size_t(v)] = root(joined[size_t(v)]);
  };
  for (const Inequality& i : tight) joined[size_t(root(i.first))] = root(i.second);
  std::vector<double> sums(size_t(n), 0.0);
  for (int32_t k = 0; k < n; ++k) sums[size_t(root(k))] += c.force[size_t(k)];
  if (std::any_of(sums.begin(), sums.end(), [&](double s) { return std::fabs(s) > slack; })) return false;
  const int32_t source = n, sink = n + 1;
  std::vector<std::vector<double>> room(size_t(n + 2), std::vector<double>(size_t(n + 2), 0.0));
  double supply = 0.0;
  for (int32_t k = 0; k < n; ++k) {
    const double f = c.force[size_t(k)];
    if (f > 0) supply += f;
    (f > 0 ? room[size_t(source)][size_t(k)] : room[size_t(k)][size_t(sink)]) += std::fabs(f);
  }
  for (const Inequality& i : tight) room[size_t(i.first)][size_t(i.second)] = 1e18;
  double carried = 0.0;
  for (;;) {
    std::vector<int32_t> from(size_t(n + 2), -1);
    std::vector<int32_t> queue{source};
    from[size_t(source)] = source;
    for (size_t taken = 0; taken < queue.size(); ++taken) {
      for (int32_t w = 0; w < n + 2; ++w) {
        if (from[size_t(w)] < 0 && room[size_t(queue[taken])][size_t(w)] > 1e-12) {
          from[size_t(w)] = queue[taken];
          queue.push_back(w);
        }
      }
    }
    if (from[size_t(sink)] < 0) break;
    double amount = 1e18;
    for (int32_t v = sink; v != source; v = from[size_t(v)]) amount = std::min(amount, room[size_t(from[size_t(v)])][size_t(v)]);
    for (int32_t v = sink; v != source; v = from[size_t(v)]) {
      room[size_t(from[size_t(v)])][size_t(v)] -= amount;
      room[size_t(v)][size_t(from[size_t(v)])] += amount;
    }
    carried += amount;
  }
  return supply - carried <= slack;
}

bool balanced(ForceBalance& balance, const BalanceCase& c) {
  std::vector<int32_t> first, second;
  std::vector<double> bound;
  for (const Inequality& i : c.inequalities) {
    first.push_back(i.first);
    second.push_back(i.second);
    bound.push_back(i.bound);
  }
  // The balance reads the inequalities and the tolerance, not the objective.
  const MinimisationProblem problem{static_cast<int32_t>(c.x.size()),
                                    nullptr,
                                    nullptr,
                                    0,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    static_cast<int32_t>(bound.size()),
                                    first.data(),
                                    second.data(),
                                    bound.data(),
                                    0.1,
                                    0.1};
  return balance.holds(problem, c.x, c.force, 0.001);
}

const BalanceCase kCases[] = {
    BalanceCase{"NoForces", {0, 5}, {0, 0}, {}, true},
    BalanceCase{"AFreeForce", {0, 5}, {3, 0}, {}, false},
    BalanceCase{"PushedTogether", {0, 0}, {10, -10}, {{0, 1, 0}}, true},
    BalanceCase{"PulledApart", {0, 0}, {-10, 10}, {{0, 1, 0}}, false},
    BalanceCase{"MoreThanTheOtherEndTakes", {0, 0}, {10, -4}, {{0, 1, 0}}, false},
    BalanceCase{"TwoHeldSets", {0, 0, 5, 5}, {3, -3, 2, -2}, {{0, 1, 0}, {2, 3, 0}}, true},
    BalanceCase{"BalancedOnlyInTotal", {0, 0, 5}, {3, -1, -2}, {{0, 1, 0}}, false},
    BalanceCase{"NotTight", {0, 1}, {10, -10}, {{0, 1, 0}}, false},
    BalanceCase{"TightWithinTheTolerance", {0, 0.05}, {10, -10}, {{0, 1, 0}}, true},
    // A fixed distance: the upper limit takes what pulls the ends apart.
    BalanceCase{"AFixedDistancePulledApart", {0, 22}, {-5, 5}, {{0, 1, 22}, {1, 0, -22}}, true},
    BalanceCase{"AlongAChain", {0, 6, 28}, {5, 0, -5}, {{0, 1, 6}, {1, 2, 22}}, true},
    BalanceCase{"AgainstAChain", {0, 6, 28}, {-5, 0, 5}, {{0, 1, 6}, {1, 2, 22}}, false},
    // Two routes share what one variable pushes; neither alone could take both demands.
    BalanceCase{"SplitOverTwoRoutes", {0, 0, 0}, {10, -4, -6}, {{0, 1, 0}, {0, 2, 0}}, true},
    // The first supply may reach either taker, the second only one of them: the first must
    // leave that one to the second, whichever it met first.
    BalanceCase{"TakersTradedBetweenSupplies",
                {0, 0, 0, 0},
                {10, 10, -10, -10},
                {{0, 2, 0}, {0, 3, 0}, {1, 2, 0}},
                true},
    BalanceCase{"TwoSuppliesOneReachableTaker",
                {0, 0, 0, 0},
                {10, 10, -10, -10},
                {{0, 2, 0}, {1, 2, 0}, {3, 2, 0}},
                false},
    // A chain hanging off a ring: the chain's force passes into the ring, or stays out of it
    // where the chain points away.
    BalanceCase{"ABranchFeedsARing",
                {0, 0, 0, 0, 0, 0},
                {0, 0, 0, -10, 0, 10},
                {{4, 0, 0}, {5, 4, 0}, {0, 1, 0}, {0, 2, 0}, {1, 3, 0}, {2, 3, 0}},
                true},
    BalanceCase{"ABranchPointingAwayFromTheRing",
                {0, 0, 0, 0, 0, 0},
                {0, 0, 0, -10, 0, 10},
                {{0, 4, 0}, {5, 4, 0}, {0, 1, 0}, {0, 2, 0}, {1, 3, 0}, {2, 3, 0}},
                false},
    // Two routes from one variable to another: a force on a link of one route passes on
    // along it, but never back against it.
    BalanceCase{"ASupplyOnARoutePassesOn",
                {0, 0, 0, 0},
                {0, 10, 0, -10},
                {{0, 1, 0}, {0, 2, 0}, {1, 3, 0}, {2, 3, 0}},
                true},
    BalanceCase{"ADemandOnARouteDrawsFromItsStart",
                {0, 0, 0, 0},
                {10, -10, 0, 0},
                {{0, 1, 0}, {0, 2, 0}, {1, 3, 0}, {2, 3, 0}},
                true},
    BalanceCase{"ASupplyOnARouteCannotGoBack",
                {0, 0, 0, 0},
                {-10, 10, 0, 0},
                {{0, 1, 0}, {0, 2, 0}, {1, 3, 0}, {2, 3, 0}},
                false},
    // A box held open by its content: the box's ends are pulled together, the content
    // keeps them apart, whichever inequality a forest would have chosen.
    BalanceCase{"HeldOpenByContent",
                {0, 0, 22, 22},
                {44, 0, 0, -44},
                {{0, 3, 0}, {3, 0, -22}, {0, 1, 0}, {1, 2, 22}, {2, 1, -22}, {2, 3, 0}},
                true},
    // A cycle of tight inequalities passes force either way round; what leaves it follows
    // the inequalities out of it only.
    BalanceCase{"AroundACycle", {0, 0, 0}, {-5, 5, 0}, {{0, 1, 0}, {1, 2, 0}, {2, 0, 0}}, true},
    BalanceCase{"OutOfACycleAlongAChain",
                {0, 0, 0, 0, 0},
                {6, 0, 0, 0, -6},
                {{0, 1, 0}, {1, 2, 0}, {2, 0, 0}, {2, 3, 0}, {3, 4, 0}},
                true},
    BalanceCase{"IntoACycleAgainstAChain",
                {0, 0, 0, 0, 0},
                {-6, 0, 0, 0, 6},
                {{0, 1, 0}, {1, 2, 0}, {2, 0, 0}, {2, 3, 0}, {3, 4, 0}},
                false},
    // Two cycles joined by inequalities both ways are one: force crosses between them.
    BalanceCase{"TwoCyclesJoinedBothWays",
                {0, 0, 0, 0, 0, 0},
                {0, -4, 4, 0, 0, 0},
                {{0, 1, 0}, {1, 0, 0}, {2, 3, 0}, {3, 2, 0}, {1, 2, 0}, {3, 0, 0}, {4, 5, 0}},
                true},
    // Boxes of fixed width packed in a row, each box's left and right end held at both sides:
    // the row passes a push from its left end to its right end, but not a pull.
    BalanceCase{"ARowOfFixedWidthsPushedTogether",
                {0, 4, 4, 8, 8, 12},
                {7, 0, 0, 0, 0, -7},
                {{0, 1, 4}, {1, 0, -4}, {1, 2, 0}, {2, 3, 4}, {3, 2, -4}, {3, 4, 0}, {4, 5, 4}, {5, 4, -4}},
                true},
    BalanceCase{"ARowOfFixedWidthsPulledApart",
                {0, 4, 4, 8, 8, 12},
                {-7, 0, 0, 0, 0, 7},
                {{0, 1, 4}, {1, 0, -4}, {1, 2, 0}, {2, 3, 4}, {3, 2, -4}, {3, 4, 0}, {4, 5, 4}, {5, 4, -4}},
                false}};

// Random tight and loose inequalities among a few variables, with forces that pass along them
// both ways: trees, chains, cycles and variables where routes meet.
TEST(ForceBalance, AgreesWithAPlainFlowOnRandomProblems) {
  std::mt19937 random(5);
  ForceBalance balance;
  int32_t held = 0;
  for (int32_t round = 0; round < 2000; ++round) {
    BalanceCase c{"random", std::vector<double>(8, 0.0), std::vector<double>(8, 0.0), {}, false};
    const auto m = static_cast<int32_t>(random() % 14);
    for (int32_t k = 0; k < m; ++k) {
      const auto first = static_cast<int32_t>(random() % 8);
      const auto second = static_cast<int32_t>(random() % 8);
      c.inequalities.push_back({first, second, random() % 4 == 0 ? -1.0 : 0.0});
    }
    for (int32_t k = 0; k < m / 2 + 1 && !c.inequalities.empty(); ++k) {
      const Inequality& along = c.inequalities[random() % c.inequalities.size()];
      const auto amount = static_cast<double>(static_cast<int32_t>(random() % 11) - 5);
      c.force[size_t(along.first)] += amount;
      c.force[size_t(along.second)] -= amount;
    }
    const bool expected = plainlyBalanced(c, 0.001);
    held += expected ? 1 : 0;
    ASSERT_EQ(balanced(balance, c), expected) << "round " << round;
  }
  EXPECT_GT(held, 100) << "enough problems whose forces are held";
}

class ForceBalanceCases : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(ForceBalanceCases, TightInequalitiesHoldTheForcesOrNot) {
  ForceBalance balance;
  EXPECT_EQ(balanced(balance, GetParam()), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceBalanceCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BalanceCase>& info) { return info.param.name; });

// The minimiser keeps one balance for all its weighings, which may answer from the last one:
// every case weighed twice in a row and after every other case still gets its own answer.
TEST(ForceBalanceReuse, OneBalanceWeighsEveryCaseInTurn) {
  ForceBalance balance;
  for (int round = 0; round < 2; ++round) {
    for (size_t k = 0; k < std::size(kCases); ++k) {
      const BalanceCase& c = kCases[round == 0 ? k : std::size(kCases) - 1 - k];
      EXPECT_EQ(balanced(balance, c), c.holds) << c.name;
      EXPECT_EQ(balanced(balance, c), c.holds) << c.name << " again";
    }
  }
}

}  // namespace
