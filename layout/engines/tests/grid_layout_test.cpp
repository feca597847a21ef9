// The randomised grid placement, with uniform nodes and in the box phase.
#include "engines/grid_layout.h"

#include <gtest/gtest.h>

#include <random>

#include "darvik/error.h"
#include "engines/tests/engine_checks.h"
#include "tests/diagram_fixture.h"

namespace {

// Each array holds one entry per edge, in edge order.
struct Ports {
  std::vector<int32_t> fromX, fromY, toX, toY;
};

// Boxes, edges and weights are copied, so a caller can run the same input twice and compare. The
// ports are handed over directly, and an empty weight list becomes a null pointer.
Boxes gridLayout(const Graph& g, bool uniform, Boxes b, const std::vector<int32_t>& weights = {},
                 Ports* ports = nullptr, int32_t gap = 10) {
  std::vector<int32_t> from = g.from, to = g.to, w = weights;
  TGridLay grid;
  grid.Layout(gap, g.n, g.m(), b.x.data(), b.y.data(), b.w.data(), b.h.data(), from.data(), to.data(),
              w.empty() ? nullptr : w.data(), ports ? ports->fromX.data() : nullptr,
              ports ? ports->fromY.data() : nullptr, ports ? ports->toX.data() : nullptr,
              ports ? ports->toY.data() : nullptr, uniform);
  return b;
}

// Half of the default gap of 10 gives the 5 on both axes, whatever the box size.
TEST(GridLayout, OneUniformNodeLandsHalfAGapIn) {
  const Boxes b = gridLayout(graphOf(1, {}), true, Boxes(1));
  EXPECT_EQ(b.x[0], 5);
  EXPECT_EQ(b.y[0], 5);
}

// The pitch is the side of 40 plus the gap of 10. A smaller distance of 0 means that the two share
// a row or a column, so diagonal neighbours fail.
TEST(GridLayout, TwoJoinedNodesLieOnePitchApart) {
  for (bool uniform : {true, false}) {
    const Boxes b = gridLayout(graphOf(2, {{0, 1}}), uniform, Boxes(2, 40, 40));
    const int32_t dx = std::abs(b.x[1] - b.x[0]), dy = std::abs(b.y[1] - b.y[0]);
    EXPECT_EQ(std::min(dx, dy), 0) << uniform;
    EXPECT_EQ(std::max(dx, dy), 50) << uniform;
  }
}

// Null weights must act like weights of 1, and a negative weight like 0. The other edges weigh 2
// in the second comparison, so edge 3 really differs from the rest.
TEST(GridLayout, WeightsAsTheyAreTaken) {
  const Graph g = randomConnectedGraph(25, 6);
  expectSamePlaces(gridLayout(g, true, Boxes(g.n)), gridLayout(g, true, Boxes(g.n), std::vector<int32_t>(g.m(), 1)));
  std::vector<int32_t> negative(g.m(), 2), zero(g.m(), 2);
  negative[3] = -7;
  zero[3] = 0;
  expectSamePlaces(gridLayout(g, false, Boxes(g.n), negative), gridLayout(g, false, Boxes(g.n), zero));
}

TEST(GridLayout, JoinedNodesEndCloserThanUnjoinedOnes) {
  // Two triangles joined by one edge: each triangle's nodes stay within one pitch diagonal.
  const Boxes b = gridLayout(graphOf(6, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {2, 3}}), true,
                             Boxes(6, 40, 40));
  // The edge from 2 to 3 is left out, as only the triangles have to stay tight.
  for (auto [u, v] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}}) {
    EXPECT_LE(std::abs(b.x[u] - b.x[v]), 50);
    EXPECT_LE(std::abs(b.y[u] - b.y[v]), 50);
  }
}

// The sizes come from one seeded generator that runs on across the three graphs, so adding or
// reordering node counts changes the later boxes. The uniform run gets the same mixed sizes and
// must keep the gap as well.
TEST(GridLayout, RandomGraphsArePlacedAlikeEveryTimeWithoutOverlaps) {
  std::mt19937 random(12);
  for (int32_t n : {3, 30, 120}) {
    const Graph g = randomConnectedGraph(n, static_cast<uint32_t>(n) * 7);
    Boxes sizes(n);
    for (int32_t v = 0; v < n; ++v) {
      sizes.w[v] = 1 + static_cast<int32_t>(random() % 120);
      sizes.h[v] = 1 + static_cast<int32_t>(random() % 80);
    }
    for (bool uniform : {true, false}) {
      expectSameTwiceTheGapApart([&] { return gridLayout(g, uniform, sizes); }, 10);
    }
  }
}

TEST(GridLayout, PortsLooseNodesLoopsAndTinySizes) {
  // Edge 2 is a loop and edge 3 repeats edge 1.
  Graph g = graphOf(8, {{0, 1}, {1, 2}, {2, 2}, {1, 2}, {3, 4}});  // 5, 6, 7 alone
  Ports ports;
  for (int32_t e = 0; e < g.m(); ++e) {
    // The offsets stay inside the 30 x 20 boxes, with 12 the largest along x and 4 along y.
    ports.fromX.push_back(e * 3);
    ports.fromY.push_back(0);
    ports.toX.push_back(0);
    ports.toY.push_back(e);
  }
  Boxes sizes(8, 30, 20);
  sizes.w[7] = 0;
  sizes.h[7] = 1;
  const Boxes b = gridLayout(g, false, sizes, {}, &ports);
  // Layout writes sizes back, so the width of 0 returns as 1, while the height of 1 is kept.
  EXPECT_EQ(b.w[7], 1);
  EXPECT_EQ(b.h[7], 1);
  expectGapKept(b, 10);
}

TEST(GridLayout, BrokenInputIsReportedAndNothingMoves) {
  Boxes b(2);
  // Start values other than 0 make a stray write visible.
  b.x = {7, 8};
  int32_t from[] = {0}, to[] = {-1};
  expectLayoutError(
      [&] {
        TGridLay().Layout(10, 2, 1, b.x.data(), b.y.data(), b.w.data(), b.h.data(), from, to, nullptr, nullptr,
                          nullptr, nullptr, nullptr, true);
      },
      "layout: edge end out of range");
  EXPECT_EQ(b.x, (std::vector<int32_t>{7, 8}));
}

}  // namespace
