/*
 * Checks the arrangement of small trees through Group, which collects the parallel arrays that
 * OrgTree::Layout takes and reads the new places back out of them. Each test adds nodes, then
 * supports, then edges, runs Layout and compares exact coordinates. Every test passes a gap of 10,
 * so the expected numbers are built from steps of 10 and of m = 5.
 */
#include "trees/org_tree.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A group of nodes 0..N-1 and supports N..N+S-1 with father-to-son edges.
struct Group {
  std::vector<int> x, y, w, h, sx, sy, vertical, from, to;
  int Node(int left, int top, int width, int height) {
    x.push_back(left);
    y.push_back(top);
    w.push_back(width);
    h.push_back(height);
    return static_cast<int>(x.size()) - 1;
  }
  // Supports are numbered after all nodes: add the nodes first.
  int Support(int px, int py, bool isVertical) {
    sx.push_back(px);
    sy.push_back(py);
    vertical.push_back(isVertical ? 1 : 0);
    // With one node already added, the first support gets 1 + 1 - 1 = 1. A node added later would
    // take a number that a support already holds.
    return static_cast<int>(x.size() + sx.size()) - 1;
  }
  void Edge(int father, int son) {
    from.push_back(father);
    to.push_back(son);
  }
  bool Layout(int gap) {
    OrgTree tree;
    return tree.Layout(gap, int(x.size()), int(sx.size()), int(from.size()), x.data(), y.data(), w.data(), h.data(),
                       sx.data(), sy.data(), vertical.data(), from.data(), to.data());
  }
  std::pair<int, int> NodeAt(int i) const { return {x[i], y[i]}; }
  std::pair<int, int> SupportAt(int object) const {
    // Undoes the numbering of Support: with two nodes, object 2 is entry 0 of sx and sy. A node's
    // number must not be passed, because the unsigned subtraction would wrap.
    const size_t k = object - x.size();
    return {sx[k], sy[k]};
  }
};

TEST(OrgTree, SingleNodeGoesToOrigin) {
  Group g;
  g.Node(70, 80, 40, 20);
  ASSERT_TRUE(g.Layout(10));
  EXPECT_EQ(g.NodeAt(0), std::make_pair(0, 0));
}

TEST(OrgTree, RefusedGroupsKeepTheirPlaces) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to plain function pointers.
    void (*build)(Group&);
  };
  // Each case breaks one condition for a tree that can be arranged. The edge to 7 names an object
  // beyond the single node 0, and 1 << 30 still fits an int, so the refusal has to come from
  // Layout and not from the test's own arithmetic.
  const Case cases[] = {
      {"two nodes joined directly",
       [](Group& g) {
         g.Node(5, 5, 10, 10);
         g.Node(50, 50, 10, 10);
         g.Edge(0, 1);
       }},
      {"support without father",
       [](Group& g) {
         g.Node(5, 5, 10, 10);
         g.Support(40, 40, false);
       }},
      {"object with two fathers",
       [](Group& g) {
         g.Node(5, 5, 10, 10);
         g.Node(50, 50, 10, 10);
         const int s = g.Support(40, 40, false);
         g.Edge(0, s);
         g.Edge(s, 1);
         g.Edge(s, 0);
       }},
      {"support as its own father",
       [](Group& g) {
         g.Node(5, 5, 10, 10);
         const int s = g.Support(40, 40, true);
         g.Edge(s, s);
       }},
      {"edge end out of range",
       [](Group& g) {
         g.Node(5, 5, 10, 10);
         g.Edge(0, 7);
       }},
      {"no nodes", [](Group&) {}},
      {"node too large", [](Group& g) { g.Node(0, 0, 1 << 30, 10); }},
  };
  for (const Case& c : cases) {
    Group g;
    c.build(g);
    // The copy owns its own vectors, so Layout cannot change it and the comparisons below see
    // every write to the places.
    const Group before = g;
    EXPECT_FALSE(g.Layout(10)) << c.name;
    EXPECT_EQ(g.x, before.x) << c.name;
    EXPECT_EQ(g.y, before.y) << c.name;
    EXPECT_EQ(g.sx, before.sx) << c.name;
    EXPECT_EQ(g.sy, before.sy) << c.name;
  }
}

// With m = 5 the supports hang 2m apart, the first (smallest x) lowest, the first one's point
// under the node's centre.
TEST(OrgTree, SupportsUnderANodeAreStaggered) {
  Group g;
  g.Node(0, 0, 40, 20);
  // The supports are added in the x order 300, 100, 200, so the expected places follow from x and
  // not from object numbers.
  const int a = g.Support(300, 0, false);
  const int b = g.Support(100, 0, false);
  const int c = g.Support(200, 0, false);
  g.Edge(0, a);
  g.Edge(0, b);
  g.Edge(0, c);
  ASSERT_TRUE(g.Layout(10));
  // The node ends at y 20 and its centre is x 20. The three supports hang 30, 20 and 10 below that
  // edge, and each next one stands 10 further right.
  EXPECT_EQ(g.SupportAt(b), std::make_pair(20, 50));
  EXPECT_EQ(g.SupportAt(c), std::make_pair(30, 40));
  EXPECT_EQ(g.SupportAt(a), std::make_pair(40, 30));
}

TEST(OrgTree, HorizontalSupportCentresItsRowBelowItsPoint) {
  Group g;
  g.Node(0, 0, 40, 20);
  g.Node(0, 0, 20, 10);
  g.Node(90, 0, 20, 10);
  const int s = g.Support(0, 0, false);
  g.Edge(0, s);
  g.Edge(s, 1);
  g.Edge(s, 2);
  ASSERT_TRUE(g.Layout(10));
  EXPECT_EQ(g.SupportAt(s), std::make_pair(20, 30));
  // The row of two 30-wide frames is centred on the point, its tops m below it.
  EXPECT_EQ(g.NodeAt(1), std::make_pair(-5, 40));
  // The two frames span x -10 to 50 around the point at 20. Each node sits 5 inside its frame,
  // giving -10 + 5 = -5 and 20 + 5 = 25, with y at 30 + 5 + 5 = 40.
  EXPECT_EQ(g.NodeAt(2), std::make_pair(25, 40));
}

TEST(OrgTree, TrunkWithOneSupportSonContinuesStraightDown) {
  Group g;
  g.Node(0, 0, 40, 20);
  const int trunk = g.Support(0, 0, true);
  const int below = g.Support(90, 90, false);
  g.Edge(0, trunk);
  g.Edge(trunk, below);
  ASSERT_TRUE(g.Layout(10));
  EXPECT_EQ(g.SupportAt(trunk), std::make_pair(5, 30));
  // The son started at x 90 but is expected at the trunk's own x, 10 below it.
  EXPECT_EQ(g.SupportAt(below), std::make_pair(5, 40));
}

// Support sons go left or right of the trunk by their x; node sons always hang on the right,
// stacked by key.
TEST(OrgTree, TrunkSidesAndNodeSonsOnTheRight) {
  Group g;
  g.Node(0, 0, 40, 20);
  // Its x of 0 is left of the trunk's 100, yet it is expected on the right, which shows that x
  // does not choose the side for a node.
  const int son = g.Node(0, 300, 20, 10);
  const int trunk = g.Support(100, 0, true);
  const int left = g.Support(50, 200, false);
  const int right = g.Support(150, 210, false);
  g.Edge(0, trunk);
  g.Edge(trunk, left);
  g.Edge(trunk, right);
  // This edge comes last, yet the node is expected above the right support, so the order of edges
  // does not decide the stacking.
  g.Edge(trunk, son);
  ASSERT_TRUE(g.Layout(10));
  EXPECT_EQ(g.NodeAt(0), std::make_pair(0, 0));
  EXPECT_EQ(g.SupportAt(trunk), std::make_pair(20, 30));
  // Sons stand 10 to either side of the trunk's x of 20, at 10 and 30. The first son on each side
  // is at y 40, so the two sides are stacked independently.
  EXPECT_EQ(g.SupportAt(left), std::make_pair(10, 40));
  EXPECT_EQ(g.NodeAt(son), std::make_pair(30, 40));
  EXPECT_EQ(g.SupportAt(right), std::make_pair(30, 60));
}

}  // namespace
