// Detours: a route that every plain shape makes cross another goes round the other's end instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "diagram_fixture.h"
#include "drawing_measures.h"
#include "route_checks.h"
#include "routing/route_detours.h"

namespace {

bool crosses(GPoint a, GPoint b, GPoint c, GPoint d) {
  using drawing_measures::side;
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

bool meetsClosed(const GRectangle& r, GPoint a, GPoint b) {
  return std::min(a.x, b.x) <= r.Right() && r.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= r.Bottom() &&
         r.y <= std::max(a.y, b.y);
}

// Two boxes side by side, and between them a route from a box above to a box below: a wall that
// any route along the row crosses.
DetourScene wallScene() {
  DetourScene scene;
  scene.from = {0, 100, 40, 30};
  scene.to = {400, 100, 40, 30};
  scene.area = {-100, -100, 640, 430};
  const GRectangle above{200, 0, 40, 30}, below{200, 200, 40, 30};
  scene.boxes = {scene.from, scene.to, above, below};
  scene.others = {{{220, 30}, {220, 200}}};
  scene.crossingLength = 500;
  return scene;
}

void expectRouteBetween(const DetourScene& scene, const std::vector<GPoint>& points) {
  ASSERT_GE(points.size(), 2u);
  EXPECT_TRUE(scene.from.OnBorder(points.front().x, points.front().y));
  EXPECT_TRUE(scene.to.OnBorder(points.back().x, points.back().y));
  for (size_t k = 1; k < points.size(); ++k) {
    const GPoint a = points[k - 1], b = points[k];
    EXPECT_TRUE(a.x == b.x || a.y == b.y) << k;
    for (const GRectangle& r : scene.boxes) {
      if (r == scene.from || r == scene.to) continue;
      EXPECT_FALSE(meetsClosed(r, a, b)) << k;
    }
  }
}

TEST(RouteDetour, GoesRoundTheEndOfARouteBetweenItsBoxes) {
  const DetourScene scene = wallScene();
  int64_t work = 1'000'000;
  const std::vector<GPoint> points = DetourFinder().Find(scene, work);
  expectRouteBetween(scene, points);
  for (size_t k = 1; k < points.size(); ++k) {
    EXPECT_FALSE(crosses(points[k - 1], points[k], scene.others[0].first, scene.others[0].second)) << k;
  }
  EXPECT_LT(work, 1'000'000);
}

// A crossing worth less than the way round is taken: the route goes straight along the row.
TEST(RouteDetour, ACheapCrossingIsCrossed) {
  DetourScene scene = wallScene();
  scene.crossingLength = 10;
  int64_t work = 1'000'000;
  const std::vector<GPoint> points = DetourFinder().Find(scene, work);
  expectRouteBetween(scene, points);
  EXPECT_EQ(points.size(), 2u);
}

TEST(RouteDetour, StopsWhenItsWorkIsSpent) {
  int64_t work = 3;
  EXPECT_TRUE(DetourFinder().Find(wallScene(), work).empty());
  EXPECT_LE(work, 0);
}

// The whole rerouting: the routes are first found straight, one across the other, and then one
// of them goes round an end of the other; also with boxes near the largest the router takes.
class RerouteDetour : public testing::TestWithParam<int32_t> {};

TEST_P(RerouteDetour, LeavesNoCrossingWhereADetourAvoidsIt) {
  const int32_t scale = GetParam();
  DiagramPtr d = makeDiagram(layoutMode::manual);
  auto box = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
    return d->AddNodeXY_D(x * scale, y * scale, (x + w) * scale, (y + h) * scale);
  };
  GNode* left = box(0, 100, 40, 30);
  GNode* right = box(400, 100, 40, 30);
  GNode* above = box(200, 0, 40, 30);
  GNode* below = box(200, 200, 40, 30);
  GPath* wall = d->addPath_D(above, below);
  GPath* row = d->addPath_D(left, right);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  d->Reroute();
  EXPECT_EQ(drawing_measures::pathCrossings(*d), 0);
  expectSoundRoute(*d, wall);
  expectSoundRoute(*d, row);
  EXPECT_GT(row->GetPointCount() + wall->GetPointCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(RouteDetour, RerouteDetour, testing::Values(1, 1 << 18));

}  // namespace
