// The layout graph of containers: sibling edges, directed groups as blocks, each container by
// its style, and containers grown around their content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/container_layout.h"
#include "containers/layout_graph.h"
#include "engines/radial_layout.h"
#include "layout_checks.h"
#include "text_fixture.h"

namespace {

TEST(LayoutGraph, DirectionsAndWeightsGrowWithTheArcsAdded) {
  // Six nodes and no edges yet. AddEdge takes the two ends, a direction and a weight.
  TLayoutGraph g(6, 0);
  g.AddEdge(0, 1, 2, 5);
  g.AddEdge(1, 2, 0, 1);
  g.AddEdge(3, 4, 8, 7);
  g.AddEdge(4, 5, 0, 1);
  // Each edge adds two arcs, so four edges give 8 directions, while weights has one entry per
  // edge. The third edge owns arcs 4 and 5, the second with the sign reversed because it runs the
  // other way.
  ASSERT_EQ(g.directions.size(), 8u);
  EXPECT_EQ(g.directions[4], 8);
  EXPECT_EQ(g.directions[5], -8);
  EXPECT_EQ(g.weights[2], 7);
  std::vector<int32_t> component(6);
  // Only edges with a direction join nodes here: 0-1 and 3-4 form pairs, and 2 and 5 stay alone,
  // which makes 4 groups.
  EXPECT_EQ(g.DirectedComponents(component.data()), 4);
  EXPECT_EQ(component, (std::vector<int32_t>{0, 0, 1, 2, 2, 3}));
  // Now edges without a direction join as well, so 0-1-2 and 3-4-5 remain. The same array is
  // filled again, with numbers starting at 0.
  EXPECT_EQ(g.Components(component.data()), 2);
  EXPECT_EQ(component, (std::vector<int32_t>{0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(g.directions[2], 2);
}

// Sets the style directly and runs only the container step, so the tests see its placement without
// routing or labels from a whole layout.
DiagramPtr laidOut(const std::string& text, int32_t style) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, text);
  d->currentLayoutStyle = style;
  LayoutContainers(d.get());
  return d;
}

// Needs at least one node, because it starts from the first.
GRectangle bounds(const GDiagram& d) {
  GRectangle b = static_cast<GNode*>(d.nodes->Get(0))->rect;
  for (int32_t i = 1; i < d.nodes->Count(); ++i) {
    const GRectangle r = static_cast<GNode*>(d.nodes->Get(i))->rect;
    // The new rectangle is complete before it is assigned, so every b on the right is still the
    // old one. From {10, 10, 40, 30} and {60, 10, 50, 20} come a right edge of 110 and a bottom of
    // 40, hence {10, 10, 100, 30}.
    b = {std::min(b.x, r.x), std::min(b.y, r.y), std::max(b.Right(), r.Right()) - std::min(b.x, r.x),
         std::max(b.Bottom(), r.Bottom()) - std::min(b.y, r.y)};
  }
  return b;
}

// All nodes start on the same spot, so any distance between them comes from the layout. Node 2
// asks for a width of 50 but is stored with 40, and node 4 has no path and forms a group of its
// own.
constexpr const char* kTriangle = R"(
1: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
2: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=50 h=20}}
3: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
4: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=30 h=30}}
5: path {startnode=1 endnode=2}
6: path {startnode=2 endnode=3}
7: path {startnode=3 endnode=1}
)";

// The diagram has no containers, so the top level alone is laid out. Whatever the style, its
// bounding box must begin at (10, 10).
TEST(LayoutContainers, AFlatDiagramStartsAtDeltaWithEveryNodeAtItsSize) {
  for (int32_t style : {0, 1, 3, 4, 5, 9}) {
    SCOPED_TRACE(style);
    DiagramPtr d = laidOut(kTriangle, style);
    const GRectangle b = bounds(*d);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.y, 10);
    expectPlacementRules(*d);
  }
}

// Node 1 holds 2 and 3, and node 4 is its sibling. Path 6 joins the two siblings, path 5 the two
// sons.
constexpr const char* kContainerWithSons = R"(
1: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=20 h=20} inclusion=(2 3)}
2: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
3: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
4: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
5: path {startnode=2 endnode=3}
6: path {startnode=1 endnode=4}
)";

TEST(LayoutContainers, APathIntoTheContainersOwnContentAddsNoEdge) {
  DiagramPtr plain = laidOut(kContainerWithSons, 3);
  // The added path runs from the container to its own son. Its ends have no pair of different
  // siblings to stand for, so all four rectangles must equal those without it. It is appended last
  // to leave the ids before it as they were.
  DiagramPtr inward = laidOut(std::string(kContainerWithSons) + "7: path {startnode=1 endnode=3}\n", 3);
  for (const char* id : {"1", "2", "3", "4"}) {
    EXPECT_EQ(rectText(objectOf(*plain, id)->rect), rectText(objectOf(*inward, id)->rect)) << id;
  }
}

TEST(LayoutContainers, AContainerOfStyleFourIsPlacedRadiallyInAUniversalDiagram) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, R"(
1: node {x=0 y=0 l=20 h=20 minrect={x=0 y=0 l=20 h=20} inclusion=(2 3 4 5)}
2: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
3: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=30 h=20}}
4: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=20 h=40}}
5: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
6: path {startnode=2 endnode=3}
7: path {startnode=2 endnode=4}
8: path {startnode=2 endnode=5}
)");
  // The container's own style goes before the diagram's, which is set to 3 below.
  objectOf(*d, "1")->SetLayoutStyle(4);
  d->currentLayoutStyle = 3;
  LayoutContainers(d.get());
  // The same graph handed to the radial layout directly, edges as the block graph lists them.
  std::vector<int32_t> x(4), y(4), w{40, 30, 20, 40}, h{30, 20, 40, 30}, from{1, 2, 3}, to{0, 0, 0};
  // Index 0 is the hub, node 2, and indices 1 to 3 are nodes 3 to 5. The sizes are the requested
  // ones from minrect, not the stored 40 x 30.
  RadialLayout(10, 4, 3, x.data(), y.data(), w.data(), h.data(), from.data(), to.data());
  const GRectangle hub = objectOf(*d, "2")->rect;
  for (int i = 1; i < 4; ++i) {
    const GRectangle leaf = objectOf(*d, std::to_string(i + 2).c_str())->rect;
    // Distances from the hub are compared because the container shifts its whole content, so
    // absolute places would differ.
    EXPECT_EQ(leaf.x - hub.x, x[i] - x[0]) << i;
    EXPECT_EQ(leaf.y - hub.y, y[i] - y[0]) << i;
  }
  expectPlacementRules(*d);
}

// A chain of four in which the test directs only the middle path, leaving nodes 1 and 4 outside
// the directed pair.
constexpr const char* kDirectedPair = R"(
1: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
2: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=60 h=30}}
3: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
4: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
5: path {startnode=1 endnode=2}
6: path {startnode=2 endnode=3}
7: path {startnode=3 endnode=4}
)";

TEST(LayoutContainers, ADirectedPairMovesAsOneLayeredBlock) {
  for (direction code : {direction::down, direction::right}) {
    DiagramPtr d = loadDiagram(layoutMode::automatic, kDirectedPair);
    // The direction has to be set before the layout, since it is what joins nodes 2 and 3 into a
    // block.
    objectOf<GPath>(*d, "6")->setDirection(code);
    d->currentLayoutStyle = 3;
    LayoutContainers(d.get());
    const GRectangle a = objectOf(*d, "2")->rect;
    const GRectangle b = objectOf(*d, "3")->rect;
    if (code == direction::down) {
      // The direction fixes the order and a gap of at least 10 along its axis. Across that axis
      // the two must share some range, otherwise they would stand diagonally.
      EXPECT_GE(b.y, a.Bottom() + 10) << rectText(a) << rectText(b);
      EXPECT_TRUE(a.x < b.Right() && b.x < a.Right()) << "one above the other";
    } else {
      EXPECT_GE(b.x, a.Right() + 10) << rectText(a) << rectText(b);
      EXPECT_TRUE(a.y < b.Bottom() && b.y < a.Bottom()) << "side by side";
    }
    expectPlacementRules(*d);
  }
}

// Two separate groups: nodes 1 to 3 around the support, and the plain pair 5 and 6.
constexpr const char* kTreeWithSupport = R"(
1: node {x=100 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
2: node {x=0 y=200 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
3: node {x=200 y=200 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
4: support {orientation=vertical x=120 y=100}
5: node {x=400 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
6: node {x=400 y=200 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
7: path {startnode=1 endnode=4}
8: path {startnode=4 endnode=2}
9: path {startnode=4 endnode=3}
10: path {startnode=5 endnode=6}
)";

TEST(LayoutContainers, TheTreeStyleLaysOutOnlyGroupsWithASupportAsTrees) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, kTreeWithSupport);
  // Gives the pair a direction that this style has to ignore; the comparison at the end depends on
  // it.
  objectOf<GPath>(*d, "10")->setDirection(direction::down);
  d->currentLayoutStyle = 7;
  LayoutContainers(d.get());
  const GRectangle root = objectOf(*d, "1")->rect;
  const GRectangle support = objectOf<GSupport>(*d, "4")->rect;
  const GRectangle left = objectOf(*d, "2")->rect;
  const GRectangle right = objectOf(*d, "3")->rect;
  // An organisation chart: the root over its trunk, the sons hanging below.
  EXPECT_GE(support.y, root.Bottom());
  // The y axis points down, so a larger y means lower.
  EXPECT_GT(left.y, support.y);
  EXPECT_GT(right.y, support.y);
  EXPECT_FALSE(overlap(left, right));
  // The plain pair carries no direction in this style: placed as if it had none.
  DiagramPtr undirected = loadDiagram(layoutMode::automatic, kTreeWithSupport);
  undirected->currentLayoutStyle = 7;
  LayoutContainers(undirected.get());
  // The text from describe holds places, points and list order but no path directions. The
  // direction set above can therefore make a difference only through the layout.
  EXPECT_EQ(describe(*d), describe(*undirected));
}

// A support with sons but no root forms no organisation chart: the nodes keep their places, and
// the two left on top of each other move apart.
constexpr const char* kRootlessSupport = R"(
1: node {x=200 y=300 l=60 h=26 minrect={x=0 y=0 l=60 h=26}}
2: node {x=210 y=310 l=36 h=20 minrect={x=0 y=0 l=36 h=20}}
3: support {orientation=vertical x=190 y=400}
4: path {startnode=3 endnode=1}
5: path {startnode=3 endnode=2}
)";

// Node 1 covers x 200 to 260 and y 300 to 326, node 2 x 210 to 246 and y 310 to 330, so they
// overlap from the start and must be separated even though no chart can be made.
TEST(LayoutContainers, TheTreeStyleMovesApartTheOverlappingNodesOfAGroupItCannotChart) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, kRootlessSupport);
  d->currentLayoutStyle = 7;
  LayoutContainers(d.get());
  const GRectangle a = objectOf(*d, "1")->rect;
  const GRectangle b = objectOf(*d, "2")->rect;
  EXPECT_FALSE(overlap(a, b)) << rectText(a) << rectText(b);
  expectPlacementRules(*d);
}

// The same group with the support left inside a node: its routes could not leave it.
constexpr const char* kSupportInsideANode = R"(
1: node {x=200 y=300 l=60 h=26 minrect={x=0 y=0 l=60 h=26}}
2: node {x=400 y=300 l=36 h=20 minrect={x=0 y=0 l=36 h=20}}
3: support {orientation=horizontal x=230 y=310}
4: path {startnode=3 endnode=1}
5: path {startnode=3 endnode=2}
)";

// The support at (230, 310) lies within node 1, which covers x 200 to 260 and y 300 to 326.
TEST(LayoutContainers, TheTreeStyleMovesASupportLeftInsideANodeOutOfIt) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, kSupportInsideANode);
  // Runs the whole layout and not just the container step, because the routes are checked at the
  // end too. If it throws, the test stops before reading any places.
  ASSERT_NO_THROW(d->Layout(7));
  const GRectangle support = objectOf<GSupport>(*d, "3")->rect;
  for (const char* id : {"1", "2"}) {
    const GRectangle node = objectOf(*d, id)->rect;
    // The comparisons include the edges, so a support resting on a node's border also counts as
    // inside, unlike in overlap, where touching is allowed.
    EXPECT_FALSE(node.x <= support.x && support.x <= node.Right() && node.y <= support.y && support.y <= node.Bottom())
        << id << rectText(node) << rectText(support);
  }
  expectPlacementRules(*d);
  expectPathsRouted(*d);
}

// A containerStyle of -1 leaves the choice to the diagram's style. contentSet says whether nRect
// should hold the container's final size or stay 0 x 0.
struct ContentCase {
  int32_t containerStyle;
  int32_t diagramStyle;
  int32_t leftMargin;
  bool contentSet;
};

class ContainerContent : public testing::TestWithParam<ContentCase> {};

TEST_P(ContainerContent, TheContainerEnclosesItsSonsAndKeepsTheirSizeUnlessUniversal) {
  const ContentCase& c = GetParam();
  DiagramPtr d = loadDiagram(layoutMode::automatic, kContainerWithSons);
  GNode* container = objectOf(*d, "1");
  container->SetLayoutStyle(c.containerStyle);
  container->leftMargin = c.leftMargin;
  d->currentLayoutStyle = c.diagramStyle;
  LayoutContainers(d.get());
  const GRectangle box = container->rect;
  int32_t right = 0;
  int32_t bottom = 0;
  for (const char* id : {"2", "3"}) {
    const GRectangle son = objectOf(*d, id)->rect;
    // The left margin counts only when it exceeds the usual 10: a margin of 25 asks for at least
    // 25, one of 0 still for 10.
    EXPECT_GE(son.x - box.x, std::max(10, c.leftMargin)) << id;
    EXPECT_GE(son.y - box.y, 10) << id;
    right = std::max(right, son.Right());
    bottom = std::max(bottom, son.Bottom());
  }
  // On the right and at the bottom the distance to the farthest son is exactly 10, so the box is
  // neither too small nor wider than needed.
  EXPECT_EQ(box.Right(), right + 10);
  EXPECT_EQ(box.Bottom(), bottom + 10);
  // Under style 3 the content size stays unset; under the other styles listed it equals the box.
  if (c.contentSet) {
    EXPECT_EQ(container->nRect.l, box.l);
    EXPECT_EQ(container->nRect.h, box.h);
  } else {
    EXPECT_EQ(container->nRect.l, 0);
    EXPECT_EQ(container->nRect.h, 0);
  }
  expectPlacementRules(*d);
}

// The first two cases reach style 3 in different ways, once as the container's own and once
// through -1 from the diagram. The fourth uses -1 as well but takes 5, and so expects the content
// size to be set.
INSTANTIATE_TEST_SUITE_P(LayoutContainers, ContainerContent,
                         testing::Values(ContentCase{3, 5, 0, false}, ContentCase{-1, 3, 0, false},
                                         ContentCase{5, 3, 0, true}, ContentCase{-1, 5, 25, true},
                                         ContentCase{4, 3, 0, true}, ContentCase{0, 3, 0, true},
                                         ContentCase{1, 3, 0, true}, ContentCase{9, 3, 25, true}));

}  // namespace
