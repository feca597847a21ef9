// The spring embedder and its Barnes-Hut tree.
#include "engines/spring_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "darvik/error.h"
#include "engines/bh_tree.h"
#include "engines/tests/engine_checks.h"
#include "tests/diagram_fixture.h"

namespace {

// Works on a copy of `start`, so the caller's boxes stay as they were. An empty `start` gives
// fresh boxes laid out with `keep` false; a filled one goes in with `keep` true. Empty `weights`
// reach the engine as a null pointer.
Boxes springLayout(const Graph& g, std::vector<int32_t> weights = {}, int32_t gap = 10, Boxes start = Boxes(0)) {
  const bool keep = start.size() > 0;
  Boxes b = keep ? start : Boxes(g.n);
  // Layout takes non-const pointers, so it gets copies of the edge ends and the const graph can be
  // laid out again.
  std::vector<int32_t> from = g.from, to = g.to;
  TSpringLay spring(g.n, g.m());
  spring.Layout(gap, b.x.data(), b.y.data(), b.w.data(), b.h.data(), from.data(), to.data(),
                weights.empty() ? nullptr : weights.data(), keep);
  return b;
}

// The start at (300, 200) goes in with `keep` true, so ending at (0, 0) shows that a lone node
// gives up even a kept place.
TEST(SpringLayout, OneNodeIsPlacedAtTheOrigin) {
  Boxes start(1);
  start.x = {300};
  start.y = {200};
  const Boxes b = springLayout(graphOf(1, {}), {}, 10, start);
  EXPECT_EQ(b.x[0], 0);
  EXPECT_EQ(b.y[0], 0);
}

TEST(SpringLayout, TwoJoinedNodesKeepTheGap) {
  const Boxes b = springLayout(graphOf(2, {{0, 1}}));
  expectGapKept(b, 10);
  const int32_t dx = std::abs(b.x[1] - b.x[0]), dy = std::abs(b.y[1] - b.y[0]);
  // The gap check sets only a lower bound; this adds the upper one, on the larger of the two axis
  // distances.
  EXPECT_LT(std::max(dx, dy), 200) << "the spring holds them together";
}

// Each case lays out an odd input and its plain equivalent and expects equal places, which relies
// on equal input being drawn alike. In the first case the edges 0-1 and 1-0 with weights 1 and 7
// must act as one edge of weight 7, so direction does not count either.
TEST(SpringLayout, SpringsMergeAndWeightsAreBounded) {
  struct Case {
    const char* name;
    Graph graph;
    std::vector<int32_t> weights;
    Graph sameAs;
    std::vector<int32_t> sameWeights;
  };
  const Case cases[] = {
      {"parallel paths act as one spring of the larger weight", graphOf(3, {{0, 1}, {1, 0}, {1, 2}}), {1, 7, 1},
       graphOf(3, {{0, 1}, {1, 2}}), {7, 1}},
      {"a weight above 100 acts as 100", graphOf(3, {{0, 1}, {1, 2}}), {500, 1}, graphOf(3, {{0, 1}, {1, 2}}),
       {100, 1}},
      {"a negative weight acts as 0", graphOf(3, {{0, 1}, {1, 2}}), {-4, 1}, graphOf(3, {{0, 1}, {1, 2}}), {0, 1}},
      {"no weights: all 1", graphOf(3, {{0, 1}, {1, 2}}), {}, graphOf(3, {{0, 1}, {1, 2}}), {1, 1}},
      {"self-loops are dropped", graphOf(3, {{0, 1}, {2, 2}, {1, 2}}), {}, graphOf(3, {{0, 1}, {1, 2}}), {}},
  };
  for (const Case& c : cases) {
    expectSamePlaces(springLayout(c.graph, c.weights), springLayout(c.sameAs, c.sameWeights), c.name);
  }
}

TEST(SpringLayout, RandomGraphsAreDrawnAlikeEveryTimeWithoutOverlaps) {
  for (int32_t n : {5, 40, 150}) {
    // The size doubles as the seed, so every run tests the same graph for a given size.
    const Graph g = randomConnectedGraph(n, static_cast<uint32_t>(n));
    expectSameTwiceTheGapApart([&] { return springLayout(g); }, 10);
  }
}

// Both sets of boxes start equal and share one embedder, so a difference would come from state
// that the first call left behind.
TEST(SpringLayout, OneEmbedderCalledTwiceDrawsAlike) {
  const Graph g = randomConnectedGraph(30, 9);
  std::vector<int32_t> from = g.from, to = g.to;
  Boxes first(g.n), second(g.n);
  TSpringLay spring(g.n, g.m());
  for (Boxes* b : {&first, &second}) {
    spring.Layout(10, b->x.data(), b->y.data(), b->w.data(), b->h.data(), from.data(), to.data(), nullptr, false);
  }
  expectSamePlaces(first, second);
}

TEST(SpringLayout, DegenerateInputStillGivesAPlacement) {
  // Nodes without any edge, and many boxes stacked on one spot kept as the start.
  const Boxes apart = springLayout(graphOf(4, {}));
  expectGapKept(apart, 10);
  const Graph g = randomConnectedGraph(60, 4);
  Boxes stacked(60, 0, 0);
  const Boxes b = springLayout(g, {}, 0, stacked);
  expectGapKept(b, 0);
}

TEST(SpringLayout, BrokenInputIsReportedAndNothingMoves) {
  Boxes b(2);
  b.x = {3, 4};
  // With two nodes the valid edge ends are 0 and 1, so 5 is out of range.
  int32_t from[] = {0}, to[] = {5};
  expectLayoutError(
      [&] {
        TSpringLay(2, 1).Layout(10, b.x.data(), b.y.data(), b.w.data(), b.h.data(), from, to, nullptr, true);
      },
      "layout: edge end out of range");
  EXPECT_EQ(b.x, (std::vector<int32_t>{3, 4}));
}

TEST(SpringLayout, TheFlatLayoutRunsTheEmbedderFromThePlacesItFinds) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* b = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* c = d->AddNodeXY_D(0, 0, 40, 40);
  // All three nodes get the same rectangle, so a gap found below was made by the layout.
  for (GNode* node : {a, b, c}) d->ResizeNode_D(node, {0, 0, 40, 40});
  d->addPath_D(a, b);
  d->addPath_D(b, c);
  ASSERT_TRUE(d->Oneconnl(2));
  Boxes placed(3);
  int32_t i = 0;
  for (GNode* node : {a, b, c}) {
    placed.x[i] = node->rect.x;
    placed.y[i] = node->rect.y;
    placed.w[i] = node->rect.l;
    placed.h[i++] = node->rect.h;
  }
  expectGapKept(placed, d->delta);
}

// Every cell's sums against the bodies below it; returns the bodies found.
int32_t checkCell(const BHTree::Cell* cell, double& sx, double& sy, double& sr) {
  sx = sy = sr = 0;
  int32_t count = 0;
  // An inner cell is compared with sums recomputed from the bodies below it, not with the sums its
  // quadrants store, so a wrong quadrant is reported at its own level.
  if (cell->inner) {
    for (const BHTree::Cell* quadrant : cell->quadrant) {
      double qx, qy, qr;
      count += checkCell(quadrant, qx, qy, qr);
      sx += qx;
      sy += qy;
      sr += qr;
    }
  } else {
    for (const SpringBody* body : cell->bodies) {
      sx += body->x;
      sy += body->y;
      sr += body->r;
    }
    count = static_cast<int32_t>(cell->bodies.size());
  }
  EXPECT_EQ(cell->count, count);
  // The tolerance grows with the sum: about 1e-6 near zero, about 0.003 for a sum of 3000.
  EXPECT_NEAR(cell->sumX, sx, 1e-6 * (1 + std::abs(sx)));
  EXPECT_NEAR(cell->sumY, sy, 1e-6 * (1 + std::abs(sy)));
  EXPECT_NEAR(cell->sumR, sr, 1e-6 * (1 + std::abs(sr)));
  // A cell with four bodies or fewer must be a leaf, also after removals have thinned it out. A
  // leaf has no upper limit here, because coinciding bodies may share one.
  EXPECT_TRUE(cell->inner ? count > 4 : true);
  return count;
}

// The tree's cells hold plain pointers, so each body lives in its own allocation and keeps its
// address while the vector grows. `inTree` runs parallel to `bodies`; a removed body stays in the
// vector with its flag cleared.
TEST(BHTree, CellSumsMatchTheBodiesAfterInsertsMovesAndRemovals) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> place(-3000, 3000);
  std::vector<std::unique_ptr<SpringBody>> bodies;
  std::vector<bool> inTree;
  BHTree tree;
  for (int step = 0; step < 3000; ++step) {
    // The range includes one index past the end, which means a new body. Picking a removed body
    // also inserts a new one instead of bringing the old one back.
    const auto pick = static_cast<size_t>(random() % (bodies.size() + 1));
    if (pick == bodies.size() || !inTree[pick]) {
      auto body = std::make_unique<SpringBody>();
      body->x = place(random);
      body->y = place(random);
      body->r = 1 + random() % 20;
      tree.Insert(body.get());
      bodies.push_back(std::move(body));
      inTree.push_back(true);
    } else if (random() % 3 == 0) {
      tree.Remove(bodies[pick].get(), bodies[pick]->x, bodies[pick]->y);
      inTree[pick] = false;
    } else {
      SpringBody& body = *bodies[pick];
      // The body already holds its new place when Move is called, so the old coordinates are saved
      // to be passed along.
      const double oldX = body.x, oldY = body.y;
      // Each axis moves by up to 30 or up to 3000, mixing short moves with ones that can leave the
      // range where bodies are first placed.
      body.x += place(random) / (random() % 2 == 0 ? 100 : 1);
      body.y += place(random) / (random() % 2 == 0 ? 100 : 1);
      tree.Move(&body, oldX, oldY);
    }
    if (step % 300 == 0) tree.Shrink();
  }
  double sx, sy, sr;
  EXPECT_EQ(checkCell(tree.Root(), sx, sy, sr), std::count(inTree.begin(), inTree.end(), true));
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (!inTree[i]) continue;
    // The root square is open on the left and closed on the right: a body exactly on the left edge
    // would count as outside.
    EXPECT_GT(bodies[i]->x, tree.Left());
    EXPECT_LE(bodies[i]->x, tree.Left() + tree.Side());
  }
}

// No split can separate 300 bodies at one point, so splitting has to stop by some other rule than
// the number of bodies in a cell.
TEST(BHTree, CoincidingBodiesNeitherSplitWithoutEndNorOverrunThePath) {
  std::vector<SpringBody> bodies(300);
  BHTree tree;
  for (SpringBody& body : bodies) {
    body.x = body.y = 5;
    body.r = 1;
    tree.Insert(&body);
  }
  double fx = 0, fy = 0, fz = 0;
  // All other bodies are at distance zero and give no direction, so the force along x must stay
  // exactly 0.
  tree.Force(&bodies[0], fx, fy, fz);
  EXPECT_EQ(fx, 0);
  for (SpringBody& body : bodies) tree.Remove(&body, body.x, body.y);
  double sx, sy, sr;
  EXPECT_EQ(checkCell(tree.Root(), sx, sy, sr), 0);
}

}  // namespace
