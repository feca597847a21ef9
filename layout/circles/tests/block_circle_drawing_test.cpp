#include "circles/block_circle_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engines/tests/engine_checks.h"
#include "engines/tests/ring_checks.h"
#include "graphs/graph_library.h"

namespace {

using Edges = std::vector<std::pair<int, int>>;

// Vertices of half diagonal 25: each alone on its circle gets radius 30, 20 from the centre.
struct Drawing {
  explicit Drawing(int n) : x(n, -7), y(n, -9), size(n, 25) {}
  int Draw(const Edges& edges) { return DrawBlockTree(static_cast<int>(x.size()), edges, size, x.data(), y.data()); }
  std::pair<int, int> At(int v) const { return {x[v], y[v]}; }
  std::vector<int32_t> x, y;
  std::vector<int> size;
};

double angleOf(const Drawing& d, int v) {
  const double a = std::atan2(d.y[v], d.x[v]) * 180 / 3.1415926;
  return a < -0.5 ? a + 360 : a;
}

TEST(BlockTreeDrawing, TwoJoinedVerticesSitSideBySide) {
  Drawing d(2);
  ASSERT_EQ(d.Draw({{0, 1}}), 1);
  EXPECT_EQ(d.At(0), std::make_pair(20, 0));
  EXPECT_EQ(d.At(1), std::make_pair(80, 0));
}

TEST(BlockTreeDrawing, EdgeGivenTwiceCountsOnce) {
  Drawing d(2);
  ASSERT_EQ(d.Draw({{0, 1}, {1, 0}, {0, 1}}), 1);
  EXPECT_EQ(d.At(0), std::make_pair(20, 0));
  EXPECT_EQ(d.At(1), std::make_pair(80, 0));
}

TEST(BlockTreeDrawing, TriangleOnOneCircle120DegreesApart) {
  Drawing d(3);
  ASSERT_EQ(d.Draw({{0, 1}, {1, 2}, {2, 0}}), 1);
  std::vector<double> angles;
  for (int v = 0; v < 3; ++v) {
    EXPECT_NEAR(std::hypot(d.x[v], d.y[v]), 20, 1.5) << v;
    angles.push_back(angleOf(d, v));
  }
  std::sort(angles.begin(), angles.end());
  EXPECT_NEAR(angles[0], 0, 0.5);
  EXPECT_NEAR(angles[1], 120, 5);
  EXPECT_NEAR(angles[2], 240, 5);
}

TEST(BlockTreeDrawing, PathOfThreeHasItsMiddleAtTheCentre) {
  Drawing d(3);
  ASSERT_EQ(d.Draw({{0, 1}, {1, 2}}), 1);
  EXPECT_EQ(d.At(1), std::make_pair(20, 0));
  for (int v : {0, 2}) EXPECT_GT(std::hypot(d.x[v] - 20, d.y[v]), 50) << v;
}

TEST(BlockTreeDrawing, UnreachedVertexKeepsItsPlace) {
  Drawing d(4);
  ASSERT_EQ(d.Draw({{0, 1}, {2, 3}}), 1);
  EXPECT_EQ(d.At(2), std::make_pair(-7, -9));
  EXPECT_EQ(d.At(3), std::make_pair(-7, -9));
}

TEST(BlockTreeDrawing, VertexZeroWithoutEdgesFails) {
  Drawing d(3);
  EXPECT_EQ(d.Draw({{1, 2}}), 0);
  EXPECT_STREQ(GraphErrorText(), "Nav koks 1....");
  EXPECT_EQ(d.At(1), std::make_pair(-7, -9));
}

TEST(BlockTreeDrawing, FewerThanTwoVerticesPlaceNothing) {
  Drawing d(1);
  EXPECT_EQ(d.Draw({}), 2);
  EXPECT_EQ(d.At(0), std::make_pair(-7, -9));
}

TEST(BlockCircleDrawing, EdgeEndOutOfRangeFailsWithoutWriting) {
  Boxes b(3);
  b.x = {0, 0, 0};
  b.y = {0, 100, 200};
  Graph g = graphOf(3, {{0, 1}, {1, 5}});
  EXPECT_EQ(BlockCircleDrawing(10, 3, g.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(),
                               g.to.data()),
            0);
  EXPECT_STREQ(GraphErrorText(), "AddAEdge : nav defineta virsotne");
  EXPECT_EQ(b.y, (std::vector<int32_t>{0, 100, 200}));
}

TEST(BlockCircleDrawing, RingsKeepTheirCycleOrder) {
  for (RingCase ring : ringCases()) {
    Boxes b(ring.graph.n);
    ASSERT_EQ(BlockCircleDrawing(10, ring.graph.n, ring.graph.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(),
                                 ring.graph.from.data(), ring.graph.to.data()),
              1)
        << ring.name;
    EXPECT_EQ(straightCrossings(b, ring.graph), 0) << ring.name;
    expectGapKept(b, 10);
  }
}

// A cycle whose corners i with i % every == 0 carry a leaf, or a triangle of two new vertices.
Graph decoratedCycle(int32_t corners, int32_t every, bool triangles) {
  Graph g;
  g.n = corners;
  for (int32_t i = 0; i < corners; ++i) g.Add(i, (i + 1) % corners);
  for (int32_t i = 0; i < corners; i += every) {
    const int32_t a = g.n++;
    g.Add(i, a);
    if (!triangles) continue;
    const int32_t b = g.n++;
    g.Add(a, b);
    g.Add(b, i);
  }
  return g;
}

struct CrossingCase {
  std::string name;
  Graph graph;
  int32_t crossingsAtMost;
};

// Graphs that a circle drawing can draw with few crossings: some corners of a ring hold
// subtrees, some do not, and the ring keeps its order all the same.
std::vector<CrossingCase> crossingCases() {
  std::vector<CrossingCase> cases{
      {"cycle of 8, a leaf on every other corner", decoratedCycle(8, 2, false), 0},
      {"cycle of 9, a leaf on every third corner", decoratedCycle(9, 3, false), 0},
      {"cycle of 12, a leaf on one corner", decoratedCycle(12, 12, false), 0},
      {"hexagon, a triangle on each corner", decoratedCycle(6, 1, true), 0},
      {"cycle of 20, a triangle on every fourth corner", decoratedCycle(20, 4, true), 0},
      {"two squares sharing a corner", graphOf(7, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 6}, {6, 0}}), 0},
      {"a tree", graphOf(10, {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 9}, {3, 6}, {3, 8}, {0, 7}}), 0},
      {"hexagon numbered as a star", graphOf(6, {{0, 2}, {2, 4}, {4, 1}, {1, 3}, {3, 5}, {5, 0}}), 0},
      {"complete graph on four", graphOf(4, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}), 1},
  };
  for (RingCase& ring : ringCases()) cases.push_back({ring.name, ring.graph, 0});
  return cases;
}

TEST(BlockCircleDrawing, SmallGraphsKeepTheirRingsUncrossed) {
  for (CrossingCase& c : crossingCases()) {
    Boxes b(c.graph.n);
    ASSERT_EQ(BlockCircleDrawing(10, c.graph.n, c.graph.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(),
                                 c.graph.from.data(), c.graph.to.data()),
              1)
        << c.name;
    EXPECT_LE(straightCrossings(b, c.graph), c.crossingsAtMost) << c.name;
    expectGapKept(b, 10);
  }
}

// A vertex on a large ring holds its leaves close by, not pushed out past the ring's far side.
TEST(BlockCircleDrawing, LeavesOnALargeRingStayNearTheirCorner) {
  Graph g = decoratedCycle(200, 200, false);
  g.Add(0, g.n++);
  Boxes b(g.n);
  ASSERT_EQ(BlockCircleDrawing(10, g.n, g.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(),
                               g.to.data()),
            1);
  for (int32_t leaf = 200; leaf < g.n; ++leaf) {
    EXPECT_LT(std::hypot(b.x[leaf] - b.x[0], b.y[leaf] - b.y[0]), 200) << leaf;
  }
  EXPECT_EQ(straightCrossings(b, g), 0);
}

// A random graph has one large block with many small trees on it: they stay near its rim, and
// the block, full of chords, goes round a band of tracks, so that the drawing spans about half
// of one circle holding all boxes side by side (before the band: up to 0.64 of it).
TEST(BlockCircleDrawing, TreesOnALargeBlockStayNearItsRim) {
  const double halfDiagonal = std::hypot(20, 15);
  for (uint32_t seed : {1u, 2u, 3u}) {
    Graph g = randomConnectedGraph(300, seed);
    Boxes b(g.n);
    ASSERT_EQ(BlockCircleDrawing(10, g.n, g.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(),
                                 g.to.data()),
              1);
    const auto [left, right] = std::minmax_element(b.x.begin(), b.x.end());
    const auto [top, bottom] = std::minmax_element(b.y.begin(), b.y.end());
    const double allOnOneCircle = 2 * g.n * halfDiagonal / 3.1415926;
    EXPECT_LT(*right - *left, 0.55 * allOnOneCircle) << seed;
    EXPECT_LT(*bottom - *top, 0.55 * allOnOneCircle) << seed;
  }
}

// A ring far too long for one circle goes round a band of tracks, in its order all the same:
// the drawing spans a fraction of one circle holding every box side by side, and its cycle
// stays uncrossed. A vertex node that its neighbours' subtrees push out beyond the band may
// cross a line or two beside it.
TEST(BlockCircleDrawing, LargeRingsGoRoundABandOfTracks) {
  const double halfDiagonal = std::hypot(20, 15);
  for (int32_t every : {0, 7}) {
    Graph g = every == 0 ? ringGraph(900, false) : decoratedCycle(900, every, false);
    Boxes b(g.n);
    ASSERT_EQ(BlockCircleDrawing(10, g.n, g.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(),
                                 g.to.data()),
              1)
        << every;
    const auto [left, right] = std::minmax_element(b.x.begin(), b.x.end());
    const auto [top, bottom] = std::minmax_element(b.y.begin(), b.y.end());
    const double allOnOneCircle = 2 * 900 * halfDiagonal / 3.1415926;
    EXPECT_LT(*right - *left, 0.45 * allOnOneCircle) << every;
    EXPECT_LT(*bottom - *top, 0.45 * allOnOneCircle) << every;
    EXPECT_LE(straightCrossings(b, g), every == 0 ? 0 : 2) << every;
    expectGapKept(b, 10);
  }
}

// Blocks, bridges, loops and duplicates of all sizes: placed, the boxes kept apart.
TEST(BlockCircleDrawing, RandomGraphsArePlacedApart) {
  std::mt19937 random(109);
  for (int round = 0; round < 40; ++round) {
    const int n = 2 + round * 3;
    Graph g;
    g.n = n;
    std::uniform_int_distribution<int> any(0, n - 1);
    for (int v = 1; v < n; ++v) g.Add(std::uniform_int_distribution<int>(0, v - 1)(random), v);
    for (int e = 0; e < n / 3 + round % 4; ++e) g.Add(any(random), any(random));
    Boxes b(n);
    ASSERT_EQ(BlockCircleDrawing(10, n, g.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(),
                                 g.to.data()),
              1)
        << "round " << round << ": " << GraphErrorText();
    expectGapKept(b, 10);
  }
}

}  // namespace
