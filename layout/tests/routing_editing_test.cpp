// Routing through the editing interface: Finish and ReroutePaths outside manual mode.
#include <gtest/gtest.h>

#include <random>

#include "darvik/darvik.h"
#include "diagram_fixture.h"
#include "route_checks.h"

namespace {

// A grid of nodes with a larger obstacle in the middle and random paths between them, drawn
// by hand and then finished in automatic mode.
struct GridDiagram {
  explicit GridDiagram(uint32_t seed) : d(makeDiagram(layoutMode::manual)) {
    for (int32_t row = 0; row < 5; ++row) {
      for (int32_t column = 0; column < 5; ++column) {
        if (row == 2 && column == 2) continue;
        grid.push_back(d->AddNodeXY_D(column * 100, row * 80, column * 100 + 40, row * 80 + 30));
      }
    }
    d->AddNodeXY_D(150, 120, 290, 230);
    std::mt19937 random(seed);
    for (int32_t i = 0; i < 30; ++i) {
      GNode* from = grid[random() % grid.size()];
      GNode* to = grid[random() % grid.size()];
      if (from != to) paths.push_back(d->addPath_D(from, to));
    }
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  }

  DiagramPtr d;
  std::vector<GNode*> grid;
  std::vector<GPath*> paths;
};

TEST(RoutingDrivers, FinishRoutesEveryRectilinearPathAroundTheNodes) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    GridDiagram g(seed);
    g.d->Finish();
    EXPECT_EQ(g.d->GetDelta(), 10);
    for (GPath* path : g.paths) expectSoundRoute(*g.d, path);
  }
}

TEST(RoutingDrivers, ReroutePathsRoutesAllAnewAndRepeats) {
  GridDiagram g(4);
  // Normalisation spreads the path ends on the node sides and moves the nodes a little, so a
  // second run routes again around the new places.
  for (int run = 0; run < 2; ++run) {
    g.d->ReroutePaths();
    for (GPath* path : g.paths) expectSoundRoute(*g.d, path);
  }
  EXPECT_EQ(g.d->keepPlacement, 0);
}

TEST(RoutingDrivers, PolylinesBetweenTheSameNodesAreFanned) {
  GridDiagram g(5);
  GNode* a = g.grid[0];
  GNode* b = g.grid[1];
  std::vector<GPath*> fan = addPaths(*g.d, a, b, 3, pathtype::polyline);
  g.d->Finish();
  for (GPath* path : fan) ASSERT_GE(path->GetPointCount(), 2);
  EXPECT_NE(pointsOf(fan[0]), pointsOf(fan[1]));
  EXPECT_NE(pointsOf(fan[1]), pointsOf(fan[2]));
}

// The state a failed routing must give back.
struct Snapshot {
  explicit Snapshot(GDiagram& d) : delta(d.GetDelta()) {
    for (GNode* n : nodesOf(d)) rects.push_back(n->rect);
    for (int32_t i = 0; i < d.pathList->Count(); ++i) {
      auto* path = static_cast<GPath*>(d.pathList->Get(i));
      points.push_back(pointsOf(path));
      for (GLabel* label : path->labels) labels.push_back({label->x, label->y});
    }
  }
  bool operator==(const Snapshot&) const = default;

  int32_t delta;
  std::vector<GRectangle> rects;
  std::vector<std::vector<GPoint>> points;
  std::vector<GPoint> labels;
};

TEST(RoutingDrivers, AFailedSearchLeavesTheDiagramAsItWas) {
  GridDiagram g(6);
  g.d->Finish();
  GPath* blocked = g.paths.front();
  GLabel* label = g.d->AddPathLabel_D(blocked, 10, 10, label_adj::any);
  label->x = 7;
  label->y = 9;
  blocked->DelPoint();
  blocked->startNode->outPathDir = 0;  // its begin offers no side to arrive at
  const Snapshot before(*g.d);
  expectLayoutError([&] { g.d->Finish(); }, "nevar notraset");
  EXPECT_TRUE(Snapshot(*g.d) == before);
  expectLayoutError([&] { g.d->ReroutePaths(); }, "nevar notraset");
  EXPECT_TRUE(Snapshot(*g.d) == before);
  EXPECT_EQ(g.d->keepPlacement, 0);
}

}  // namespace
