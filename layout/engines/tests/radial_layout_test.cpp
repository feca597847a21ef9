// The radial layout: groups of blocks and cut vertices, rings around the tree's centre.
#include "engines/radial_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "darvik/error.h"
#include "engines/radial_parts.h"
#include "engines/tests/engine_checks.h"
#include "engines/tests/ring_checks.h"
#include "tests/diagram_fixture.h"
#include "tests/drawing_measures.h"

namespace {

Boxes radialLayout(Graph g, int32_t gap = 10) {
  Boxes b(g.n);
  RadialLayout(gap, g.n, g.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(), g.to.data());
  return b;
}

double centreDistance(const Boxes& b, size_t i, double cx, double cy) {
  return std::hypot(b.x[i] + b.w[i] / 2 - cx, b.y[i] + b.h[i] / 2 - cy);
}

TEST(RadialLayout, ASingleNodeIsCentredOnTheOrigin) {
  const Boxes b = radialLayout(graphOf(1, {}));
  EXPECT_EQ(b.x[0], -20);
  EXPECT_EQ(b.y[0], -15);
}

TEST(RadialLayout, ACycleOfFiveIsOneCircle) {
  const Boxes b = radialLayout(graphOf(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}}));
  const double expected = 60 / (2 * std::sin(std::numbers::pi / 5));
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(centreDistance(b, i, 0, 0), expected, 1.5) << i;
  expectGapKept(b, 10);
}

TEST(RadialLayout, RingsKeepTheirCycleOrder) {
  for (const RingCase& ring : ringCases()) {
    const Boxes b = radialLayout(ring.graph);
    EXPECT_EQ(straightCrossings(b, ring.graph), 0) << ring.name;
    expectGapKept(b, 10);
  }
}

// Rings long enough to be spread by what their places hold keep their order all the same: a
// cycle round its band of tracks, its leaves beyond it.
TEST(RadialLayout, LongRingsKeepTheirCycleOrder) {
  for (const int32_t corners : {40, 120, 300}) {
    for (const bool leaves : {false, true}) {
      const Graph g = ringGraph(corners, leaves);
      const Boxes b = radialLayout(g);
      EXPECT_EQ(straightCrossings(b, g), 0) << corners << (leaves ? " with leaves" : "");
      expectGapKept(b, 10);
    }
  }
}

Graph chordedCycle(int32_t corners, uint32_t seed) {
  return graphOf(corners, drawing_measures::chordedCycleEdges(corners, seed));
}

TEST(RadialLayout, ABlockWhoseChordsNeedNotCrossIsDrawnWithoutCrossings) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const Graph g = chordedCycle(6 + static_cast<int32_t>(seed % 10), seed);
    const Boxes b = radialLayout(g);
    EXPECT_EQ(straightCrossings(b, g), 0) << "seed " << seed;
    expectGapKept(b, 10);
  }
}

// The random graphs of the quality benchmark have one large block: its chords cross, but far
// fewer than in the order in which the search meets its nodes.
TEST(RadialLayout, ALargeBlockIsUntangled) {
  const Graph g = randomConnectedGraph(100, 100);
  EXPECT_LT(straightCrossings(radialLayout(g), g), 600);
}

TEST(RadialLayout, AStarPutsItsLeavesOnOneRingAroundTheCentre) {
  Graph star = graphOf(9, {});
  for (int32_t leaf = 1; leaf < 9; ++leaf) star.Add(0, leaf);
  const Boxes b = radialLayout(star);
  EXPECT_EQ(b.x[0], -20);
  EXPECT_EQ(b.y[0], -15);
  const double ring = centreDistance(b, 1, 0, 0);
  EXPECT_GT(ring, 50);
  for (size_t leaf = 2; leaf < 9; ++leaf) EXPECT_NEAR(centreDistance(b, leaf, 0, 0), ring, 1.5) << leaf;
  expectGapKept(b, 10);
}

TEST(RadialLayout, DuplicateEdgesAndLoopsChangeNothing) {
  const Graph plain = graphOf(6, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 5}});
  const Graph noisy = graphOf(6, {{0, 1}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 2}, {3, 4}, {4, 5}, {5, 4}, {5, 5}});
  expectSamePlaces(radialLayout(plain), radialLayout(noisy));
}

TEST(RadialLayout, ABridgeBetweenCutVerticesJoinsTheirGroupsDirectly) {
  const Graph path = graphOf(4, {{0, 1}, {1, 2}, {2, 3}});
  const RadialGroups groups = FindGroups(CleanAdjacency(path.n, path.m(), path.from.data(), path.to.data()));
  ASSERT_EQ(groups.count, 4);
  ASSERT_EQ(groups.treeFirst.size(), 3u);
  const int32_t b = groups.groupOf[1], c = groups.groupOf[2];
  bool direct = false;
  for (size_t k = 0; k < groups.treeFirst.size(); ++k) {
    direct = direct || (groups.treeFirst[k] == std::min(b, c) && groups.treeSecond[k] == std::max(b, c));
  }
  EXPECT_TRUE(direct);
}

TEST(RadialLayout, GroupTreesHaveOneEdgeFewerThanGroups) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const Graph g = randomConnectedGraph(10 + static_cast<int32_t>(seed) * 3, seed);
    Graph sparse = g;
    sparse.from.resize(g.n - 1);  // the spanning tree alone: every inner node a cut vertex
    sparse.to.resize(g.n - 1);
    for (const Graph* graph : {&g, static_cast<const Graph*>(&sparse)}) {
      const RadialGroups groups =
          FindGroups(CleanAdjacency(graph->n, graph->m(), graph->from.data(), graph->to.data()));
      EXPECT_EQ(static_cast<int32_t>(groups.treeFirst.size()), groups.count - 1) << seed;
    }
  }
}

double allOnOneCircle(int32_t n) { return 2 * n * std::hypot(20, 15) / std::numbers::pi; }

double span(const Boxes& b) {
  const auto [left, right] = std::minmax_element(b.x.begin(), b.x.end());
  const auto [top, bottom] = std::minmax_element(b.y.begin(), b.y.end());
  return std::max(*right - *left, *bottom - *top);
}

// A random graph has one large block, full of chords, with small trees on its cut vertices: the
// block goes round a band of tracks and the cut vertices round a ring just beyond it, so that
// the drawing spans a fraction of one circle holding all boxes side by side (before: all of it and
// more, the block on one ring with its trees outside).
TEST(RadialLayout, ALargeBlockGoesRoundABandWithItsTreesBesideIt) {
  for (const auto& [n, seed] : {std::pair{300, 1u}, std::pair{1000, 2u}, std::pair{1000, 3u}}) {
    const Graph g = randomConnectedGraph(n, seed);
    const Boxes b = radialLayout(g);
    EXPECT_LT(span(b), 0.45 * allOnOneCircle(n)) << n << " " << seed;
    expectGapKept(b, 10);
  }
}

// Neighbouring corners of a long chorded ring that hold leaves and ones that hold none: the
// leaves stay beside their corners instead of going far out where two such corners stand close
// (before: nearly three times the ring's radius from the centre).
TEST(RadialLayout, LeavesOfNeighbouringCornersStayNearTheRing) {
  Graph g = chordedCycle(120, 5);
  for (int32_t corner = 0; corner < 120; corner += 5) {
    for (int32_t leaf = 0; leaf < 3; ++leaf) g.Add(corner, g.n++);
    g.Add(corner + 1, g.n++);
  }
  const Boxes b = radialLayout(g);
  double ring = 0, farthest = 0;
  for (int32_t v = 0; v < g.n; ++v) {
    double& most = v < 120 ? ring : farthest;
    most = std::max(most, centreDistance(b, v, 0, 0));
  }
  EXPECT_LT(farthest, 1.3 * ring);
  expectGapKept(b, 10);
}

TEST(RadialLayout, RandomGraphsAreDrawnAlikeEveryTimeWithoutOverlaps) {
  for (int32_t n : {12, 80, 300}) {
    const Graph g = randomConnectedGraph(n, static_cast<uint32_t>(n) + 1);
    expectSameTwiceTheGapApart([&] { return radialLayout(g); }, 10);
  }
}

TEST(RadialLayout, ADisconnectedGraphIsReportedAndNothingMoves) {
  Graph g = graphOf(3, {{0, 1}});
  Boxes b(3);
  b.x = {1, 2, 3};
  expectLayoutError(
      [&] {
        RadialLayout(10, g.n, g.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(), g.to.data());
      },
      "layout: graph not connected");
  EXPECT_EQ(b.x, (std::vector<int32_t>{1, 2, 3}));
}

}  // namespace
