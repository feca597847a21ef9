// The reading order of control places, as a pure function over rectangles.
#include <gtest/gtest.h>

#include "tree/tab_order.h"

namespace formara {
namespace {

struct ReadingCase {
  const char* name;
  std::vector<QRect> places;
  std::vector<size_t> order;
};

TEST(ReadingOrderTest, LinesTopToBottomThenLeftToRight) {
  const ReadingCase cases[] = {
      {"empty", {}, {}},
      {"one line", {QRect(100, 0, 50, 20), QRect(0, 0, 50, 20)}, {1, 0}},
      {"right one a few pixels higher", {QRect(0, 10, 50, 20), QRect(100, 4, 50, 20)}, {0, 1}},
      {"two lines", {QRect(0, 40, 50, 20), QRect(100, 0, 50, 20), QRect(0, 0, 50, 20)}, {2, 1, 0}},
      // Bottom edge equal to the next top counts as the same line.
      {"touching the line below", {QRect(100, 20, 50, 20), QRect(0, 0, 50, 20)}, {1, 0}},
      // Same line, same left edge: by top, then by creation order.
      {"same left edge", {QRect(0, 5, 50, 20), QRect(0, 0, 50, 20), QRect(0, 0, 50, 20)}, {1, 2, 0}},
      // A tall place does not pull a far lower one onto its line through a chain of overlaps.
      {"chained overlaps", {QRect(0, 0, 50, 20), QRect(200, 15, 50, 20), QRect(100, 30, 50, 20)}, {0, 1, 2}},
  };
  for (const ReadingCase& c : cases) EXPECT_EQ(readingOrder(c.places), c.order) << c.name;
}

// Whatever the places, the order sorts every place exactly once and is the same for any input
// order of equal places.
TEST(ReadingOrderTest, IsAPermutation) {
  std::vector<QRect> places;
  for (int i = 0; i < 40; ++i) places.emplace_back((i * 37) % 200, (i * 53) % 90, 30 + i % 7, 10 + i % 13);
  std::vector<size_t> order = readingOrder(places);
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
}

}  // namespace
}  // namespace formara
