// The flow style's routes through the row gaps its placement kept, and when they give way to a
// searched route.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "darvik/darvik.h"
#include "diagram_fixture.h"
#include "drawing_measures.h"
#include "route_checks.h"
#include "routing/route_search.h"
#include "routing/row_gap_routes.h"

namespace {

// Three rows: a above, b and c side by side in the middle, e below a; the path runs from a to e
// past the middle row.
struct ThreeRows {
  ThreeRows() : d(makeDiagram(layoutMode::manual)) {
    a = d->AddNodeXY_D(200, 0, 240, 30);
    b = d->AddNodeXY_D(100, 100, 140, 130);
    c = d->AddNodeXY_D(300, 100, 340, 130);
    e = d->AddNodeXY_D(200, 200, 240, 230);
    path = d->addPath_D(a, e);
    d->SetPathType(path, pathtype::rectilinear);
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  }
  // Routes the path through its gaps in doubled units; the points are halved back.
  bool RouteThroughGaps() {
    std::unique_ptr<traserect> s(d->InitRouteStruct());
    const bool routed = RowGapRoutes(*d).Route(*path);
    d->DoneRouteStruct(s.release());
    return routed;
  }
  // The x at which the route passes the middle row.
  int32_t MiddleX() const {
    for (size_t k = 1; k < path->points.size(); ++k) {
      const GPoint p = path->points[k - 1], q = path->points[k];
      if (p.x == q.x && std::min(p.y, q.y) <= 100 && std::max(p.y, q.y) >= 130) return p.x;
    }
    ADD_FAILURE() << "the route does not pass the middle row";
    return 0;
  }

  DiagramPtr d;
  GNode* a;
  GNode* b;
  GNode* c;
  GNode* e;
  GPath* path;
};

// The gap's neighbours: none, b or c.
enum class Beside { none, b, c };

struct GapCase {
  std::string name;
  Beside left;
  Beside right;
  int32_t lowestX;
  int32_t highestX;
};

void PrintTo(const GapCase& c, std::ostream* out) { *out << c.name; }

class RowGapCourse : public testing::TestWithParam<GapCase> {};

TEST_P(RowGapCourse, PassesTheRowWhereItsGapIs) {
  const GapCase& g = GetParam();
  ThreeRows r;
  auto node = [&r](Beside at) -> const GNode* { return at == Beside::b ? r.b : at == Beside::c ? r.c : nullptr; };
  r.d->rowGaps[r.path] = {GRowGap{node(g.left), node(g.right), 0, 1}};
  ASSERT_TRUE(r.RouteThroughGaps());
  const int32_t x = r.MiddleX();
  EXPECT_GE(x, g.lowestX);
  EXPECT_LE(x, g.highestX);
  expectSoundRoute(*r.d, r.path);
}

INSTANTIATE_TEST_SUITE_P(RowGapRoutes, RowGapCourse,
                         testing::Values(GapCase{"between_b_and_c", Beside::b, Beside::c, 141, 299},
                                         GapCase{"left_of_b", Beside::none, Beside::b, -1000, 99},
                                         GapCase{"right_of_c", Beside::c, Beside::none, 341, 1000}),
                         [](const testing::TestParamInfo<GapCase>& info) { return info.param.name; });

TEST(RowGapRoutes, TwoPathsShareAGapInTheirOrder) {
  ThreeRows r;
  GPath* second = r.d->addPath_D(r.a, r.e);
  r.d->rowGaps[r.path] = {GRowGap{r.b, r.c, 1, 2}};
  r.d->rowGaps[second] = {GRowGap{r.b, r.c, 0, 2}};
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  RowGapRoutes routes(*r.d);
  ASSERT_TRUE(routes.Route(*r.path));
  ASSERT_TRUE(routes.Route(*second));
  r.d->DoneRouteStruct(s.release());
  const int32_t firstX = r.MiddleX();
  std::swap(r.path, second);
  EXPECT_LT(r.MiddleX(), firstX);
}

TEST(RowGapRoutes, AdjacentRowsAreJoinedStraightWhereTheNodesFaceEachOther) {
  ThreeRows r;
  GPath* down = r.d->addPath_D(r.c, r.d->AddNodeXY_D(320, 200, 360, 230));
  r.d->rowGaps[down] = {};
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  ASSERT_TRUE(RowGapRoutes(*r.d).Route(*down));
  r.d->DoneRouteStruct(s.release());
  const std::vector<GPoint> p = pointsOf(down);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.front().x, p.back().x);
  EXPECT_EQ(p.front().y, 130);
  EXPECT_EQ(p.back().y, 200);
}

TEST(RowGapRoutes, UpwardPathsAreRoutedFromTheirBegin) {
  ThreeRows r;
  GPath* up = r.d->addPath_D(r.e, r.a);
  r.d->rowGaps[up] = {GRowGap{r.b, r.c, 0, 1}};
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  ASSERT_TRUE(RowGapRoutes(*r.d).Route(*up));
  r.d->DoneRouteStruct(s.release());
  expectSoundRoute(*r.d, up);
  EXPECT_EQ(pointsOf(up).front().y, 200);
  EXPECT_EQ(pointsOf(up).back().y, 30);
}

// Where its gaps leave room, a line passes every row at the x at which it left its upper node,
// wherever the placement put it in the gaps.
TEST(RowGapRoutes, ALineKeepsItsXThroughTheRowsItPasses) {
  ThreeRows r;
  const GNode* f = r.d->AddNodeXY_D(100, 200, 140, 230);
  const GNode* g = r.d->AddNodeXY_D(300, 200, 340, 230);
  r.e->rect.y = 300;
  r.d->rowGaps[r.path] = {GRowGap{r.b, r.c, 0, 1, 0.2}, GRowGap{f, g, 0, 1, 0.8}};
  ASSERT_TRUE(r.RouteThroughGaps());
  const std::vector<GPoint> p = pointsOf(r.path);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.front().x, p.back().x);
  expectSoundRoute(*r.d, r.path);
}

// Between two rows, three lines step right: the two that do not come near each other share a
// track, and of the two that overlap the one starting further right runs above, where neither
// crosses the other.
TEST(RowGapRoutes, SidewaysRunsShareTracksAndDoNotCrossWhereTheyNeedNot) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  auto step = [&d](int32_t upperX, int32_t lowerX) {
    GPath* path = d->addPath_D(d->AddNodeXY_D(upperX, 0, upperX + 40, 30), d->AddNodeXY_D(lowerX, 100, lowerX + 40, 130));
    d->SetPathType(path, pathtype::rectilinear);
    d->rowGaps[path] = {};
    return path;
  };
  GPath* left = step(0, 100);
  GPath* overlapping = step(50, 150);
  GPath* far = step(400, 500);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  std::unique_ptr<traserect> s(d->InitRouteStruct());
  const RowGapRoutes routes(*d);
  for (GPath* path : {left, overlapping, far}) ASSERT_TRUE(routes.Route(*path));
  d->DoneRouteStruct(s.release());
  auto track = [](GPath* path) {
    const std::vector<GPoint> p = pointsOf(path);
    EXPECT_EQ(p.size(), 4u);
    return p.size() == 4 ? p[1].y : 0;
  };
  EXPECT_EQ(track(far), track(overlapping));
  EXPECT_LT(track(overlapping), track(left));
  EXPECT_EQ(drawing_measures::pathCrossings(*d), 0);
  EXPECT_EQ(drawing_measures::stackedSegments(*d), 0);
}

// What makes a route through the gaps give way; the path is then left as it was.
struct GiveWayCase {
  std::string name;
  void (*change)(ThreeRows&);
};

void PrintTo(const GiveWayCase& c, std::ostream* out) { *out << c.name; }

class RowGapGivesWay : public testing::TestWithParam<GiveWayCase> {};

TEST_P(RowGapGivesWay, LeavesThePathAlone) {
  ThreeRows r;
  r.d->rowGaps[r.path] = {GRowGap{r.b, r.c, 0, 1}};
  GetParam().change(r);
  const std::vector<GPoint> before = pointsOf(r.path);
  EXPECT_FALSE(r.RouteThroughGaps());
  EXPECT_EQ(pointsOf(r.path), before);
}

INSTANTIATE_TEST_SUITE_P(
    RowGapRoutes, RowGapGivesWay,
    testing::Values(
        GiveWayCase{"no_gaps_known", [](ThreeRows& r) { r.d->rowGaps.clear(); }},
        GiveWayCase{"gap_nodes_in_different_rows", [](ThreeRows& r) { r.c->rect.y = 110; }},
        GiveWayCase{"gap_without_nodes", [](ThreeRows& r) { r.d->rowGaps[r.path] = {GRowGap{nullptr, nullptr, 0, 1}}; }},
        GiveWayCase{"support_in_the_channel",
                    [](ThreeRows& r) {
                      r.d->AddSupportXY_D(220, 65, orientations::any, direction::any, direction::any);
                    }},
        GiveWayCase{"end_on_a_connector",
                    [](ThreeRows& r) { r.d->setPathEndConnector_D(r.path, r.d->addConnector_D(r.e)); }},
        GiveWayCase{"begin_leaves_only_sideways",
                    [](ThreeRows& r) { r.a->outPathDir = kMaskLeft | kMaskRight; }},
        GiveWayCase{"rows_overlap", [](ThreeRows& r) { r.b->rect.h = 150; }}),
    [](const testing::TestParamInfo<GiveWayCase>& info) { return info.param.name; });

TEST(RowGapRoutes, RerouteTakesTheGapsOfALayeredDrawing) {
  ThreeRows r;
  r.d->rowGaps[r.path] = {GRowGap{nullptr, r.b, 0, 1}};
  r.d->layeredRoutes = true;
  r.d->Reroute();
  r.d->layeredRoutes = false;
  EXPECT_LT(r.MiddleX(), 100);
  expectSoundRoute(*r.d, r.path);
}

}  // namespace
