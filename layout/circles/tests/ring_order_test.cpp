#include "circles/ring_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Edges = std::vector<std::pair<int, int>>;

// Crossings of the chords between items standing round a circle in `order`.
int chordCrossings(const std::vector<int>& order, const Edges& edges) {
  std::vector<int> place(order.size());
  for (size_t i = 0; i < order.size(); ++i) place[order[i]] = static_cast<int>(i);
  int crossings = 0;
  for (size_t e = 0; e < edges.size(); ++e) {
    const int a = std::min(place[edges[e].first], place[edges[e].second]);
    const int b = std::max(place[edges[e].first], place[edges[e].second]);
    for (size_t f = e + 1; f < edges.size(); ++f) {
      const int x = place[edges[f].first];
      const int y = place[edges[f].second];
      if (x == a || x == b || y == a || y == b) continue;
      if ((x > a && x < b) != (y > a && y < b)) ++crossings;
    }
  }
  return crossings;
}

bool isPermutation(std::vector<int> order, int count) {
  std::sort(order.begin(), order.end());
  for (int i = 0; i < count; ++i) {
    if (order[i] != i) return false;
  }
  return static_cast<int>(order.size()) == count;
}

// A cycle of `count` items numbered every `stride`-th round it, with a chord from item 0 to the
// one halfway round.
Edges strideCycle(int count, int stride) {
  Edges edges;
  for (int i = 0; i < count; ++i) edges.emplace_back(i * stride % count, (i + 1) * stride % count);
  edges.emplace_back(0, count / 2 * stride % count);
  return edges;
}

std::vector<int> identityOrder(int count) {
  std::vector<int> order(count);
  for (int i = 0; i < count; ++i) order[i] = i;
  return order;
}

// Small rings and rings past the size that gets shuffled tries alike.
TEST(RingOrder, OrderWithoutCrossingsStays) {
  for (const int count : {6, 240}) {
    EXPECT_EQ(SiftRingOrder(count, strideCycle(count, 1)), identityOrder(count)) << count;
  }
}

struct SiftCase {
  const char* name;
  int count;
  Edges edges;
};

// Rings given in a tangled order come out with fewer crossings, and still hold every item once.
TEST(RingOrder, SiftingUntanglesRings) {
  const std::vector<SiftCase> cases{
      {"hexagon numbered as a star", 6, {{0, 2}, {2, 4}, {4, 1}, {1, 3}, {3, 5}, {5, 0}}},
      {"cycle of 12 numbered every fifth", 12, {{0, 5}, {5, 10}, {10, 3}, {3, 8}, {8, 1}, {1, 6}, {6, 11}, {11, 4},
                                                {4, 9}, {9, 2}, {2, 7}, {7, 0}}},
      {"two squares sharing a corner, mixed", 7, {{0, 4}, {4, 1}, {1, 5}, {5, 0}, {0, 2}, {2, 6}, {6, 3}, {3, 0}}},
      {"cycle of 240 numbered every seventh", 240, strideCycle(240, 7)},
  };
  for (const SiftCase& c : cases) {
    const std::vector<int> order = SiftRingOrder(c.count, c.edges);
    ASSERT_TRUE(isPermutation(order, c.count)) << c.name;
    EXPECT_LT(chordCrossings(order, c.edges), chordCrossings(identityOrder(c.count), c.edges)) << c.name;
  }
}

// A plain cycle whose last item belongs between items 4 and 5: it goes there.
TEST(RingOrder, MisplacedItemGoesBetweenItsNeighbours) {
  for (const int count : {12, 240}) {
    Edges edges;
    std::vector<int> cycle = identityOrder(count - 1);
    cycle.insert(cycle.begin() + 5, count - 1);
    for (int i = 0; i < count; ++i) edges.emplace_back(cycle[i], cycle[(i + 1) % count]);
    EXPECT_EQ(chordCrossings(SiftRingOrder(count, edges), edges), 0) << count;
  }
}

TEST(RingOrder, CompleteGraphOnFourKeepsItsOneCrossing) {
  const Edges complete{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  const std::vector<int> order = SiftRingOrder(4, complete);
  ASSERT_TRUE(isPermutation(order, 4));
  EXPECT_EQ(chordCrossings(order, complete), 1);
}

TEST(RingOrder, FewItemsStayInOrder) {
  EXPECT_EQ(SiftRingOrder(3, {{0, 1}, {1, 2}, {2, 0}}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(SiftRingOrder(1, {}), (std::vector<int>{0}));
  EXPECT_TRUE(SiftRingOrder(0, {}).empty());
}

}  // namespace
