// Geometry of whole paths: obstacles, nearest points, checks, straightening and associations.
#include <algorithm>

#include "diagram_fixture.h"

namespace {

TEST(PathGeometry, ObstaclesAreTheObjectsBesideTheEnds) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* outer = d->AddNodeXY_D(0, 0, 500, 500);
  GNode* start = d->AddNestedNodeXY_D(10, 10, 50, 50, outer);
  GNode* sibling = d->AddNestedNodeXY_D(100, 10, 140, 50, outer);
  GNode* nephew = d->AddNestedNodeXY_D(110, 20, 120, 30, sibling);
  GNode* lane = d->AddNestedNodeXY_D(200, 200, 300, 300, outer);
  d->SetNodeSwimlane(lane, true);
  GNode* top = d->AddNodeXY_D(600, 0, 700, 100);
  GNode* end = d->AddNodeXY_D(800, 0, 840, 40);
  GSupport* fork = d->AddSupportXY_D(700, 300, orientations::any, direction::up, direction::down);
  GPath* path = d->addPath_D(start, end);

  const std::vector<GRectangle> obstacles = path->GetNodeRect();
  auto holds = [&obstacles](const GNode* n) {
    return std::find(obstacles.begin(), obstacles.end(), n->rect) != obstacles.end();
  };
  EXPECT_FALSE(holds(outer));    // a father of the start
  EXPECT_FALSE(holds(start));
  EXPECT_FALSE(holds(end));
  EXPECT_TRUE(holds(sibling));   // its father is the start's father
  EXPECT_FALSE(holds(nephew));   // its father is no father of an end
  EXPECT_FALSE(holds(lane));     // swimlanes never block
  EXPECT_TRUE(holds(top));       // top level
  EXPECT_EQ(obstacles.back(), fork->rect);
  EXPECT_EQ(obstacles.size(), 3u);
  EXPECT_TRUE(d->isFreeSegment(path, 50, 60, 90, 60));
  EXPECT_FALSE(d->isFreeSegment(path, 50, 30, 200, 30));
}

TEST(PathGeometry, ClosestPointOnTheRoute) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 10, 10);
  GPath* path = d->addPath_D(a, d->AddNodeXY_D(100, 100, 110, 110));
  EXPECT_EQ(path->getClosestPoint(7, 8), (GPoint{7, 8}));  // no points: the point itself
  path->points = {{0, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(path->getClosestPoint(40, 10), (GPoint{40, 0}));
  EXPECT_EQ(path->getClosestPoint(-30, -5), (GPoint{0, 0}));
  EXPECT_EQ(path->getClosestPoint(130, 50), (GPoint{100, 50}));
  EXPECT_EQ(path->getClosestPoint(90, 10), (GPoint{90, 0}));  // a tie goes to the earlier segment
  path->points = {{0, 0}, {3, 1}};
  EXPECT_EQ(path->getClosestPoint(2, 2), (GPoint{2, 1}));  // rounded
}

// An end put on a slanted route stays there when it is put on the route again, as it is at every
// finish: it does not creep along the route.
TEST(PathGeometry, TheClosestPointOfAPointOnTheRouteIsThatPoint) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GPath* path = d->addPath_D(d->AddNodeXY_D(0, 0, 10, 10), d->AddNodeXY_D(300, 100, 310, 110));
  path->points = {{50, 25}, {300, 35}, {120, 200}, {-80, -60}};
  EXPECT_EQ(path->getClosestPoint(120, 27), (GPoint{120, 28}));
  EXPECT_EQ(path->getClosestPoint(120, 28), (GPoint{120, 28}));
  for (int32_t x = -100; x <= 350; x += 7) {
    for (int32_t y = -100; y <= 250; y += 5) {
      const GPoint once = path->getClosestPoint(x, y);
      EXPECT_EQ(path->getClosestPoint(once.x, once.y), once) << "from " << x << ',' << y;
    }
  }
}

struct TestCase {
  std::vector<GPoint> points;
  const char* message;  // null: the route passes
};

class RouteCheck : public testing::TestWithParam<TestCase> {};

TEST_P(RouteCheck, ReportsTheFirstKindOfFault) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 10, 10);
  GPath* path = d->addPath_D(a, a);
  path->points = GetParam().points;
  if (GetParam().message == nullptr) {
    EXPECT_NO_THROW(path->Test());
    return;
  }
  expectLayoutError([path] { path->Test(); }, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Table, RouteCheck,
                         testing::Values(TestCase{{{0, 0}, {0, 10}, {5, 10}}, nullptr},
                                         TestCase{{{0, 0}, {0, 0}, {5, 5}}, "nav ortog"},
                                         TestCase{{{0, 0}, {0, 10}, {0, 10}}, "sakrit punkti"},
                                         TestCase{{{0, 0}, {0, 10}, {0, 20}, {5, 5}}, "nav ortog"},
                                         TestCase{{{0, 0}, {0, 10}, {0, 20}}, "turpinajums X"},
                                         TestCase{{{0, 0}, {10, 0}, {20, 0}}, "turpinajums Y"}));

TEST(PathGeometry, OnlyRectilinearRoutesAreChecked) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 10, 10);
  GPath* path = d->addPath_D(a, a);
  d->SetPathType(path, pathtype::polyline);
  path->points = {{0, 0}, {5, 5}};
  EXPECT_NO_THROW(path->Test());
}

TEST(PathGeometry, StraighteningRemovesADetourThatNothingBlocks) {
  TwoNodes two(layoutMode::manual, 200);
  auto& [d, a, b, path] = two;
  path->points = {{40, 20}, {100, 20}, {100, 80}, {150, 80}, {150, 20}, {200, 20}};
  path->Straighten();
  EXPECT_EQ(pointsOf(path), (std::vector<GPoint>{{40, 20}, {200, 20}}));

  GPath* loop = d->addPath_D(a, a);
  loop->points = {{0, 10}, {-10, 10}};
  loop->StraightenAll();  // nothing for a path that starts and ends at one object
  EXPECT_EQ(loop->GetPointCount(), 2);
}

TEST(PathGeometry, NormalisingAroundAnObstacleOutsideManualMode) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  d->SetLayoutStyle_noUpdate(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* b = d->AddNodeXY_D(200, 0, 240, 40);
  GNode* wall = d->AddNodeXY_D(100, -20, 120, 60);  // taller than the ends: no straight way past
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  GPath* path = d->addPath_D(a, b);
  path->points = {{40, 20}, {200, 20}};
  path->NormalizePoint();
  const std::vector<GPoint> route = pointsOf(path);
  ASSERT_EQ(route.size(), 6u);
  EXPECT_EQ(route.front().x, 40);
  EXPECT_EQ(route.back().x, 200);
  EXPECT_NO_THROW(path->Test());
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    EXPECT_TRUE(d->isFreeSegment(path, route[i].x, route[i].y, route[i + 1].x, route[i + 1].y));
  }
  EXPECT_EQ(route[2].y, wall->rect.Bottom() + 1);  // both walks are as long: round the lower side
}

class CollapsedLoop : public testing::TestWithParam<pathtype> {};

// A loop whose points fell together inside its node is drawn anew at the node's top-left
// corner: size 1 for a rectilinear loop, delta for the others.
TEST_P(CollapsedLoop, BecomesTheFivePointLoop) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  d->SetLayoutStyle_noUpdate(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  GPath* loop = d->addPath_D(a, a);
  d->SetPathType(loop, GetParam());
  loop->points = {{20, 20}, {20, 20}};
  loop->NormalizePoint();
  const int32_t s = GetParam() == pathtype::rectilinear ? 1 : 10;
  EXPECT_EQ(pointsOf(loop), (std::vector<GPoint>{{0, s}, {-s, s}, {-s, -s}, {s, -s}, {s, 0}}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CollapsedLoop, testing::Values(pathtype::rectilinear, pathtype::polyline));

TEST(PathGeometry, APathWithoutPointsHasAnInsideOutBox) {
  TwoNodes two(layoutMode::manual);
  EXPECT_EQ(two.path->BoundingRect(), (GRectangle{100000, 100000, -200000, -200000}));
}

TEST(PathGeometry, ConnectPathEndsPutsSupportsOnTheirLines) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* b = d->AddNodeXY_D(200, 0, 240, 40);
  GNode* c = d->AddNodeXY_D(100, 200, 140, 240);
  GPath* carrier = d->addPath_D(a, b);
  d->Finish();
  GPath* branch = d->addPath_D(carrier, c);
  d->ConnectPathEnds();
  auto* foot = static_cast<GSupport*>(branch->getBeginNode());
  EXPECT_EQ(foot->rect.y, 20);
  EXPECT_EQ(foot->rect.x, 40);
  EXPECT_EQ(branch->points.front(), (GPoint{foot->rect.x, foot->rect.y}));
}

TEST(Compaction, ActualLengthSpansTheSonsAndMargins) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* father = d->AddNodeXY_D(0, 0, 100, 100);
  GNode* son = d->AddNestedNodeXY_D(10, 10, 20, 20, father);
  GSupport* fork = d->AddSupportXY_D(50, 50, orientations::any, direction::up, direction::down);
  d->SetNodeMargins(father, 0, 0, 3, 4);
  d->SetMinSize_D(son, 30, 10);
  GCompactionWorkspace& w = d->workspace;
  w.vertical = 0;
  w.columnCount = 2;
  w.supportOffset = 6;
  // Entries: 2 unused, father 10..20, son 0..10 (narrower than its minimum of 30), fork 80.
  w.coordinates = {0, 0, 10, 20, 0, 10, 80};
  ASSERT_EQ(fork->father, father);
  EXPECT_EQ(son->M(), 30);
  EXPECT_EQ(son->MH(), 10);
  // The son widens to -10..20, the fork reaches 80: 3 + 4 + 90.
  EXPECT_EQ(father->ActualLength(), 97);
  EXPECT_EQ(son->ActualLength(), 10);
  w.vertical = 1;
  EXPECT_EQ(son->M(), 10);
  EXPECT_EQ(father->L(), 100);
}

}  // namespace
