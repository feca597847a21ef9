/*
 * Checks a solver for separations between variables, each with a hard minimum and a preferred
 * value, and tests the component search and the cycle levelling on their own. addConstraint(p, q,
 * minimum, preferred) asks for x[p] - x[q] and is kept as an edge p -> q whose weight lies between
 * -preferred and -minimum. A solution keeps x[q] at or below x[p] + weight, within a small
 * tolerance, with the highest values at 0, so the expected numbers are zero or negative. A cycle
 * of negative total weight has no solution until its edges give up enough room, the distance from
 * their weight to -minimum. solve() returns null where the room does not suffice.
 */
#include "difference/difference_constraints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "difference/cycle_levelling.h"
#include "difference/strong_components.h"

namespace {

using funcmin::ConstraintEdge;
using funcmin::CycleEdge;
using funcmin::DifferenceConstraints;
using funcmin::OutEdgeList;
using funcmin::OutEdgePosition;

// An empty result stands for an infeasible system, so callers that index into it check its size
// first.
std::vector<double> solved(DifferenceConstraints& dc, int32_t n) {
  const double* x = dc.solve();
  if (x == nullptr) return {};
  return std::vector<double>(x, x + n);
}

std::vector<int32_t> targets(OutEdgeList& list) {
  std::vector<int32_t> result;
  for (OutEdgePosition it = list.begin(); !(it == list.end()); ++it) result.push_back(it->to);
  return result;
}

// The vertex must have an outgoing edge, as the first position is dereferenced unchecked. The
// result refers to the solver's own edge, so a read after solve() sees the adjusted weight.
ConstraintEdge& firstEdge(DifferenceConstraints& dc, int32_t v) { return *dc.outEdges(v).begin(); }

TEST(DifferenceConstraints, NoVerticesSolveToAnEmptyArray) {
  DifferenceConstraints dc(0);
  // solved() would be empty here for success and failure alike, so the pointer itself is checked.
  EXPECT_NE(dc.solve(), nullptr);
}

TEST(DifferenceConstraints, SingleSeparationHangsFromTheRoot) {
  DifferenceConstraints dc(2);
  dc.addConstraint(1, 0, 10, 10);
  EXPECT_EQ(solved(dc, 2), (std::vector<double>{-10, 0}));
}

TEST(DifferenceConstraints, ConflictingPreferenceGivesUpItsRoom) {
  DifferenceConstraints dc(2);
  dc.addConstraint(1, 0, 5, 10);    // x1 - x0 at least 5, preferably 10
  dc.addConstraint(0, 1, -7, -7);   // and at most 7
  EXPECT_EQ(solved(dc, 2), (std::vector<double>{-7, 0}));
  // The cycle 1 -> 0 -> 1 weighs -10 + 7 = -3. Only this edge has room, 10 - 5 = 5, so it gives up
  // 3 and ends at -7.
  EXPECT_DOUBLE_EQ(firstEdge(dc, 1).weight, -7);
}

TEST(DifferenceConstraints, RoomTooSmallForTheDeficitIsInfeasible) {
  DifferenceConstraints dc(2);
  // The deficit is again 3, but the room is only 10 - 8 = 2.
  dc.addConstraint(1, 0, 8, 10);
  dc.addConstraint(0, 1, -7, -7);
  EXPECT_EQ(dc.solve(), nullptr);
}

TEST(DifferenceConstraints, EqualitiesHaveNoRoom) {
  DifferenceConstraints consistent(3);
  consistent.addConstraint(1, 0, 5, 5);
  consistent.addConstraint(0, 1, -5, -5);
  consistent.addConstraint(2, 1, 3, 3);
  consistent.addConstraint(1, 2, -3, -3);
  const std::vector<double> x = solved(consistent, 3);
  ASSERT_EQ(x.size(), 3u);
  EXPECT_NEAR(x[1] - x[0], 5, 1e-9);
  EXPECT_NEAR(x[2] - x[1], 3, 1e-9);

  DifferenceConstraints contradictory(3);
  contradictory.addConstraint(1, 0, 5, 5);
  contradictory.addConstraint(0, 1, -5, -5);
  contradictory.addConstraint(2, 1, 3, 3);
  contradictory.addConstraint(1, 2, -3, -3);
  // The equalities above already fix x2 - x0 at 5 + 3 = 8. With 9 the cycle 2 -> 0 -> 1 -> 2
  // weighs -9 + 5 + 3 = -1, and no edge has room.
  contradictory.addConstraint(2, 0, 9, 9);
  contradictory.addConstraint(0, 2, -9, -9);
  EXPECT_EQ(contradictory.solve(), nullptr);
}

TEST(DifferenceConstraints, ConstraintOfAVertexWithItself) {
  struct Case {
    double minimum;
    double preferred;
    bool feasible;
  };
  // x0 - x0 is 0, so a minimum is met only if it is not above 0 by the tolerance: 0.00005 passes,
  // 0.0001 does not. The preferred value never decides feasibility here.
  for (const Case& c : {Case{0.00005, 0.00005, true}, Case{0, 3, true}, Case{-2, 3, true},
                        Case{0.0001, 0.0001, false}, Case{1, 1, false}}) {
    DifferenceConstraints dc(1);
    dc.addConstraint(0, 0, c.minimum, c.preferred);
    const double* x = dc.solve();
    EXPECT_EQ(x != nullptr, c.feasible) << c.minimum << " " << c.preferred;
    if (x != nullptr) {
      // The loop rises just to 0 and no further: with -2 and 3 it goes from -3 to 0, although its
      // room reaches up to 2.
      EXPECT_EQ(firstEdge(dc, 0).weight, 0.0) << c.minimum << " " << c.preferred;
    }
  }
}

TEST(DifferenceConstraints, TinyValuesActAsZeroAndPreferredNeverBelowMinimum) {
  DifferenceConstraints dc(2);
  dc.addConstraint(0, 1, 0.00009, -0.00009);
  // The preferred 2 lies below the minimum 4 and is lifted to it, otherwise minWeight would be -2,
  // above maxWeight.
  dc.addConstraint(0, 1, 4, 2);
  OutEdgePosition it = dc.outEdges(0).begin();
  EXPECT_EQ(it->maxWeight, 0.0);
  EXPECT_EQ(it->minWeight, 0.0);
  ++it;
  EXPECT_EQ(it->maxWeight, -4.0);
  EXPECT_EQ(it->minWeight, -4.0);
  EXPECT_EQ(it->weight, -4.0);
}

TEST(DifferenceConstraints, EdgeViolatedWithinTheToleranceTakesTheAchievedDifference) {
  DifferenceConstraints dc(3);
  dc.addConstraint(2, 1, 1.00005, 1.00005);  // x1 = -1.00005
  dc.addConstraint(0, 1, 1.0001, 1.0001);     // x0 - x1 preferably 1.0001: missed by 0.00005
  dc.addConstraint(1, 0, -100, -100);         // ties 0 and 1 into one component
  const std::vector<double> x = solved(dc, 3);
  ASSERT_EQ(x.size(), 3u);
  EXPECT_DOUBLE_EQ(x[0], 0);
  EXPECT_DOUBLE_EQ(x[1], -1.00005);
  // The edge asked for -1.0001, but x1 - x0 is -1.00005. The weight must match the values reached.
  EXPECT_DOUBLE_EQ(firstEdge(dc, 0).weight, -1.00005);
}

// A value raised by a fixed cycle must not break a hard separation from a vertex of an
// earlier component.
TEST(DifferenceConstraints, RaisedCycleStaysBelowItsEarlierBound) {
  DifferenceConstraints dc(3);
  dc.addConstraint(0, 2, 5, 5);   // x0 - x2 >= 5, vertex 0 alone in the first component
  // The cycle 1 -> 2 -> 1 weighs -10 and uses up all the room of this edge, which makes x1 equal
  // to x2. Vertex 0 still holds x2 at -5, so both end there and not at 0.
  dc.addConstraint(1, 2, 0, 10);  // x1 - x2 >= 0, preferably 10
  dc.addConstraint(2, 1, 0, 0);   // x2 - x1 >= 0
  const std::vector<double> x = solved(dc, 3);
  ASSERT_EQ(x.size(), 3u);
  EXPECT_EQ(x, (std::vector<double>{0, -5, -5}));
}

// The fixed cycle 0 -> 1 -> 0 raises x0, whose best source is then its own loop; the other
// edge 1 -> 0 must still be checked, and it shows the system to be infeasible.
TEST(DifferenceConstraints, FixedCycleDoesNotHideAnotherViolatedEdge) {
  DifferenceConstraints dc(2);
  dc.addConstraint(0, 1, 2, 6);    // x0 - x1 >= 2
  dc.addConstraint(1, 0, -1, -1);  // x1 - x0 >= -1: contradicts
  // Through this edge the cycle weighs -6 - 1 = -7 and has room 4 + 4 = 8, so it could be
  // levelled. Through the edge added before it, even full use of the room leaves -2 + 1 = -1.
  dc.addConstraint(1, 0, -3, 1);
  dc.addConstraint(0, 0, -1, 2);
  EXPECT_EQ(dc.solve(), nullptr);
}

TEST(DifferenceConstraints, LaterSolveAddsConstraintsIncrementally) {
  DifferenceConstraints dc(3);
  dc.addConstraint(1, 0, 10, 10);
  const double* first = dc.solve();
  ASSERT_NE(first, nullptr);
  dc.addConstraint(2, 1, 4, 4);
  // x0 must now lie below both x1 - 10 = -14 and x2 - 20 = -20, so the lower one decides.
  dc.addConstraint(2, 0, 20, 20);
  EXPECT_EQ(solved(dc, 3), (std::vector<double>{-20, -4, 0}));
}

TEST(DifferenceConstraints, FailedLaterSolveRestoresTheLastSuccess) {
  DifferenceConstraints dc(2);
  dc.addConstraint(1, 0, 10, 10);
  const double* first = dc.solve();
  ASSERT_NE(first, nullptr);
  dc.addConstraint(0, 1, -5, -5);  // x1 - x0 at most 5: contradicts
  EXPECT_EQ(dc.solve(), nullptr);
  // These reads go through the pointer of the first solve, so a failed solve has to leave the
  // earlier values in that same array.
  EXPECT_EQ(first[0], -10);
  EXPECT_EQ(first[1], 0);
  // The contradicting constraint is dropped as well, otherwise the next solve would fail again.
  EXPECT_TRUE(dc.outEdges(0).empty());
  dc.addConstraint(0, 1, -12, -12);  // at most 12 fits
  EXPECT_EQ(solved(dc, 2), (std::vector<double>{-10, 0}));
}

TEST(DifferenceConstraints, NonFiniteOrHugeSeparationsAreInfeasible) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // One bad value is enough, even a huge preference beside a modest minimum. The refusal shows in
  // solve(), not when the constraint is added.
  for (auto [minimum, preferred] : {std::pair{nan, 1.0}, {1.0, nan}, {inf, inf}, {-inf, 1.0},
                                    {1.0, 2e10}, {-3e10, 0.0}}) {
    DifferenceConstraints dc(2);
    dc.addConstraint(1, 0, minimum, preferred);
    EXPECT_EQ(dc.solve(), nullptr) << minimum << " " << preferred;
  }
  DifferenceConstraints later(2);
  later.addConstraint(1, 0, 1, 1);
  ASSERT_NE(later.solve(), nullptr);
  later.addConstraint(0, 1, nan, nan);
  EXPECT_EQ(later.solve(), nullptr);
  EXPECT_EQ(targets(later.outEdges(0)), std::vector<int32_t>{});
}

TEST(StrongComponents, TopologicalOrderWithInsideEdgesFirst) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> edges;
    // Compared as they stand, so the order of the components and of the vertices within each one
    // counts.
    std::vector<std::vector<int32_t>> components;
    std::vector<std::vector<int32_t>> listsAfter;
    std::vector<int32_t> splitTargets;  // -1: the end of the list
  };
  const Case cases[] = {
      {{{0, 1}, {1, 0}, {1, 2}}, {{1, 0}, {2}}, {{1}, {0, 2}, {}}, {-1, 2, -1}},
      // The edge to another component comes first in the list of 0 and moves behind.
      {{{0, 2}, {0, 1}, {1, 0}}, {{1, 0}, {2}}, {{1, 2}, {0}, {}}, {2, -1, -1}},
  };
  for (const Case& c : cases) {
    std::vector<OutEdgeList> lists(3);
    for (auto [p, q] : c.edges) lists[static_cast<size_t>(p)].push_back({q, 0, 0, 0});
    // The lists are rearranged in place and the split positions point into them, so they are read
    // while the lists are still alive.
    const funcmin::ComponentOrder order = funcmin::findComponents(lists);
    EXPECT_EQ(order.components, c.components);
    for (size_t v = 0; v < lists.size(); ++v) {
      EXPECT_EQ(targets(lists[v]), c.listsAfter[v]) << v;
      // The split is the first edge that leaves the component of v. It may be the end of the list,
      // which must not be dereferenced.
      OutEdgePosition split = order.split[v];
      EXPECT_EQ(split == lists[v].end() ? -1 : split->to, c.splitTargets[v]) << v;
    }
  }
}

std::vector<double> levelled(std::vector<double> rooms, double deficit, bool expectedFeasible = true) {
  std::vector<ConstraintEdge> edges;
  for (double room : rooms) edges.push_back({0, 0.0, room, 0.0});
  // The entries point into edges, so they are made only after that vector has stopped growing; a
  // later push_back could move its elements.
  std::vector<CycleEdge> entries;
  for (ConstraintEdge& e : edges) entries.push_back({&e, e.maxWeight});
  entries.push_back({nullptr, 0.0});
  EXPECT_EQ(funcmin::levelCycle(entries, -deficit, DifferenceConstraints::epsilon), expectedFeasible);
  std::vector<double> raised;
  // The weights are read from edges and not from entries, which keeps them in the order of the
  // rooms passed in.
  for (const ConstraintEdge& e : edges) raised.push_back(e.weight);
  return raised;
}

TEST(CycleLevelling, EdgesWithMostRoomGiveFirstAndEndLevel) {
  // The middle edge first gives 2 to come down to room 1. The remaining 2 is shared by all three,
  // so the results are 2/3, 2 + 2/3 and 2/3.
  const std::vector<double> four = levelled({1, 3, 1}, 4);
  EXPECT_NEAR(four[0], 2.0 / 3, 1e-12);
  EXPECT_NEAR(four[1], 8.0 / 3, 1e-12);
  EXPECT_NEAR(four[2], 2.0 / 3, 1e-12);
  EXPECT_EQ(levelled({1, 3, 1}, 2), (std::vector<double>{0, 2, 0}));
  EXPECT_EQ(levelled({1, 3, 1}, 5), (std::vector<double>{1, 3, 1}));  // exactly all the room
  // 5.5 exceeds the total room of 5, and a failed levelling leaves every weight untouched.
  EXPECT_EQ(levelled({1, 3, 1}, 5.5, false), (std::vector<double>{0, 0, 0}));
}

TEST(CycleLevelling, RoomsWithinTheToleranceFormOneGroup) {
  // Exact levelling would raise the first two by 0.500025 and 0.499975. As one group they rise by
  // the same amount, and the third keeps its weight because their rooms stay above 1.
  const std::vector<double> raised = levelled({3, 2.99995, 1}, 1);
  EXPECT_DOUBLE_EQ(raised[0], raised[1]);
  EXPECT_NEAR(raised[0], 0.5, 1e-4);
  EXPECT_EQ(raised[2], 0);
}

}  // namespace
