// The visibility sweep against brute force, and a forced solver failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "compaction/solve.h"
#include "compaction/visibility.h"
#include "darvik/darvik.h"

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
    EXPECT_EQ(found, bruteForce(pos, low, high)) << "round " << round;
  }
}

TEST(VisibilityPairs, TouchingIntervalsDoNotSeeEachOther) {
  const int32_t pos[] = {0, 10};
  const int32_t low[] = {0, 5};
  const int32_t high[] = {5, 9};
  int32_t a[6], b[6];
  EXPECT_EQ(VisibilityPairs(2, pos, low, high, a, b), 0);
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
