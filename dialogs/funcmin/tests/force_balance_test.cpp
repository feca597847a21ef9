#include "minimiser/force_balance.h"

#include <gtest/gtest.h>

#include <ostream>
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

bool balanced(const BalanceCase& c) {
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
  ForceBalance balance;
  return balance.holds(problem, c.x, c.force, 0.001);
}

class ForceBalanceCases : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(ForceBalanceCases, TightInequalitiesHoldTheForcesOrNot) { EXPECT_EQ(balanced(GetParam()), GetParam().holds); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ForceBalanceCases,
    ::testing::Values(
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
        // A box held open by its content: the box's ends are pulled together, the content
        // keeps them apart, whichever inequality a forest would have chosen.
        BalanceCase{"HeldOpenByContent",
                    {0, 0, 22, 22},
                    {44, 0, 0, -44},
                    {{0, 3, 0}, {3, 0, -22}, {0, 1, 0}, {1, 2, 22}, {2, 1, -22}, {2, 3, 0}},
                    true}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return info.param.name; });

}  // namespace
