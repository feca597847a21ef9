/*
 * Checks a polyline type and three free geometry helpers on small integer coordinates. Lines are
 * built from literal points by Of and mostly read back whole through Points, so expectations
 * compare complete point lists rather than single coordinates. Many cases sit on either side of a
 * limit, such as 4 and 5 or -5 and -6, and so fix which comparisons are strict. Output arguments
 * are often preset to values like -1 or 9, which shows whether a call wrote to them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "plano/mem_stream.h"
#include "plano/point_collection.h"

namespace {

// Points go in one by one and in order, with repeats kept, which the cases on twins and close
// points rely on.
PointCollection Of(std::initializer_list<GPoint> points) {
  PointCollection c;
  for (const GPoint& p : points) c.AddPoint(p.x, p.y);
  return c;
}

std::vector<GPoint> Points(const PointCollection& c) { return c.ToArray(); }

TEST(PointCollection, RectilinearPointsTurnAtRightAngles) {
  struct Case {
    std::initializer_list<GPoint> before;
    GPoint added;
  };
  // The same target, (50, 80), is offered each time, and one of its coordinates is dropped. After
  // a horizontal segment the line moves in y, after a vertical one in x, so (0, 0) to (0, 30) goes
  // on to (50, 30). A single point has no direction yet and moves in y.
  const Case cases[] = {
      {{{0, 0}, {50, 0}}, {50, 80}},
      {{{0, 0}, {0, 30}}, {50, 30}},
      {{{10, 10}}, {10, 80}},
      {{}, {0, 80}},  // an empty line turns from (0, 0)
  };
  for (const Case& c : cases) {
    PointCollection points = Of(c.before);
    points.AddRectilinearPoint(50, 80);
    int32_t x = 0, y = 0;
    points.GetLastPoint(x, y);
    EXPECT_EQ((GPoint{x, y}), c.added);
  }
}

TEST(PointCollection, CleaningUp) {
  PointCollection close = Of({{0, 0}, {3, 4}, {10, 10}});
  close.RemoveClosePoints();
  EXPECT_EQ(Points(close), (std::vector<GPoint>{{0, 0}, {10, 10}}));
  // The later point of a close pair goes even when it ends the line: (12, 11) is 2 and 1 away from
  // (10, 10), so the line now ends at (10, 10).
  PointCollection closeEnd = Of({{0, 0}, {10, 10}, {12, 11}});
  closeEnd.RemoveClosePoints();
  EXPECT_EQ(Points(closeEnd), (std::vector<GPoint>{{0, 0}, {10, 10}}));
  // Close means less than 5 in both x and y: 5 itself, or 5 and more in one of them, is kept.
  for (const GPoint kept : {GPoint{5, 5}, GPoint{5, 0}, GPoint{4, 5}, GPoint{-5, 4}, GPoint{4, -9}}) {
    PointCollection edge = Of({{0, 0}, kept, {20, 20}});
    edge.RemoveClosePoints();
    EXPECT_EQ(Points(edge), (std::vector<GPoint>{{0, 0}, kept, {20, 20}})) << kept.x << "," << kept.y;
  }
  PointCollection negative = Of({{0, 0}, {-4, -4}, {20, 20}});
  negative.RemoveClosePoints();
  EXPECT_EQ(Points(negative), (std::vector<GPoint>{{0, 0}, {20, 20}}));
  PointCollection twins = Of({{0, 0}, {0, 0}, {5, 5}, {5, 5}});
  twins.RemoveDuplicates();
  EXPECT_EQ(Points(twins), (std::vector<GPoint>{{0, 0}, {5, 5}}));
  PointCollection pair = Of({{0, 0}, {0, 0}});
  pair.RemoveDuplicates();
  EXPECT_EQ(pair.Count(), 2) << "fewer than three points stay as they are";

  // The argument is not a plain distance: (50, 2) lies 2 off the line between its neighbours and
  // still goes at 1, while 10 off stays.
  PointCollection straight = Of({{0, 0}, {50, 2}, {100, 0}});
  EXPECT_TRUE(straight.RemoveCollinear(1));
  EXPECT_EQ(straight.Count(), 2);
  PointCollection bent = Of({{0, 0}, {50, 10}, {100, 0}});
  EXPECT_FALSE(bent.RemoveCollinear(1));
  // One call removes a whole run of points, here (0, 40) and (0, 80), and keeps the corner at (0,
  // 120).
  PointCollection chain = Of({{0, 0}, {0, 40}, {0, 80}, {0, 120}, {60, 120}});
  EXPECT_TRUE(chain.RemoveCollinear(0));
  EXPECT_EQ(Points(chain), (std::vector<GPoint>{{0, 0}, {0, 120}, {60, 120}}));
}

TEST(PointCollection, BoundsAndInsideTests) {
  PointCollection one = Of({{5, 7}});
  GERect rect;
  one.GetBounds(rect);
  EXPECT_EQ(rect, (GERect{5, 7, 5, 7}));
  rect = {10, 10, 20, 20};
  one.AddToBounds(rect);
  EXPECT_EQ(rect, (GERect{5, 7, 20, 20}));
  // Growing a rectangle puts its right and bottom one past the point, 30 to 31 and 40 to 41,
  // whereas GetBounds above gave the point itself on all sides.
  PointCollection far = Of({{30, 40}});
  far.AddToBounds(rect);
  EXPECT_EQ(rect, (GERect{5, 7, 31, 41}));
  PointCollection none;
  none.GetBounds(rect);
  EXPECT_EQ(rect, (GERect{}));

  PointCollection line = Of({{0, 0}, {100, 0}});
  EXPECT_TRUE(line.AllInside(0, 0, 100, 0));
  EXPECT_FALSE(line.AllInside(0, 0, 99, 10));
  EXPECT_TRUE(line.IntersectsRect(40, -10, 60, 10)) << "crosses the rectangle's sides";
  EXPECT_TRUE(line.IntersectsRect(103, 3, 120, 10)) << "the last point within 5";
  EXPECT_FALSE(line.IntersectsRect(40, 10, 60, 20));
  EXPECT_FALSE(none.IntersectsRect(0, 0, 10, 10));
  PointCollection diagonal = Of({{0, 0}, {100, 100}});
  EXPECT_TRUE(diagonal.IntersectsRect(40, 40, 60, 60));
  // This rectangle lies within the line's bounds, yet at x = 60 the line is already at y = 60,
  // past the bottom of 30. Comparing bounds alone would answer wrongly.
  EXPECT_FALSE(diagonal.IntersectsRect(60, 0, 100, 30));
  // A line running away from the rectangle meets it only through its first point, 5 off at most.
  EXPECT_TRUE(Of({{-5, 50}, {-50, 50}}).IntersectsRect(0, 0, 100, 100));
  EXPECT_FALSE(Of({{-6, 50}, {-50, 50}}).IntersectsRect(0, 0, 100, 100));
}

TEST(PointCollection, DistancesAlongTheLine) {
  PointCollection points = Of({{0, 0}, {10, 0}, {10, 10}});
  EXPECT_DOUBLE_EQ(points.PolylineLength(), 20);
  int32_t x = -1, y = -1;
  points.PointAtDistance(x, y, 15);
  EXPECT_EQ((GPoint{x, y}), (GPoint{10, 5}));
  x = y = -1;
  points.PointAtDistance(x, y, 21);
  EXPECT_EQ((GPoint{x, y}), (GPoint{-1, -1})) << "beyond the end nothing is written";
  // The middle is not taken at half the length, which would be (10, 0); it is the midpoint of the
  // first of the two segments.
  points.GetMiddlePoint(x, y);
  EXPECT_EQ((GPoint{x, y}), (GPoint{5, 0}));
  PointCollection none;
  none.GetMiddlePoint(x, y);
  EXPECT_EQ((GPoint{x, y}), (GPoint{0, 0}));
  // No points give (0, 0), but a single point has no segment to halve and throws, so callers must
  // rule that case out.
  PointCollection single = Of({{3, 3}});
  EXPECT_THROW(single.GetMiddlePoint(x, y), EListError);
}

TEST(PointCollection, CheckedAndUncheckedAccess) {
  PointCollection points = Of({{1, 2}, {3, 4}});
  int32_t x = 9, y = 9;
  points.GetPointChecked(5, x, y);
  EXPECT_EQ((GPoint{x, y}), (GPoint{0, 0}));
  EXPECT_THROW(points.GetPoint(2, x, y), EListError);
  EXPECT_THROW(points.DeletePoint(-1), EListError);
  // An index equal to the count appends; one past it is not tried here.
  points.InsertPoint(2, 5, 6);
  points.SetPointY(0, 7);
  EXPECT_EQ(Points(points), (std::vector<GPoint>{{1, 7}, {3, 4}, {5, 6}}));
  const std::vector<GPoint> same = Points(points);
  EXPECT_FALSE(points.DiffersFrom(same.data(), 3, {1, 7}, {5, 6}));
  EXPECT_TRUE(points.DiffersFrom(same.data(), 3, {1, 7}, {5, 5}));
  EXPECT_TRUE(points.DiffersFrom(same.data(), 2, {1, 7}, {3, 4}));
  // Coordinates lie flat as x, y pairs and the count is in points, so four numbers pass as 2. The
  // three earlier points are replaced.
  const int32_t xy[] = {9, 9, 8, 8};
  points.SetPoints(xy, 2);
  EXPECT_EQ(Points(*points.Clone()), (std::vector<GPoint>{{9, 9}, {8, 8}}));
}

// A line's ends are clipped to its shapes after every read of its route; the route is compared
// with the ends as they were before clipping.
TEST(PointCollection, RouteDiffersOnlyWhereItMoved) {
  // Inner points are compared with the line's own, the route's first and last with the two ends
  // passed in. So (12, 10) against (0, 10) is no difference, but an end of (50, 99) against (50,
  // 100) is.
  const PointCollection clipped = Of({{12, 10}, {50, 10}, {50, 60}, {50, 88}});
  const std::vector<GPoint> route{{0, 10}, {50, 10}, {50, 60}, {50, 100}};
  EXPECT_FALSE(clipped.DiffersFrom(route.data(), 4, {0, 10}, {50, 100}));
  EXPECT_TRUE(clipped.DiffersFrom(route.data(), 4, {0, 10}, {50, 99}));
  const std::vector<GPoint> bent{{0, 10}, {51, 10}, {50, 60}, {50, 100}};
  EXPECT_TRUE(clipped.DiffersFrom(bent.data(), 4, {0, 10}, {50, 100}));
  const PointCollection straight = Of({{12, 10}, {88, 10}});
  const std::vector<GPoint> ends{{0, 10}, {100, 10}};
  EXPECT_FALSE(straight.DiffersFrom(ends.data(), 2, {0, 10}, {100, 10}));
}

TEST(PointCollection, RoundTripsThroughTheStream) {
  PointCollection points = Of({{1, -2}, {300000, 4}});
  TSingleMemStream stream;
  stream.Open();
  points.SaveToStream(stream);
  EXPECT_EQ(stream.GetSize(), 4 + 2 * 8);
  TSingleMemStream reader;
  reader.Attach(stream.TakeBlock());
  // Starts with a point of its own, so the load must replace and not append.
  PointCollection back = Of({{7, 7}});
  ASSERT_TRUE(back.LoadFromStream(reader));
  EXPECT_EQ(Points(back), Points(points));
}

TEST(GeometryHelpers, SnapToRect) {
  struct Case {
    GPoint in, out;
    int32_t answer;
  };
  // The rectangle spans 0 to 100 by 0 to 50. Its reach is uneven: 5 left of it still snaps, 5
  // right of it does not. A miss answers 0 and leaves the point alone.
  const Case cases[] = {
      {{-3, 20}, {0, 20}, 2},   {{-6, 20}, {-6, 20}, 0}, {{-5, 20}, {0, 20}, 2},
      {{100, 50}, {100, 50}, 20}, {{50, 25}, {50, 25}, 1}, {{105, 25}, {105, 25}, 0},
      {{50, -2}, {50, 0}, 8},
  };
  for (const Case& c : cases) {
    int32_t x = c.in.x, y = c.in.y;
    EXPECT_EQ(SnapToRect(0, 0, 100, 50, x, y), c.answer) << c.in.x << "," << c.in.y;
    EXPECT_EQ((GPoint{x, y}), c.out) << c.in.x << "," << c.in.y;
  }
}

TEST(GeometryHelpers, PointNearSegment) {
  EXPECT_TRUE(PointNearSegment(0, 0, 100, 0, 50, 4));
  EXPECT_FALSE(PointNearSegment(0, 0, 100, 0, 50, 5));
  EXPECT_FALSE(PointNearSegment(0, 0, 100, 0, 100, 0)) << "strictly between the ends";
  EXPECT_TRUE(PointNearSegment(0, 0, 0, 100, 3, 50));
  EXPECT_FALSE(PointNearSegment(5, 5, 5, 5, 5, 5));
}

TEST(GeometryHelpers, SortByKeysIsStableAndReportsMoves) {
  // The values are the starting positions, so the result shows the order: equal keys 1 keep 1
  // before 4, and equal keys 3 keep 0 before 2.
  int32_t values[] = {0, 1, 2, 3, 4};
  int32_t keys[] = {3, 1, 3, 0, 1};
  EXPECT_TRUE(SortByKeys(5, values, keys));
  EXPECT_EQ(std::vector<int32_t>(keys, keys + 5), (std::vector<int32_t>{0, 1, 1, 3, 3}));
  EXPECT_EQ(std::vector<int32_t>(values, values + 5), (std::vector<int32_t>{3, 1, 4, 0, 2}));
  EXPECT_FALSE(SortByKeys(5, values, keys));
}

}  // namespace
