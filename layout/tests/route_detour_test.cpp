// Detours: a route that every plain shape makes cross another goes round the other's end instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "diagram_fixture.h"
#include "drawing_measures.h"
#include "route_checks.h"
#include "routing/route_detour_queue.h"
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

// Weights below zero count as none: the search still ends, on a sound route along the row.
TEST(RouteDetour, NegativeWeightsCountAsNone) {
  DetourScene scene = wallScene();
  scene.gap = -30;
  scene.crossingLength = -500;
  int64_t work = 1'000'000;
  const std::vector<GPoint> points = DetourFinder().Find(scene, work);
  expectRouteBetween(scene, points);
  EXPECT_EQ(points.size(), 2u);
}

// A search goes no farther along a way that met as many routes as the route it would replace
// crosses: with one, even a cheap crossing is not taken, and the route goes round.
TEST(RouteDetour, MeetsFewerRoutesThanTheRouteItReplaces) {
  DetourScene scene = wallScene();
  scene.crossingLength = 10;
  scene.fewerMet = 1;
  int64_t work = 1'000'000;
  const std::vector<GPoint> points = DetourFinder().Find(scene, work);
  expectRouteBetween(scene, points);
  EXPECT_GT(points.size(), 2u);
  for (size_t k = 1; k < points.size(); ++k) {
    EXPECT_FALSE(crosses(points[k - 1], points[k], scene.others[0].first, scene.others[0].second)) << k;
  }
}

// Nothing at or above the bound is of use: with the bound at the cost of the way round, the
// search finds nothing, and takes fewer states than it needs to find the way round.
TEST(RouteDetour, FindsNothingAtOrAboveItsBound) {
  DetourScene scene = wallScene();
  scene.fewerMet = 1;
  int64_t unbounded = 1'000'000;
  const std::vector<GPoint> round = DetourFinder().Find(scene, unbounded);
  ASSERT_GT(round.size(), 2u);
  int64_t cost = 2 * int64_t{scene.gap} * static_cast<int64_t>(round.size() - 2);
  for (size_t k = 1; k < round.size(); ++k) {
    cost += std::abs(round[k].x - round[k - 1].x) + std::abs(round[k].y - round[k - 1].y);
  }
  scene.bound = cost;
  int64_t bounded = 1'000'000;
  EXPECT_TRUE(DetourFinder().Find(scene, bounded).empty());
  EXPECT_GT(bounded, unbounded);
  scene.bound = cost + 1;
  bounded = 1'000'000;
  EXPECT_EQ(DetourFinder().Find(scene, bounded), round);
}

TEST(RouteDetour, StopsWhenItsWorkIsSpent) {
  int64_t work = 3;
  EXPECT_TRUE(DetourFinder().Find(wallScene(), work).empty());
  EXPECT_LE(work, 0);
}

// One finder searching scene after scene, large grids and small, one cut short by its work in
// between, finds what a fresh finder finds for each: nothing of an earlier search leaks into a
// later one.
TEST(RouteDetour, AFinderReusedFindsWhatAFreshOneFinds) {
  std::vector<DetourScene> scenes;
  for (int32_t k = 0; k < 6; ++k) {
    DetourScene scene = wallScene();
    scene.crossingLength = k % 2 == 0 ? 500 : 10;
    for (int32_t b = 0; b < k * 4; ++b) {
      const GRectangle r{-60 + 37 * b % 600, 40 + 53 * b % 60 * (b % 2 == 0 ? 1 : -1), 12, 9};
      if (r.Right() < 0 || r.x > 440) scene.boxes.push_back(r);
    }
    scene.others.push_back({{-80, 60 + 7 * k}, {520, 60 + 7 * k}});
    scene.others.push_back({{100 + 11 * k, -90}, {100 + 11 * k, 300}});
    scenes.push_back(scene);
  }
  DetourFinder reused;
  for (size_t k = 0; k < scenes.size(); ++k) {
    int64_t shortWork = 5;
    EXPECT_TRUE(reused.Find(scenes[(k + 1) % scenes.size()], shortWork).empty());
    int64_t work = 1'000'000, freshWork = 1'000'000;
    const std::vector<GPoint> points = reused.Find(scenes[k], work);
    EXPECT_EQ(points, DetourFinder().Find(scenes[k], freshWork)) << k;
    EXPECT_EQ(work, freshWork) << k;
    expectRouteBetween(scenes[k], points);
  }
}

// The queue gives its entries in the order of their estimates and, among equal ones, of their
// states, while entries come in of the estimate last taken and of larger ones, far and near.
TEST(DetourQueue, GivesEntriesByEstimateThenState) {
  std::mt19937 random(7);
  DetourQueue queue;
  for (int32_t round = 0; round < 3; ++round) {
    queue.Clear();
    std::set<std::pair<uint64_t, int32_t>> expected;
    int32_t nextState = 0;
    auto push = [&](uint64_t estimate) {
      const int32_t state = (nextState++ * 7919) % 100'003;
      queue.Push(estimate, state);
      expected.insert({estimate, state});
    };
    for (int32_t k = 0; k < 20; ++k) push(random() % 50);
    uint64_t last = 0;
    while (!expected.empty()) {
      ASSERT_FALSE(queue.Empty());
      const std::pair<uint64_t, int32_t> taken = queue.Pop();
      ASSERT_EQ(taken, *expected.begin());
      expected.erase(expected.begin());
      last = taken.first;
      const uint64_t reaches[] = {0, 1, 2, 63, 1'000, uint64_t{1} << 40};
      for (int32_t k = static_cast<int32_t>(random() % 4); k > 0 && nextState < 5'000; --k) {
        push(last + reaches[random() % std::size(reaches)]);
      }
    }
    EXPECT_TRUE(queue.Empty());
  }
}

// The whole rerouting: the routes are first found straight, one across the other, and then one
// of them goes round an end of the other: within the extent of the boxes where two more boxes at
// opposite corners widen it, else round the outermost box no farther out than the spacing; also
// with boxes near the largest the router takes.
struct DetourCase {
  int32_t scale;
  bool widened;
};

class RerouteDetour : public testing::TestWithParam<DetourCase> {};

// A route from a box on the left to one on the right, and one from a box above to one below
// that crosses it; with `widened` two unconnected boxes widen the extent of all boxes.
struct CrossingRoutes {
  CrossingRoutes(int32_t scale, bool widened) : d(makeDiagram(layoutMode::manual)) {
    auto box = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
      return d->AddNodeXY_D(x * scale, y * scale, (x + w) * scale, (y + h) * scale);
    };
    GNode* left = box(0, 100, 40, 30);
    GNode* right = box(400, 100, 40, 30);
    GNode* above = box(200, 0, 40, 30);
    GNode* below = box(200, 200, 40, 30);
    if (widened) {
      box(-200, -200, 40, 30);
      box(600, 400, 40, 30);
    }
    wall = d->addPath_D(above, below);
    row = d->addPath_D(left, right);
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  }
  DiagramPtr d;
  GPath* wall;
  GPath* row;
};

TEST_P(RerouteDetour, GoesRoundNoFartherOutThanTheSpacing) {
  const DetourCase c = GetParam();
  CrossingRoutes routes(c.scale, c.widened);
  GDiagram& d = *routes.d;
  d.Reroute();
  EXPECT_EQ(drawing_measures::pathCrossings(d), 0);
  EXPECT_EQ(drawing_measures::farPaths(d), 0);
  expectSoundRoute(d, routes.wall);
  expectSoundRoute(d, routes.row);
  EXPECT_GT(routes.row->GetPointCount() + routes.wall->GetPointCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(RouteDetour, RerouteDetour,
                         testing::Values(DetourCase{1, true}, DetourCase{1 << 18, true}, DetourCase{1, false}),
                         [](const auto& info) {
                           return std::string(info.param.widened ? "Widened" : "Tight") + "Scale" +
                                  std::to_string(info.param.scale);
                         });

// Routes that are to be routed again (the universal style's before it compresses) keep the
// crossing a detour would spare.
TEST(RerouteDraft, TakesNoDetour) {
  CrossingRoutes routes(1, true);
  GDiagram& d = *routes.d;
  d.draftRoutes = true;
  d.Reroute();
  EXPECT_EQ(drawing_measures::pathCrossings(d), 1);
  d.draftRoutes = false;
  d.Reroute();
  EXPECT_EQ(drawing_measures::pathCrossings(d), 0);
}

}  // namespace
