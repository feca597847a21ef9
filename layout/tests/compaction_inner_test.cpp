// The visibility sweep against brute force, and a forced solver failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "compaction/segment_order.h"
#include "compaction/solve.h"
#include "compaction/vconf.h"
#include "compaction/visibility.h"
#include "text_fixture.h"

namespace {

using PairSet = std::set<std::pair<int32_t, int32_t>>;

// Unit cell by unit cell of its cross interval, b sees the last object before it in sweep order
// that covers the cell.
PairSet bruteForce(const std::vector<int32_t>& pos, const std::vector<int32_t>& low, const std::vector<int32_t>& high) {
  const auto n = static_cast<int32_t>(pos.size());
  PairSet pairs;
  for (int32_t b = 0; b < n; ++b) {
    for (int32_t cell = low[b]; cell < high[b]; ++cell) {
      // The last object before b (in sweep order) over this unit cell.
      int32_t last = -1;
      for (int32_t a = 0; a < n; ++a) {
        const bool before = pos[a] < pos[b] || (pos[a] == pos[b] && a < b);
        if (!before || cell < low[a] || cell >= high[a]) continue;
        if (last < 0 || pos[a] > pos[last] || (pos[a] == pos[last] && a > last)) last = a;
      }
      if (last >= 0) pairs.insert({last, b});
    }
  }
  return pairs;
}

// Whether every brute-force pair follows from the found ones, as a chain of pairs.
bool impliedBy(const PairSet& found, const std::pair<int32_t, int32_t>& wanted) {
  std::set<int32_t> reached{wanted.first};
  std::vector<int32_t> open{wanted.first};
  while (!open.empty()) {
    const int32_t at = open.back();
    open.pop_back();
    for (auto it = found.lower_bound({at, INT32_MIN}); it != found.end() && it->first == at; ++it) {
      if (reached.insert(it->second).second) open.push_back(it->second);
    }
  }
  return reached.count(wanted.second) != 0;
}

// Every found pair is a direct sighting; a direct sighting not found runs through a cutter.
TEST(VisibilityPairs, MatchesBruteForceOnRandomBoxes) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    const int32_t n = 1 + static_cast<int32_t>(random() % 30);
    std::vector<int32_t> pos(n), low(n), high(n);
    for (int32_t i = 0; i < n; ++i) {
      pos[i] = static_cast<int32_t>(random() % 20);
      low[i] = static_cast<int32_t>(random() % 40);
      high[i] = low[i] + 1 + static_cast<int32_t>(random() % 15);
    }
    std::vector<int32_t> a(3 * n), b(3 * n);
    const int32_t count = VisibilityPairs(n, pos.data(), low.data(), high.data(), a.data(), b.data());
    ASSERT_LE(count, 3 * n);
    PairSet found;
    for (int32_t k = 0; k < count; ++k) found.insert({a[k], b[k]});
    EXPECT_EQ(found.size(), static_cast<size_t>(count)) << "a pair reported twice";
    const PairSet direct = bruteForce(pos, low, high);
    for (const auto& pair : found) EXPECT_EQ(direct.count(pair), 1u) << "round " << round;
    for (const auto& pair : direct) EXPECT_TRUE(impliedBy(found, pair)) << "round " << round;
  }
}

struct SightCase {
  const char* name;
  std::vector<int32_t> low;  // by position, one object per position
  std::vector<int32_t> high;
  std::vector<int32_t> kinds;
  PairSet pairs;
};

class VisibilityKinds : public testing::TestWithParam<SightCase> {};

TEST_P(VisibilityKinds, PairsAsTheKindsSay) {
  const SightCase& c = GetParam();
  const auto n = static_cast<int32_t>(c.low.size());
  std::vector<int32_t> pos(n);
  for (int32_t i = 0; i < n; ++i) pos[i] = 10 * i;
  std::vector<int32_t> a(3 * n), b(3 * n);
  const int32_t count = VisibilityPairs(n, pos.data(), c.low.data(), c.high.data(), a.data(), b.data(), c.kinds.data());
  PairSet found;
  for (int32_t k = 0; k < count; ++k) found.insert({a[k], b[k]});
  EXPECT_EQ(found, c.pairs);
}

// Labels lie across the horizontal pass as points; two on one spot keep their distance from what
// lies behind them, not from each other, while ordinary points queue up one behind the other.
INSTANTIATE_TEST_SUITE_P(
    Table, VisibilityKinds,
    testing::Values(SightCase{"touching_ends", {0, 5}, {5, 9}, {0, 0}, {}},
                    SightCase{"point_at_an_own_end", {0, 10}, {10, 10}, {0, 0}, {}},
                    SightCase{"label_at_an_own_end", {0, 10}, {10, 10}, {0, 3}, {}},
                    SightCase{"points_stacked", {0, 4, 4}, {10, 4, 4}, {0, 0, 0}, {{0, 1}, {1, 2}}},
                    SightCase{"labels_stacked", {0, 4, 4}, {10, 4, 4}, {0, 3, 3}, {{0, 1}, {0, 2}}},
                    SightCase{"point_then_label", {0, 4, 4}, {10, 4, 4}, {0, 0, 3}, {{0, 1}, {1, 2}}},
                    SightCase{"label_then_point", {0, 4, 4}, {10, 4, 4}, {0, 3, 0}, {{0, 1}, {1, 2}}},
                    SightCase{"labels_at_a_cut", {0, 5, 5, 5}, {10, 15, 5, 5}, {0, 0, 3, 3},
                              {{0, 1}, {0, 2}, {0, 3}}},
                    SightCase{"points_at_a_cut", {0, 5, 5, 5}, {10, 15, 5, 5}, {0, 0, 0, 0},
                              {{0, 1}, {0, 2}, {2, 3}}}),
    [](const testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

int32_t variableOf(const GVconf& conf, const GLabel* label) {
  for (int32_t v = 0; v < static_cast<int32_t>(conf.variables.size()); ++v) {
    if (conf.LabelOf(v) == label) return v;
  }
  return -1;
}

bool hasPair(const GVconf& conf, int32_t a, int32_t b) {
  return std::any_of(conf.pairs.begin(), conf.pairs.end(), [&](const GVconf::Pair& p) { return p.a == a && p.b == b; });
}

// Two labels beside a vertical path at one height lie across the horizontal pass as points on
// one spot: each keeps its distance from the path, neither is held behind the other.
TEST(VconfLabels, StackedOnOneSpotSeeThePathNotEachOther) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* top = d->AddNodeXY_D(80, 0, 120, 40);
  GNode* bottom = d->AddNodeXY_D(80, 400, 120, 440);
  GPath* path = d->addPath_D(top, bottom);
  path->points = {{100, 40}, {100, 400}};
  path->invalid = 0;
  GLabel* near = d->AddPathLabel_D(path, 20, 10, label_adj::any);
  GLabel* far = d->AddPathLabel_D(path, 20, 10, label_adj::any);
  for (GLabel* label : {near, far}) {
    label->y = 150;
    label->segment = 0;
  }
  near->x = 110;
  far->x = 140;
  GVconf conf(*d, 0, true);
  conf.MakeObstGraph();
  const int32_t segment = conf.SupportVariable(0);  // no supports: the first segment variable
  ASSERT_TRUE(conf.IsSegment(segment));
  EXPECT_TRUE(hasPair(conf, segment, variableOf(conf, near)));
  EXPECT_TRUE(hasPair(conf, segment, variableOf(conf, far)));
  EXPECT_FALSE(hasPair(conf, variableOf(conf, near), variableOf(conf, far)));
}

// Two paths, each with its segment k on the line x = 100; the first path is defined first.
struct TieCase {
  const char* name;
  const char* first;
  const char* second;
  int32_t k;
  bool firstGoesFirst;
};

class SegmentTies : public testing::TestWithParam<TieCase> {};

TEST_P(SegmentTies, OrderThePathsSoThatTheyDoNotCross) {
  const TieCase& c = GetParam();
  // The ends only anchor the paths; the walks read their points.
  DiagramPtr d = loadDiagram(layoutMode::automatic,
                             std::string("8: node {x=0 y=-500 l=10 h=10}\n9: node {x=0 y=500 l=10 h=10}\n") +
                                 "1: path {startnode=8 endnode=9 construction=(" + c.first + ")}\n" +
                                 "2: path {startnode=8 endnode=9 construction=(" + c.second + ")}\n");
  const PathSegment first{objectOf<GPath>(*d, "1"), c.k};
  const PathSegment second{objectOf<GPath>(*d, "2"), c.k};
  const PassAxis horizontal{false};
  EXPECT_EQ(SegmentGoesFirst(first, second, horizontal), c.firstGoesFirst);
  EXPECT_EQ(SegmentGoesFirst(second, first, horizontal), !c.firstGoesFirst);
}

// Where the paths part, the second path's stretch starts lower, so ordering by the low end alone
// would put it first and make the paths cross.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentTies,
    testing::Values(
        TieCase{"apart_the_lower_first", "{100 200}{100 300}", "{100 0}{100 100}", 1, false},
        // The second path leaves toward larger x at y = 150 while the first runs on to 200.
        TieCase{"parting_toward_larger_y", "{30 60}{100 60}{100 200}{200 200}", "{200 10}{100 10}{100 150}{200 150}", 2,
                true},
        // Both end at y = 200; going the other way the first path leaves toward smaller x first.
        TieCase{"parting_toward_smaller_y", "{0 50}{100 50}{100 200}", "{200 20}{100 20}{100 200}", 2, true},
        // Both turn toward larger x at (100, 200) and part later: the first turns to larger y at 300.
        TieCase{"turning_together", "{100 50}{100 200}{300 200}{300 400}", "{100 0}{100 200}{400 200}{400 0}", 1,
                true},
        // Along each other to their ends: the path defined first goes first when it runs toward
        // smaller y.
        TieCase{"alike_first_toward_smaller_y", "{100 300}{100 0}", "{100 0}{100 300}", 1, true},
        TieCase{"alike_first_toward_larger_y", "{100 0}{100 300}", "{100 300}{100 0}", 1, false}),
    [](const testing::TestParamInfo<TieCase>& info) { return std::string(info.param.name); });

// A stretch of a tie and the place its paths want it at among those it overlaps.
struct Stretch {
  int32_t low;
  int32_t high;
  int32_t rank;
};

std::vector<Stretch> tieOrdered(std::vector<Stretch> stretches, bool circular) {
  const auto range = [](const Stretch& s) { return std::pair{s.low, s.high}; };
  const auto before = [circular](const Stretch& a, const Stretch& b) {
    return circular ? (a.rank + 1) % 3 == b.rank : a.rank < b.rank;
  };
  TieOrder(stretches, range, before);
  return stretches;
}

// [3, 4] must go before [2, 4], which it overlaps; it does not overlap [1, 3], which comes first
// by its low end, and a sort that compared the two put [3, 4] after both.
TEST(TieOrder, EveryOverlappingPairGoesAsItsPathsWant) {
  const std::vector<Stretch> ordered = tieOrdered({{2, 4, 2}, {4, 5, 3}, {3, 4, 0}, {1, 3, 2}, {8, 9, 0}}, false);
  ASSERT_EQ(ordered.size(), 5u);
  for (size_t i = 0; i < ordered.size(); ++i) {
    for (size_t j = i + 1; j < ordered.size(); ++j) {
      const bool overlapping = std::max(ordered[i].low, ordered[j].low) < std::min(ordered[i].high, ordered[j].high);
      if (overlapping) {
        EXPECT_LE(ordered[i].rank, ordered[j].rank) << i << " " << j;
      }
    }
  }
}

// Wishes that run in a circle (0 before 1 before 2 before 0) still give every stretch one place.
TEST(TieOrder, CircularWishesKeepEveryStretch) {
  const std::vector<Stretch> ordered = tieOrdered({{0, 10, 0}, {1, 11, 1}, {2, 12, 2}}, true);
  std::vector<int32_t> ranks;
  for (const Stretch& s : ordered) ranks.push_back(s.rank);
  std::sort(ranks.begin(), ranks.end());
  EXPECT_EQ(ranks, (std::vector<int32_t>{0, 1, 2}));
}

class ForcedFailure : public testing::Test {
 protected:
  void TearDown() override { ForceSolverFailure(""); }
};

TEST_F(ForcedFailure, LeavesEveryPositionAsItWasAndKeepsTheText) {
  GDiagram* d = CreDiagram(10, 100, 2);
  GNode* a = d->AddNodeXY(0, 0, 40, 40);
  GNode* b = d->AddNodeXY(10, 10, 50, 50);
  a->rect = {0, 0, 40, 40};
  b->rect = {10, 10, 40, 40};
  GPath* p = d->addPath_D(a, b);
  p->points = {{20, 40}, {20, 45}, {30, 45}, {30, 10}};
  const std::vector<GPoint> points = p->points;
  ForceSolverFailure("Funcmin: graph not acyclic");
  EXPECT_NO_THROW(d->Finish());
  EXPECT_NO_THROW(d->CompressDiagram(3, 1.0f));
  EXPECT_EQ(a->rect, (GRectangle{0, 0, 40, 40}));
  EXPECT_EQ(b->rect, (GRectangle{10, 10, 40, 40}));
  EXPECT_EQ(d->TakeLastLayoutError(), "Funcmin: graph not acyclic");
  EXPECT_EQ(d->TakeLastLayoutError(), "");
  DelDiagram(d);
}

}  // namespace

namespace {

// A squared difference with an offset pulls the two variables that far apart: pulled to 0 and to
// 100 with weight 1, and their difference to the offset d with weight w, they end
// (100 + 2 w d) / (1 + 2 w) apart round their middle, 50.
TEST(QuadraticProblemTerms, SquaredDifferencePullsToItsOffset) {
  constexpr double w = 10;
  for (const double d : {30.0, -30.0, 0.0}) {
    QuadraticProblem problem(2);
    problem.AddPull(0, 0, 1);
    problem.AddPull(1, 100, 1);
    problem.AddSquaredDifference(1, 0, w, d);
    const std::vector<double> x = SolveSeparation(problem, {0, 100}, {}, {});
    EXPECT_NEAR(x[1] - x[0], (100 + 2 * w * d) / (1 + 2 * w), 0.5) << d;
    EXPECT_NEAR(x[0] + x[1], 100, 1) << d;
  }
}

}  // namespace
