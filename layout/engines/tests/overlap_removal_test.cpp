// Overlap removal keeps the gap between all boxes and leaves boxes that keep it alone.
#include "engines/overlap_removal.h"

#include <gtest/gtest.h>

#include <random>

#include "darvik/error.h"
#include "engines/tests/engine_checks.h"
#include "tests/diagram_fixture.h"

namespace {

void removeOverlaps(Boxes& b, int32_t gap) {
  RemoveOverlaps(gap, static_cast<int32_t>(b.size()), b.x.data(), b.w.data(), b.y.data(), b.h.data());
}

TEST(RemoveOverlaps, BoxesKeepingTheGapStay) {
  std::mt19937 random(5);
  for (int round = 0; round < 20; ++round) {
    Boxes b(30);
    for (size_t i = 0; i < b.size(); ++i) {
      b.w[i] = 10 + static_cast<int32_t>(random() % 50);
      b.h[i] = 10 + static_cast<int32_t>(random() % 50);
      b.x[i] = static_cast<int32_t>(i % 6) * 80 + static_cast<int32_t>(random() % 10);
      b.y[i] = static_cast<int32_t>(i / 6) * 80 + static_cast<int32_t>(random() % 10);
    }
    const Boxes before = b;
    removeOverlaps(b, 10);
    EXPECT_EQ(b.x, before.x);
    EXPECT_EQ(b.y, before.y);
  }
}

TEST(RemoveOverlaps, RandomBoxesEndTheGapApart) {
  std::mt19937 random(11);
  for (int32_t gap : {0, 1, 10}) {
    Boxes b(60);
    for (size_t i = 0; i < b.size(); ++i) {
      b.w[i] = 5 + static_cast<int32_t>(random() % 60);
      b.h[i] = 5 + static_cast<int32_t>(random() % 60);
      b.x[i] = static_cast<int32_t>(random() % 200);
      b.y[i] = static_cast<int32_t>(random() % 200);
    }
    removeOverlaps(b, gap);
    expectGapKept(b, gap);
  }
}

TEST(RemoveOverlaps, OnePixelOfOverlapIsSharedByBothBoxes) {
  Boxes b(2, 40, 30);
  b.x = {0, 39};
  b.y = {0, 0};
  removeOverlaps(b, 10);
  EXPECT_EQ(b.x[1] - b.x[0], 50);
  EXPECT_LE(std::abs(b.x[0] - -5), 1);
  EXPECT_EQ(b.y, (std::vector<int32_t>{0, 0}));
}

TEST(RemoveOverlaps, AThinStripNearTheTopsSeparatesVertically) {
  Boxes b(2, 40, 40);
  b.x = {0, 20};
  b.y = {0, 38};
  removeOverlaps(b, 0);
  EXPECT_EQ(b.x, (std::vector<int32_t>{0, 20}));
  EXPECT_EQ(b.y[1] - b.y[0], 40);
}

// Sideways only the middle halves of the heights count: 10 to 30 for the box of height 40, 28 to
// 68 for the one of height 80 at y = 8. They share 2 units, so the boxes go apart sideways, 40
// between their left sides, and then only touch, which moves nothing vertically.
TEST(RemoveOverlaps, MiddleHalvesOfDifferentHeightsThatMeetSeparateSideways) {
  Boxes b(2, 40, 40);
  b.h = {40, 80};
  b.x = {0, 20};
  b.y = {0, 8};
  removeOverlaps(b, 0);
  EXPECT_EQ(b.x[1] - b.x[0], 40);
  EXPECT_LE(std::abs(b.x[0] - -10), 1);
  EXPECT_EQ(b.y, (std::vector<int32_t>{0, 8}));
}

TEST(RemoveOverlaps, OutOfRangeSizesAreReportedAndNothingMoves) {
  Boxes b(2);
  b.w[1] = 1 << 30;
  expectLayoutError([&] { removeOverlaps(b, 10); }, "layout: coordinate out of range");
  EXPECT_EQ(b.x, (std::vector<int32_t>{0, 0}));
}

TEST(RemoveOverlaps1D, IntervalsWithDisjointCrossIntervalsStay) {
  int32_t low[] = {0, 5}, high[] = {10, 15};
  const int32_t crossLow[] = {0, 20}, crossHigh[] = {10, 30};
  RemoveOverlaps1D(2, low, high, crossLow, crossHigh);
  EXPECT_EQ(low[1], 5);
  const int32_t sharedLow[] = {0, 0}, sharedHigh[] = {10, 10};
  RemoveOverlaps1D(2, low, high, sharedLow, sharedHigh);
  EXPECT_EQ(high[0], low[1]);
}

}  // namespace
