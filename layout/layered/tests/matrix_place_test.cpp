// The matrix placement: rows from the layers, columns from the final x, and the snapping that
// keeps two vertices of one row out of one column.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "layered/flow_context.h"
#include "layered/tests/layered_checks.h"

namespace {

// Column start and width per column, found from the nodes: a node centred in its column has
// x + width / 2 equal to the column's start + its width / 2.
std::map<int32_t, int32_t> columnWidths(const LayeredCase& c) {
  std::map<int32_t, int32_t> widths;
  for (const GRectangle& r : c.rects) widths[r.x + r.l / 2] = std::max(widths[r.x + r.l / 2], r.l);
  return widths;
}

TEST(MatrixPlace, RowsAndColumnsKeepThreeDeltaFromTheirWidestMember) {
  LayeredCase c;
  const int32_t root = c.Node(40, 20);
  const int32_t narrow = c.Node(30, 20), wide = c.Node(70, 40), middle = c.Node(50, 30);
  const int32_t below = c.Node(90, 10);
  for (int32_t child : {narrow, wide, middle}) c.Edge(root, child);
  c.Edge(wide, below);
  c.Matrix();
  EXPECT_EQ(c.rects[root].y, 0);
  for (int32_t child : {narrow, wide, middle}) EXPECT_EQ(c.rects[child].y, 20 + 3 * kDelta);
  EXPECT_EQ(c.rects[below].y, 20 + 3 * kDelta + 40 + 3 * kDelta);
  const std::map<int32_t, int32_t> columns = columnWidths(c);
  ASSERT_GE(columns.size(), 3u);
  int32_t previousEnd = INT32_MIN;
  for (const auto& [centre, width] : columns) {
    const int32_t start = centre - width / 2;
    if (previousEnd == INT32_MIN) EXPECT_EQ(start, 0);
    else EXPECT_EQ(start, previousEnd + 3 * kDelta);
    previousEnd = start + width;
  }
}

TEST(MatrixPlace, ChainSharesOneColumnCentredOnOneLine) {
  LayeredCase c;
  const int32_t a = c.Node(40, 20), b = c.Node(80, 20), d = c.Node(21, 20);
  c.Edge(a, b);
  c.Edge(b, d);
  c.Matrix();
  EXPECT_EQ(c.rects[b].x, 0);
  EXPECT_EQ(c.rects[a].x, 20);
  EXPECT_EQ(c.rects[d].x, 40 - 10);
  EXPECT_EQ(columnWidths(c).size(), 1u);
}

TEST(MatrixPlace, VerticalSupportStacksItsTargetsInOneColumn) {
  SupportFan c(1);
  c.Matrix();
  const int32_t widest = 50;
  const int32_t centre = c.rects[c.targets[0]].x + c.rects[c.targets[0]].l / 2;
  int32_t firstTop = INT32_MAX;
  for (int32_t t : c.targets) {
    EXPECT_EQ(c.rects[t].x + c.rects[t].l / 2, centre);
    firstTop = std::min(firstTop, c.rects[t].y);
  }
  EXPECT_EQ(c.points[c.support].x, centre - widest / 2 - 1);
  EXPECT_EQ(c.points[c.support].y, firstTop - kDelta);
}

TEST(MatrixPlace, EmptyProblemChangesNothing) {
  LayeredCase c;
  c.Support(1);
  c.Matrix();
  EXPECT_EQ(c.points[0], (GPoint{-7777, 8888}));
}

TEST(MatrixPlace, SameInputGivesTheSameResult) {
  auto run = [] {
    SupportFan c(1);
    const int32_t side = c.Node(35, 10);
    c.Edge(c.source, side);
    c.Edge(side, c.targets[2]);
    c.Matrix();
    return std::make_pair(c.rects, c.points);
  };
  EXPECT_EQ(run(), run());
}

// Two vertices of one row whose x fall into one raw column, and a third in another row.
struct CrowdedRow {
  CrowdedRow() {
    c.nodeCount = 3;
    c.vertexCount = 3;
    c.delta = kDelta;
    c.width = {30, 20, 40};
    c.rank = {0, 0, 2};
    c.layerCount = 3;
    c.layers = OffsetLists::Build(3, c.rank, {0, 1, 2});
  }
  FlowContext c;
};

TEST(SnapToColumns, TwoVerticesOfOneRowTakeColumnsOfTheirOwn) {
  CrowdedRow row;
  const std::vector<int32_t> x = SnapToColumns(row.c, {0, 5, 3});
  // Column 0 holds the first and the third vertex (width 40), the second gets the next column.
  EXPECT_EQ(x[0], 20 - 15);
  EXPECT_EQ(x[2], 0);
  EXPECT_EQ(x[1], 40 + 3 * kDelta);
}

TEST(SnapToColumns, ColumnsFollowTenthsOfTheDistanceFromTheSmallestX) {
  CrowdedRow row;
  const std::vector<int32_t> x = SnapToColumns(row.c, {-7, 10, 2});
  // Raw columns 0, 1 and 0.
  EXPECT_EQ(x[0], 5);
  EXPECT_EQ(x[2], 0);
  EXPECT_EQ(x[1], 40 + 3 * kDelta);
}

}  // namespace
