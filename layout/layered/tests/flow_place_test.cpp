// The flow placement on plain arrays: layers, support placement, spacing, directions and the
// handling of input that the placement leaves alone or rejects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "compaction/solve.h"
#include "darvik/error.h"
#include "diagram_fixture.h"
#include "layered/tests/layered_checks.h"

namespace {

TEST(FlowPlace, EmptyProblemChangesNothing) {
  LayeredCase c;
  // With n at 0 the support has no node at either end, so it must keep the marker point that
  // Support() gave it.
  c.Support(0);
  c.Flow();
  EXPECT_EQ(c.points[0], (GPoint{-7777, 8888}));
}

TEST(FlowPlace, SingleNodeIsCentredOnTheOrigin) {
  LayeredCase c;
  c.Node(41, 20);
  c.Flow();
  // An odd width cannot be halved evenly: from -20 the box reaches to 21, so the spare unit falls
  // on the right.
  EXPECT_EQ(c.rects[0], (GRectangle{-20, 0, 41, 20}));
}

TEST(FlowPlace, ChainGivesThreeLayersOnOneVerticalLine) {
  LayeredCase c;
  const int32_t a = c.Node(40, 20), b = c.Node(60, 50), d = c.Node(20, 30);
  c.Edge(a, b);
  c.Edge(b, d);
  c.Flow();
  EXPECT_EQ(c.rects[a].y, 0);
  // Layers are three deltas apart, measured from the bottom of the one above: b starts at 20 + 30
  // = 50 and d at 50 + 50 + 30 = 130.
  EXPECT_EQ(c.rects[b].y, 20 + 3 * kDelta);
  EXPECT_EQ(c.rects[d].y, 20 + 3 * kDelta + 50 + 3 * kDelta);
  // Left edges are whole numbers and CentreX halves with integer division, so centres on one line
  // may still differ by a unit.
  EXPECT_NEAR(c.CentreX(a), c.CentreX(b), 1);
  EXPECT_NEAR(c.CentreX(b), c.CentreX(d), 1);
  EXPECT_EQ(c.rects[b].l, 60);
  EXPECT_EQ(c.rects[b].h, 50);
}

TEST(FlowPlace, PairJoinedBothWaysTakesTwoLayers) {
  LayeredCase c;
  const int32_t a = c.Node(40, 20), b = c.Node(40, 20);
  c.Edge(a, b);
  c.Edge(b, a);
  c.Flow();
  // The two edges form a cycle and either node may end up on top, so only the distance of 20 + 30
  // = 50 is checked.
  EXPECT_EQ(std::abs(c.rects[a].y - c.rects[b].y), 20 + 3 * kDelta);
}

TEST(FlowPlace, LayerHeightIsTheTallestMember) {
  LayeredCase c;
  const int32_t top = c.Node(40, 20), low = c.Node(30, 15), tall = c.Node(30, 70), below = c.Node(20, 20);
  c.Edge(top, low);
  c.Edge(top, tall);
  c.Edge(low, below);
  c.Flow();
  EXPECT_EQ(c.rects[low].y, c.rects[tall].y);
  // The edge comes from the low node, 15 high, yet the next layer clears the tallest one: 50 + 70
  // + 30 = 150.
  EXPECT_EQ(c.rects[below].y, c.rects[tall].y + 70 + 3 * kDelta);
}

TEST(FlowPlace, HorizontalSupportHangsItsTargetsOnOneLayer) {
  SupportFan c(0);
  c.Flow();
  // The targets are 15, 25 and 20 high, so equal tops show that the layer is aligned by its upper
  // edge and not by its centres.
  const int32_t top = c.rects[c.targets[0]].y;
  for (int32_t t : c.targets) EXPECT_EQ(c.rects[t].y, top);
  EXPECT_GT(top, c.rects[c.source].y + 20);
  EXPECT_EQ(c.points[c.support].y, top - kDelta);
}

TEST(FlowPlace, VerticalSupportStacksItsTargetsLeftAligned) {
  // Every flag other than 0 means a bus, so 1 and 2 must give the same arrangement.
  for (int32_t flag : {1, 2}) {
    SupportFan c(flag);
    c.Flow();
    std::set<int32_t> tops;
    int32_t firstTop = INT32_MAX;
    for (int32_t t : c.targets) {
      tops.insert(c.rects[t].y);
      firstTop = std::min(firstTop, c.rects[t].y);
      EXPECT_EQ(c.rects[t].x, c.rects[c.targets[0]].x) << "flag " << flag;
    }
    // Three distinct tops for three targets mean that no two of them share a layer.
    EXPECT_EQ(tops.size(), 3u) << "flag " << flag;
    // The support stands one unit left of the targets' common left edge, and one delta above the
    // topmost target.
    EXPECT_EQ(c.points[c.support].x, c.rects[c.targets[0]].x - 1) << "flag " << flag;
    EXPECT_EQ(c.points[c.support].y, firstTop - kDelta) << "flag " << flag;
  }
}

TEST(FlowPlace, SupportWithoutTargetsStandsBelowItsSource) {
  LayeredCase c;
  const int32_t a = c.Node(40, 30), b = c.Node(40, 20);
  const int32_t end = c.Support(0);
  c.Edge(a, b);
  c.Edge(b, c.SupportVertex(end));
  c.Flow();
  // With no target to hang above, the support takes its height from its source: one delta below
  // the bottom of b, which is 20 high.
  EXPECT_EQ(c.points[end].y, c.rects[b].y + 20 + kDelta);
}

TEST(FlowPlace, NeighboursInALayerKeepDeltaApart) {
  LayeredCase c;
  const int32_t root = c.Node(40, 20);
  std::vector<int32_t> row;
  for (int32_t size : {50, 10, 70, 30}) {
    row.push_back(c.Node(size, 20));
    c.Edge(root, row.back());
  }
  c.Flow();
  std::vector<GRectangle> layer;
  for (int32_t v : row) layer.push_back(c.rects[v]);
  // The placement chooses the order within the layer, so the boxes are sorted by x before
  // neighbours are compared.
  std::sort(layer.begin(), layer.end(), [](const GRectangle& l, const GRectangle& r) { return l.x < r.x; });
  for (size_t i = 1; i < layer.size(); ++i) ExpectAtLeast(layer[i].x - layer[i - 1].Right(), kDelta);
}

TEST(FlowPlace, BusTargetKeepsTwiceDeltaFromItsLeftNeighbour) {
  SupportFan c(1);
  const int32_t side = c.Node(60, 20);
  c.Edge(c.source, side);
  c.Flow();
  for (int32_t t : c.targets) {
    // The bus spreads its targets over several layers; only a target in the same layer as the side
    // node has it as a neighbour.
    if (c.rects[t].y != c.rects[side].y) continue;
    // The support runs along the left of its targets, so a neighbour on that side has to leave two
    // deltas, while one on the right leaves a single delta.
    if (c.rects[side].x < c.rects[t].x) ExpectAtLeast(c.rects[t].x - c.rects[side].Right(), 2 * kDelta);
    else ExpectAtLeast(c.rects[side].x - c.rects[t].Right(), kDelta);
  }
}

TEST(OrientedFlowPlace, RightwardFlowTurnsLayersIntoColumns) {
  SupportFan c(0);
  c.Oriented(8);
  // The horizontal support is a bus across the flow: its targets stand in successive columns,
  // their top edges level, the support one unit above them.
  std::set<int32_t> lefts;
  for (int32_t t : c.targets) {
    lefts.insert(c.rects[t].x);
    EXPECT_EQ(c.rects[t].y, c.rects[c.targets[0]].y);
  }
  EXPECT_EQ(lefts.size(), 3u);
  // Turning the problem swaps x and y and makes flag 0 a bus, so the unit that a bus stands left
  // of its targets comes back as a unit above them.
  EXPECT_EQ(c.points[c.support].y, c.rects[c.targets[0]].y - 1);
  EXPECT_EQ(c.points[c.support].x, *lefts.begin() - kDelta);
  EXPECT_GT(*lefts.begin(), c.rects[c.source].Right());
}

TEST(OrientedFlowPlace, DirectionsTurnAndMirrorTheDownwardFlow) {
  struct Row {
    uint8_t direction;
    int32_t dx;  // sign of the step from a to b along x
    int32_t dy;
  };
  // Direction 0 is neither mirrored nor turned, so it has to behave like 2, downward.
  for (const Row row : {Row{2, 0, 1}, Row{0, 0, 1}, Row{1, 0, -1}, Row{8, 1, 0}, Row{4, -1, 0}}) {
    LayeredCase c;
    const int32_t a = c.Node(40, 20), b = c.Node(40, 20);
    c.Edge(a, b);
    c.Oriented(row.direction);
    const int32_t stepX = c.rects[b].x - c.rects[a].x, stepY = c.rects[b].y - c.rects[a].y;
    EXPECT_EQ((stepX > 0) - (stepX < 0), row.dx) << int(row.direction);
    EXPECT_EQ((stepY > 0) - (stepY < 0), row.dy) << int(row.direction);
    // A sideways direction swaps width and height before the placement and again after it; a
    // missing second swap would leave 20 here.
    EXPECT_EQ(c.rects[a].l, 40);
  }
}

TEST(FlowPlace, SupportsOutsideTheFlowKeepTheirPlaces) {
  // The marker must survive both turns. For direction 4, (-7777, 8888) is mirrored to (7777,
  // -8888) and swapped to (-8888, 7777), then swapped and mirrored back to where it began.
  for (uint8_t direction : {2, 1, 4, 8}) {
    LayeredCase c;
    const int32_t a = c.Node(40, 20), b = c.Node(40, 20);
    c.Edge(a, b);
    const int32_t lonely = c.Support(0), first = c.Support(1), second = c.Support(0);
    // An edge between two supports gives neither of them a node as source or target, so both count
    // as outside the flow, like the lonely one.
    c.Edge(c.SupportVertex(first), c.SupportVertex(second));
    c.Oriented(direction);
    for (int32_t s : {lonely, first, second}) EXPECT_EQ(c.points[s], (GPoint{-7777, 8888})) << int(direction);
    EXPECT_NE(c.rects[a].y == c.rects[b].y && c.rects[a].x == c.rects[b].x, true);
  }
}

TEST(FlowPlace, MoreSupportsOutsideTheFlowThanNodes) {
  for (int32_t flag : {0, 1, 2}) {
    LayeredCase c;
    const int32_t a = c.Node(40, 20), b = c.Node(40, 20);
    c.Edge(a, b);
    // The loop from a to itself must not add a layer: b is still expected at 20 + 30 = 50.
    c.Edge(a, a);
    // Five supports against two nodes, so vertex numbers run to 6 and anything sized by the nodes
    // alone would be too short.
    for (int32_t k = 0; k < 5; ++k) c.Support(flag);
    c.Edge(LayeredCase::SupportVertex(0), LayeredCase::SupportVertex(1));
    c.Edge(LayeredCase::SupportVertex(2), LayeredCase::SupportVertex(2));
    c.Flow();
    EXPECT_EQ(c.rects[b].y, 20 + 3 * kDelta) << flag;
    for (const GPoint& p : c.points) EXPECT_EQ(p, (GPoint{-7777, 8888})) << flag;
  }
}

TEST(FlowPlace, SameInputGivesTheSameResult) {
  auto run = [] {
    SupportFan c(1);
    const int32_t extra = c.Node(25, 25);
    c.Edge(c.targets[1], extra);
    // This edge closes a cycle from the source through the support, a target and the extra node,
    // so the run also covers how the cycle is broken.
    c.Edge(extra, c.source);
    c.Flow();
    return std::make_pair(c.rects, c.points);
  };
  EXPECT_EQ(run(), run());
}

TEST(FlowPlace, LongEdgesReportTheGapsTheyPassInTheirOrder) {
  LayeredCase c;
  const int32_t top = c.Node(40, 20), first = c.Node(40, 20), second = c.Node(40, 20), low = c.Node(40, 20);
  const int32_t s0 = c.Support(0), s1 = c.Support(0);
  c.Edge(LayeredCase::SupportVertex(s0), LayeredCase::SupportVertex(s1));  // between supports: no part
  c.Edge(top, first);
  c.Edge(first, second);
  c.Edge(second, low);
  c.Edge(top, low);
  c.Edge(top, low);
  PassingGates gates;
  c.Flow(&gates);
  // There is one list per edge in input order, and the edge between supports keeps its slot, so
  // the two long lines stay at 4 and 5.
  ASSERT_EQ(gates.size(), 6u);
  for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(gates[k].empty()) << "edge " << k;
  for (size_t k : {4u, 5u}) {
    // The chain sets four layers, and an edge from top to low passes the two in the middle.
    ASSERT_EQ(gates[k].size(), 2u) << "edge " << k;
    for (size_t layer = 0; layer < 2; ++layer) {
      const PassingGate& g = gates[k][layer];
      const int32_t chain = layer == 0 ? first : second;
      // Beside the chain's node of that layer, on the side where the placement left the room.
      EXPECT_TRUE((g.left == chain && g.right == -1) || (g.left == -1 && g.right == chain)) << "edge " << k;
      EXPECT_EQ(g.count, 2);
    }
  }
  // The two lines share each gap, one after the other, in the same order in both layers.
  EXPECT_NE(gates[4][0].index, gates[5][0].index);
  EXPECT_EQ(gates[4][0].index, gates[4][1].index);
}

// Two lines go round the end of a row one spacing apart; the drawing's outermost box on that side
// stands out far enough that the outer line stays within one spacing of it, though the row's box
// is the widest and the boxes above and below are drawn in towards it by their lines.
TEST(FlowPlace, LinesPassingTheEndOfARowStayWithinASpacingOfTheOutermostBox) {
  LayeredCase c;
  const int32_t top = c.Node(20, 20), first = c.Node(120, 20), second = c.Node(120, 20), low = c.Node(20, 20);
  // Four lines each tie the end boxes to the chain; the two long lines come last.
  const std::pair<int32_t, int32_t> ties[] = {{top, first}, {second, low}};
  // Odd and even rounds alternate between the two pairs, giving each four parallel edges.
  for (int32_t k = 0; k < 8; ++k) c.Edge(ties[k % 2].first, ties[k % 2].second);
  for (const auto& [from, to] : {std::pair{first, second}, std::pair{top, low}, std::pair{top, low}}) c.Edge(from, to);
  PassingGates gates;
  c.Flow(&gates);
  ASSERT_EQ(gates.back().size(), 2u);
  // A gate with a node on its left and none on its right lies beyond the right end of the row, so
  // this tells which side the lines took.
  const bool right = gates.back()[0].left >= 0;
  // Negating the left edge makes a larger value mean farther out on either side, so one comparison
  // serves both.
  auto reach = [&](int32_t v) { return right ? c.rects[v].x + c.rects[v].l : -c.rects[v].x; };
  int32_t outermost = reach(top);
  for (int32_t v : {first, second, low}) outermost = std::max(outermost, reach(v));
  // The outer of the two lines runs two deltas beyond the chain's box, so some box must reach at
  // least one delta farther out than the chain does.
  for (int32_t chain : {first, second}) EXPECT_LE(reach(chain) + 2 * kDelta, outermost + kDelta) << chain;
}

TEST(FlowPlace, BrokenInputIsRejectedWithArraysUntouched) {
  SupportFan c(0);
  c.edges.push_back(0);
  // Four nodes and one support make 0 to 4 the valid vertex numbers; Numbered() rewrites only
  // negative ends, so 99 reaches the placement as it is.
  c.edges.push_back(99);
  const auto before = c.rects;
  EXPECT_THROW(c.Flow(), GLayoutError);
  EXPECT_EQ(c.rects, before);
}

// Seventy sizes of 2^25 add up beyond 32 bits.
TEST(FlowPlace, LayersOrColumnsBeyondTheCoordinatesAreRefusedWithArraysUntouched) {
  LayeredCase chain;
  // Heights add up down the chain and widths across the fan: 70 times 33554432 is 2348810240,
  // above the 32-bit limit of 2147483647.
  for (int32_t k = 0; k < 70; ++k) chain.Node(40, 1 << 25);
  for (int32_t k = 1; k < 70; ++k) chain.Edge(k - 1, k);
  LayeredCase fan;
  fan.Node(40, 20);
  for (int32_t k = 1; k <= 70; ++k) fan.Edge(0, fan.Node(1 << 25, 20));
  for (LayeredCase* c : {&chain, &fan}) {
    const auto before = c->rects;
    expectLayoutError([c] { c->Flow(); }, "layout: coordinate out of range");
    // This runs on the same arrays right after the refused flow placement, so it also relies on
    // that one having changed nothing.
    expectLayoutError([c] { c->Matrix(); }, "layout: coordinate out of range");
    EXPECT_EQ(c->rects, before);
  }
}

TEST(FlowPlace, SolverFailureLeavesArraysUntouched) {
  SupportFan c(1);
  // Copies are taken before the failure is forced, as the case passes its own arrays to be written
  // in place.
  const auto rects = c.rects;
  const auto points = c.points;
  ForceSolverFailure("Funcmin: graph not acyclic");
  try {
    c.Flow();
    // Reached only if Flow() returns normally; without it a failure that went unreported would
    // pass the test.
    ADD_FAILURE() << "no error";
  } catch (const GLayoutError& e) {
    // The solver's own text has to come through unchanged when its error is turned into a
    // GLayoutError.
    EXPECT_STREQ(e.what(), "Funcmin: graph not acyclic");
  }
  ForceSolverFailure("");
  EXPECT_EQ(c.rects, rects);
  EXPECT_EQ(c.points, points);
}

}  // namespace
