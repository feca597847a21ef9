// Inner pieces of path geometry and polyline routing.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "geometry/point_lists.h"
#include "geometry/polyline_ends.h"
#include "geometry/segments.h"
#include "model/sorting.h"
#include "routing/polyline_router.h"

namespace {

// The rectangle is x, y, width, height, so r spans 10 to 30 both ways and its borders belong to
// it. The crossing reported is the first one met coming from the first point: going right along y
// 15 gives x 10, going left gives x 30. Only horizontal and vertical segments give a result.
TEST(Segments, CrossRectEdgesIsInclusive) {
  const GRectangle r{10, 10, 20, 20};
  EXPECT_EQ(CrossRectEdges({0, 15}, {50, 15}, r), (GPoint{10, 15}));
  EXPECT_EQ(CrossRectEdges({50, 15}, {0, 15}, r), (GPoint{30, 15}));
  EXPECT_EQ(CrossRectEdges({10, 15}, {50, 15}, r), (GPoint{10, 15}));  // starts on the edge line
  EXPECT_EQ(CrossRectEdges({20, 0}, {20, 10}, r), (GPoint{20, 10}));   // ends on it
  EXPECT_EQ(CrossRectEdges({20, 15}, {20, 25}, r), std::nullopt);      // inside
  EXPECT_EQ(CrossRectEdges({0, 40}, {50, 40}, r), std::nullopt);
  EXPECT_EQ(CrossRectEdges({0, 0}, {50, 50}, r), std::nullopt);  // diagonal
  EXPECT_EQ(CrossRectEdges({5, 5}, {5, 5}, r), std::nullopt);
  // A rectangle of no width still counts: both its side borders lie on x 30, and the segment from
  // 20 to 40 crosses them there.
  EXPECT_EQ(CrossRectEdges({20, 15}, {40, 15}, {30, 10, 0, 10}), (GPoint{30, 15}));
}

// The two points only fix a line, which is followed beyond both of them; the border nearest the
// first point is taken. From y 50 that is the bottom at 30, though the segment runs on to 60, and
// from y 0 it is the top at 10. A line along a border, as x 10 here, gives nothing.
TEST(Segments, LineToRectEdgeNeedsTheStrictInside) {
  const GRectangle r{10, 10, 20, 20};
  EXPECT_EQ(LineToRectEdge({15, 50}, {15, 60}, r), (GPoint{15, 30}));
  EXPECT_EQ(LineToRectEdge({15, 0}, {15, 60}, r), (GPoint{15, 10}));
  EXPECT_EQ(LineToRectEdge({15, 20}, {15, 60}, r), (GPoint{15, 30}));  // a tie goes to the bottom
  EXPECT_EQ(LineToRectEdge({10, 0}, {10, 60}, r), std::nullopt);
  EXPECT_EQ(LineToRectEdge({0, 15}, {-5, 15}, r), (GPoint{10, 15}));
}

// Segments must really meet here: the vertical one at x 11 misses a horizontal one ending at x 10,
// while a shared end point counts as a meeting.
TEST(Segments, IntersectionsAndCorners) {
  EXPECT_EQ(SegmentIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}), (GPoint{5, 5}));
  EXPECT_EQ(SegmentIntersection({0, 0}, {10, 0}, {0, 5}, {10, 5}), std::nullopt);  // parallel
  EXPECT_EQ(SegmentIntersection({0, 0}, {10, 0}, {10, 0}, {10, 10}), (GPoint{10, 0}));
  EXPECT_EQ(SegmentIntersection({0, 0}, {10, 0}, {11, -5}, {11, 5}), std::nullopt);
  EXPECT_EQ(SegmentIntersection({0, 0}, {3, 1}, {1, 1}, {2, 0}), (GPoint{2, 1}));  // 1.5, 0.5 rounds up
  EXPECT_EQ(NearestRectCrossing({-10, 5}, {30, 5}, {0, 0, 20, 10}), (GPoint{0, 5}));
  // Both points lie inside, so the segment reaches no border and nothing is returned, although the
  // line through them would.
  EXPECT_EQ(NearestRectCrossing({5, 5}, {6, 6}, {0, 0, 20, 10}), std::nullopt);

  // The three corner functions differ in how much they ask for. PerpendicularCorner extends both
  // segments, so y 0 and x 20 meet at (20, 0) although neither reaches it. CrossingCorner wants
  // the corner on both segments, ends included, and StrictCrossingCorner wants it off the ends.
  EXPECT_EQ(PerpendicularCorner({0, 0}, {10, 0}, {20, 5}, {20, 30}), (GPoint{20, 0}));
  EXPECT_EQ(PerpendicularCorner({0, 0}, {10, 0}, {0, 5}, {10, 5}), std::nullopt);
  EXPECT_EQ(CrossingCorner({0, 0}, {10, 0}, {20, 5}, {20, 30}), std::nullopt);
  EXPECT_EQ(CrossingCorner({0, 0}, {10, 0}, {10, 0}, {10, 30}), (GPoint{10, 0}));  // touching
  EXPECT_EQ(StrictCrossingCorner({0, 0}, {10, 0}, {10, 0}, {10, 30}), std::nullopt);
  EXPECT_EQ(StrictCrossingCorner({0, 5}, {10, 5}, {4, 0}, {4, 30}), (GPoint{4, 5}));
}

// The result is the length walked along the border, and the list receives only the corners passed,
// not the two end points. With y growing downward, 1 walks clockwise: 6 to the corner (10, 0) and
// 6 down. The two lengths, 12 and 28, add up to the perimeter of 40.
TEST(Segments, WalkAroundTheShorterWay) {
  const GRectangle r{0, 0, 10, 10};
  PointList clockwise;
  PointList anticlockwise;
  // From the top edge to the right edge.
  EXPECT_EQ(WalkAroundRect(1, r, {4, 0}, {10, 6}, &clockwise), 6 + 6);
  EXPECT_EQ(clockwise, (PointList{{10, 0}}));
  EXPECT_EQ(WalkAroundRect(-1, r, {4, 0}, {10, 6}, &anticlockwise), 4 + 10 + 10 + 4);
  EXPECT_EQ(anticlockwise, (PointList{{0, 0}, {0, 10}, {10, 10}}));
}

TEST(PointLists, CleaningRectilinearLists) {
  PointList jog{{0, 0}, {0, 10}, {2, 10}, {2, 20}};
  // The jog is 2 wide, below the limit of 3, so what follows it moves from x 2 to x 0, the last
  // point included.
  FlattenJogs(jog, 3);
  EXPECT_EQ(jog, (PointList{{0, 0}, {0, 20}}));

  PointList bigJog{{0, 0}, {0, 10}, {3, 10}, {3, 20}};
  // A jog as wide as the limit stays: 3 is not less than 3.
  FlattenJogs(bigJog, 3);
  EXPECT_EQ(bigJog.size(), 4u);

  // With the last point fixed only a jog before the last segment is flattened.
  PointList intoTheEnd{{0, 0}, {0, 10}, {2, 10}, {2, 20}};
  // Flattening this jog would shift the last point from (2, 20) to (0, 20), which the third
  // argument forbids.
  FlattenJogs(intoTheEnd, 3, true);
  EXPECT_EQ(intoTheEnd, (PointList{{0, 0}, {0, 10}, {2, 10}, {2, 20}}));
  PointList beforeTheEnd{{0, 0}, {0, 10}, {2, 10}, {2, 20}, {40, 20}};
  FlattenJogs(beforeTheEnd, 3, true);
  EXPECT_EQ(beforeTheEnd, (PointList{{0, 0}, {0, 20}, {40, 20}}));

  PointList diagonal{{0, 0}, {5, 5}};
  // A slanting segment is straightened by moving its second point, even the last of the list.
  // Equal differences, 5 and 5, make it vertical; in the next list 6 across against 5 down makes
  // it horizontal, and the point after it is then aligned to x 6.
  MakeOrthogonal(diagonal);
  EXPECT_EQ(diagonal, (PointList{{0, 0}, {0, 5}}));
  PointList wide{{0, 0}, {6, 5}, {7, 20}};
  MakeOrthogonal(wide);
  EXPECT_EQ(wide, (PointList{{0, 0}, {6, 0}, {6, 20}}));

  PointList straight{{0, 0}, {0, 5}, {0, 5}, {0, 9}, {4, 9}};
  RemoveCollinearPoints(straight);
  EXPECT_EQ(straight, (PointList{{0, 0}, {0, 9}, {4, 9}}));
}

TEST(PointLists, CutLoopsTakesTheLastCrossingSegment) {
  // Up, right, down across the first leg's line, and away to the left.
  PointList loop{{0, 0}, {20, 0}, {20, -10}, {10, -10}, {10, 10}, {-5, 10}};
  // The leg from (10, -10) to (10, 10) crosses the first one at (10, 0); that point replaces the
  // three points between the two legs.
  CutLoops(loop);
  EXPECT_EQ(loop, (PointList{{0, 0}, {10, 0}, {10, 10}, {-5, 10}}));
}

TEST(PointLists, ShortcutsAvoidObstacles) {
  // A detour: right, down, left, down; the corner at (0, 20) replaces two points.
  PointList detour{{0, 0}, {0, 10}, {30, 10}, {30, 20}, {0, 20}, {0, 40}};
  PointList blocked = detour;
  // The numbers are segment indices. Segment 0 lies on x 0 and segment 3 on y 20, so they join at
  // (0, 20), which then drops out as it lies on the straight line to (0, 40).
  EXPECT_TRUE(TryShortcut(detour, 0, 3, {}));
  EXPECT_EQ(detour, (PointList{{0, 0}, {0, 40}}));
  // The obstacle spans y 12 to 16 across x 0, so it blocks the new piece between (0, 10) and (0,
  // 20). The call after it passes an index beyond the list's five segments, which is refused as
  // well.
  EXPECT_FALSE(TryShortcut(blocked, 0, 3, {{-5, 12, 10, 4}}));
  EXPECT_FALSE(TryShortcut(blocked, 0, 9, {}));
}

TEST(PointLists, ExtendEndsAndNudge) {
  const GRectangle start{0, 0, 40, 40};
  const GRectangle end{100, 0, 40, 40};
  PointList centres{{20, 20}, {120, 20}};
  // Both points are centres, 20 away from the left and the right border alike; the larger x is
  // taken at both ends, 40 and 140.
  ExtendEndsToBorders(centres, start, end);
  EXPECT_EQ(centres, (PointList{{40, 20}, {140, 20}}));

  // A vertical first segment beside the rectangle gets a point in front.
  PointList beside{{60, 30}, {60, 100}};
  ExtendEndsToBorders(beside, start, {50, 100, 20, 20});
  // The start rectangle ends at y 40, so 39 is the last height strictly inside its side. The path
  // leaves the right border there and joins the old vertical line at x 60.
  EXPECT_EQ(beside.front(), (GPoint{40, 39}));
  EXPECT_EQ(beside[1], (GPoint{60, 39}));

  // A point rectangle (a support) beside the last segment: the path ends on the point itself, and
  // that end stays at the next extension.
  const PointList besidePoint[][2] = {
      {{{40, 30}, {151, 30}, {151, 55}}, {{40, 30}, {151, 30}, {151, 55}, {150, 55}}},
      {{{40, 20}, {60, 20}, {60, 56}, {150, 56}}, {{40, 20}, {60, 20}, {60, 56}, {150, 56}, {150, 55}}}};
  for (const auto& [route, joined] : besidePoint) {
    PointList ends = route;
    ExtendEndsToBorders(ends, start, {150, 55, 0, 0});
    EXPECT_EQ(ends, joined);
    ExtendEndsToBorders(ends, start, {150, 55, 0, 0});
    EXPECT_EQ(ends, joined);
  }

  GPoint a{0, 10};
  GPoint b{0, 30};
  // The segment runs along the left border, x 0, and both points move one unit inside. A second
  // call finds them inside and reports no change. In a rectangle 1 wide, x 1 is already the other
  // border, so there is nowhere to go.
  EXPECT_TRUE(NudgeOffCorner(a, b, start));
  EXPECT_EQ(a.x, 1);
  EXPECT_EQ(b.x, 1);
  EXPECT_FALSE(NudgeOffCorner(a, b, start));
  EXPECT_FALSE(NudgeOffCorner(a, b, {0, 0, 1, 40}));
}

// A two-point path from a support's point along a node's side: the end nudged inside the side
// takes the whole segment along, and the path's start goes back to the support's point, so that
// fitting the path again changes nothing.
TEST(PointLists, ClipToNodesKeepsAPathOnTheSupportsPointItStartsAt) {
  // The start is a point rectangle at (0, 120), and the end node's left border is also at x 0, so
  // the route arrives exactly on that node's corner.
  const PathFrame frame{{0, 120, 0, 0}, {0, 300, 150, 25}, false, true, {}};
  PointList route{{0, 120}, {0, 300}};
  ClipToNodes(route, frame);
  const PointList fitted{{0, 120}, {1, 120}, {1, 300}};
  EXPECT_EQ(route, fitted);
  ClipToNodes(route, frame);
  EXPECT_EQ(route, fitted);
}

TEST(PointLists, ClipToNodesOfALoopWithoutCrossings) {
  const GRectangle box{10, 10, 20, 20};
  PathFrame frame{box, box, true, false, {}};
  PointList collapsed{{20, 20}, {20, 20}};
  ClipToNodes(collapsed, frame);
  // Both ends are on the same box and the route has shrunk to its centre, so a small loop is made
  // round the corner (10, 10): it leaves the left border one unit below the corner, passes one
  // unit outside and enters the top border one unit to the right.
  EXPECT_EQ(collapsed, (PointList{{10, 11}, {9, 11}, {9, 9}, {11, 9}, {11, 10}}));
}

TEST(PointLists, DetourAroundAnObstacle) {
  const GRectangle start{0, 0, 20, 20};
  const GRectangle end{100, 0, 20, 20};
  const GRectangle obstacle{50, 0, 10, 15};
  PathFrame frame{start, end, false, true, {obstacle}};
  PointList route{{20, 10}, {100, 10}};
  DetourAroundRect(route, obstacle, frame);
  // The obstacle covers y 0 to 15 at x 50 to 60, across the route at y 10. The test leaves open
  // which way round is taken and asks only for horizontal or vertical segments that are clear of
  // the obstacle.
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    EXPECT_TRUE(route[i].x == route[i + 1].x || route[i].y == route[i + 1].y);
    EXPECT_TRUE(SegmentIsFree(route[i], route[i + 1], {obstacle}));
  }
  EXPECT_EQ(route.front().x, 20);
  EXPECT_EQ(route.back().x, 100);
}

// A turn of so many degrees after a first segment of the given length; kept is the number of
// points left, 2 when the bend is dropped and 3 when it stays.
struct BendCase {
  double degrees;
  double length;
  size_t kept;
};

class FlatBends : public testing::TestWithParam<BendCase> {};

TEST_P(FlatBends, ArePreservedOnlyWhenSharpAndLong) {
  const BendCase c = GetParam();
  const double radians = c.degrees * std::acos(-1.0) / 180;
  const GPoint bend{static_cast<int32_t>(c.length), 0};
  // The second segment is 1000 long so that rounding to whole units hardly changes the angle: 4
  // degrees ends 998 across and 70 down, still about 4.
  const GPoint end{static_cast<int32_t>(std::lround(c.length + 1000 * std::cos(radians))),
                   static_cast<int32_t>(std::lround(1000 * std::sin(radians)))};
  PointList p{{0, 0}, bend, end};
  DropFlatBends(p, kCosineOfFiveDegrees);
  EXPECT_EQ(p.size(), c.kept);
}

// The rows stand on both sides of each limit: 4 and 6 degrees around the angle of five, and
// lengths 3 and 4 at a right angle.
INSTANTIATE_TEST_SUITE_P(Table, FlatBends,
                         testing::Values(BendCase{4, 1000, 2}, BendCase{6, 1000, 3}, BendCase{90, 3, 2},
                                         BendCase{90, 4, 3}));

TEST(PolylineRouter, MarginGrowsWithDelta) {
  // A straight line just above an obstacle: crossing it only when the obstacle is widened.
  const GRectangle begin{0, 0, 10, 10};
  const GRectangle end{200, 0, 10, 10};
  const RectList obstacle{{80, 6, 40, 40}};
  const PointList line{{5, 5}, {205, 5}};
  // The obstacle's top is at y 6, one below the line at y 5. A margin of 2 lifts it to 4, so the
  // line now runs through it and gets a bend.
  EXPECT_EQ(RoutePolylinePoints(line, obstacle, begin, end, false, 6).size(), 2u);  // margin 0
  EXPECT_EQ(RoutePolylinePoints(line, obstacle, begin, end, false, 10).size(), 3u);  // margin 2
}

TEST(PolylineRouter, GoesRoundTheSideThatSticksOutLess) {
  const GRectangle begin{0, 95, 10, 10};
  const GRectangle end{300, 95, 10, 10};
  const PointList line{{5, 100}, {305, 100}};
  auto innerPoints = [&](const GRectangle& obstacle) {
    PointList routed = RoutePolylinePoints(line, {obstacle}, begin, end, false, 6);
    // The ends are cut to the node borders, so only the points between them tell which side was
    // taken.
    return PointList(routed.begin() + 1, routed.end() - 1);
  };
  // Mostly below the line: the corners above are taken.
  EXPECT_EQ(innerPoints({140, 90, 20, 60}), (PointList{{139, 89}, {161, 89}}));
  EXPECT_EQ(innerPoints({140, 50, 20, 60}), (PointList{{139, 111}, {161, 111}}));
  // Sticking out equally: the negative side of the cross product, which is below here.
  EXPECT_EQ(innerPoints({140, 80, 20, 40}), (PointList{{139, 121}, {161, 121}}));
}

TEST(PolylineRouter, EndInsideAnObstacleCollapsesTheSegmentAndSelfCrossingsGo) {
  const GRectangle begin{0, 0, 10, 10};
  const GRectangle end{200, 0, 10, 10};
  PointList into{{5, 5}, {100, 50}, {205, 5}};
  // The middle point (100, 50) lies inside the obstacle, so it is dropped. The straight line left
  // at y 5 passes above the obstacle and is cut at the borders x 10 and x 200.
  PointList routed = RoutePolylinePoints(into, {{90, 40, 20, 20}}, begin, end, false, 6);
  EXPECT_EQ(routed, (PointList{{10, 5}, {200, 5}}));

  PointList crossing{{5, 5}, {100, 5}, {100, 50}, {60, 50}, {60, -40}, {205, -40}};
  // The upward leg at x 60 crosses the first segment at (60, 5), and the points of the loop
  // between them go.
  PointList untangled = RoutePolylinePoints(crossing, {}, begin, {200, -45, 10, 10}, false, 6);
  EXPECT_EQ(untangled, (PointList{{10, 5}, {60, 5}, {60, -40}, {200, -40}}));
}

TEST(Sorting, IndexSorts) {
  int32_t keys[] = {3, 9, 1, 9, 4};
  int32_t index[5];
  // The keys themselves are sorted too, and index is filled by the call, so it needs no start
  // values. The smallest key, 1, stood at position 2, hence index[4].
  SortIndexByIntDesc(keys, index, 5);
  EXPECT_EQ(keys[0], 9);
  EXPECT_EQ(keys[4], 1);
  EXPECT_EQ(index[4], 2);
  EXPECT_TRUE(std::is_sorted(keys, keys + 5, std::greater<>()));

  double doubles[] = {0.5, -1, 2};
  int32_t doubleIndex[3];
  SortIndexByDoubleDesc(doubles, doubleIndex, 3);
  EXPECT_EQ(doubleIndex[0], 2);
  EXPECT_EQ(doubleIndex[2], 1);

  const int32_t byKey[] = {30, 10, 20};
  int32_t order[] = {0, 1, 2};
  // Here the keys stay as they are and only order is rearranged, by ascending key: 10, 20, 30
  // gives 1, 2, 0.
  SortIndexByKey(3, order, byKey);
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[2], 0);

  const int32_t first[] = {1, 0, 1, 0};
  const int32_t second[] = {5, 7, 2, 3};
  int32_t twoKeys[] = {0, 1, 2, 3};
  // The second key decides only among equal first keys: items 3 and 1 have first key 0 and seconds
  // 3 and 7, then come 2 and 0 with seconds 2 and 5.
  SortIndexByTwoKeys(4, twoKeys, first, second);
  EXPECT_EQ(std::vector<int32_t>(twoKeys, twoKeys + 4), (std::vector<int32_t>{3, 1, 2, 0}));

  int32_t tied[] = {2, 1, 2};
  int32_t tiedIndex[] = {10, 20, 30};
  // The comparison answers 1 for greater and 0 otherwise, with no negative value. Equal keys must
  // keep their order, so 10 stays before 30, and the index array carries the caller's own values
  // along.
  SortIndexByIntCompare(tied, [](int32_t a, int32_t b) { return a > b ? 1 : 0; }, tiedIndex, 3);
  EXPECT_EQ(std::vector<int32_t>(tiedIndex, tiedIndex + 3), (std::vector<int32_t>{20, 10, 30}));

  int32_t single = 7;
  int32_t singleIndex = 0;
  SortIndexByIntDesc(&single, &singleIndex, 1);
  EXPECT_EQ(singleIndex, 0);
}

}  // namespace
