// The grid that gives the members of Rows and Columns their cells.
#include <gtest/gtest.h>

#include <vector>

#include "grid/cell_layout.h"

namespace formara::layout {
namespace {

// Checks how a CellLayout hands out grid cells to members that ask for spans. Test members are
// Leaf working nodes that carry just their two spans; placing one writes its cell and corrected
// spans back into the node, and placedOf gathers those four numbers for a single comparison. Cells
// are taken either by occupy, given row, column, horizontal and vertical span, or by placing
// members at the current position. Each placement depends on the cells taken before it, so the
// order of calls in a test is part of its input.
WorkingNode member(int32_t horizontalSpan, int32_t verticalSpan) {
  WorkingNode node(Kind::Leaf);
  node.horizontalSpan = horizontalSpan;
  node.verticalSpan = verticalSpan;
  return node;
}

struct Placed {
  int32_t row, column, horizontalSpan, verticalSpan;
  bool operator==(const Placed&) const = default;
};

Placed placedOf(const WorkingNode& node) {
  return Placed{node.cellRow, node.cellColumn, node.horizontalSpan, node.verticalSpan};
}

TEST(CellLayout, CellsOutsideTheGridAreFree) {
  CellLayout grid;
  EXPECT_FALSE(grid.isTaken(0, 0));
  grid.occupy(0, 0, 1, 1);
  EXPECT_TRUE(grid.isTaken(0, 0));
  EXPECT_FALSE(grid.isTaken(0, 1));
  EXPECT_FALSE(grid.isTaken(5, 5));
  EXPECT_FALSE(grid.isTaken(-1, 0));
}

TEST(CellLayout, GrowingKeepsTakenCellsAndAddsFreeOnes) {
  CellLayout grid;
  // Takes columns 1 and 2 of row 1, so the empty grid has to grow to 2 rows and 3 columns.
  grid.occupy(1, 1, 2, 1);
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.columnCount(), 3);
  grid.ensureColumns(5);
  grid.ensureRows(4);
  grid.ensureRows(1);  // never shrinks
  EXPECT_EQ(grid.rowCount(), 4);
  EXPECT_EQ(grid.columnCount(), 5);
  EXPECT_TRUE(grid.isTaken(1, 2));
  EXPECT_FALSE(grid.isTaken(1, 3));
  EXPECT_FALSE(grid.isTaken(3, 4));
}

TEST(CellLayout, ATallFirstMemberPushesTheNextRowAlong) {
  CellLayout grid;
  std::vector<WorkingNode> row1{member(1, 2), member(1, 1)};
  std::vector<WorkingNode> row2{member(1, 1), member(1, 1)};
  // The first member takes column 0 of rows 0 and 1, so the second row starts at column 1 and its
  // last member needs a third column.
  for (WorkingNode& m : row1) grid.placeInRow(m);
  grid.nextRow();
  for (WorkingNode& m : row2) grid.placeInRow(m);
  EXPECT_EQ(placedOf(row2[0]), (Placed{1, 1, 1, 1}));
  EXPECT_EQ(placedOf(row2[1]), (Placed{1, 2, 1, 1}));
  EXPECT_EQ(grid.columnCount(), 3);
  EXPECT_EQ(grid.rowCount(), 2);
}

struct SpanCase {
  const char* name;
  int32_t horizontalSpan, verticalSpan;
  Placed expected;
};

class CellLayoutSpans : public ::testing::TestWithParam<SpanCase> {};

// Column 1 of row 0 is taken before the member is placed at column 0.
TEST_P(CellLayoutSpans, SpansAreShortenedAndClamped) {
  const SpanCase& c = GetParam();
  CellLayout grid;
  grid.occupy(0, 1, 1, 1);
  WorkingNode m = member(c.horizontalSpan, c.verticalSpan);
  // With column 1 taken, a span of 3 from column 0 is cut to 1.
  grid.placeInRow(m);
  EXPECT_EQ(placedOf(m), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellLayoutSpans,
    ::testing::Values(SpanCase{"RunsIntoTakenCell", 3, 1, {0, 0, 1, 1}},
                      SpanCase{"ZeroSpansBecomeOne", 0, 0, {0, 0, 1, 1}},
                      SpanCase{"NegativeSpansBecomeOne", -4, -1, {0, 0, 1, 1}},
                      SpanCase{"VerticalSpanIsNotShortened", 1, 3, {0, 0, 1, 3}},
                      SpanCase{"HugeVerticalSpanIsClamped", 1, 2000000000, {0, 0, 1, kMaxSpan}}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return info.param.name; });

TEST(CellLayout, ColumnsAreTheTranspose) {
  CellLayout grid;
  grid.occupy(1, 0, 1, 1);
  WorkingNode a = member(2, 3);
  grid.placeInColumn(a);
  EXPECT_EQ(placedOf(a), (Placed{0, 0, 2, 1}));
  WorkingNode b = member(1, 1);
  grid.placeInColumn(b);  // skips the taken cell below a
  EXPECT_EQ(placedOf(b), (Placed{2, 0, 1, 1}));
  grid.nextColumn();
  // The wide member a also holds cell (0, 1), yet the position stops there: skipping taken cells
  // is left to the next placement.
  EXPECT_EQ(grid.currentRow(), 0);
  EXPECT_EQ(grid.currentColumn(), 1);
}

TEST(CellLayout, RowsAfterANonRowStartBelowEverythingUsed) {
  CellLayout grid;
  WorkingNode tall = member(1, 3);
  grid.placeInRow(tall);
  grid.nextRow();
  // Without this the next member would go beside the tall one in row 1; skipping moves it to row
  // 3, below rows 0 to 2.
  grid.skipToRowEnd();
  WorkingNode next = member(1, 1);
  grid.placeInRow(next);
  EXPECT_EQ(placedOf(next), (Placed{3, 0, 1, 1}));
  grid.skipToColumnEnd();
  EXPECT_EQ(grid.currentColumn(), grid.columnCount());
}

TEST(CellLayout, AGridBeyondTheCellLimitFails) {
  CellLayout grid;
  grid.occupy(0, 0, kMaxSpan, kMaxSpan);
  EXPECT_THROW(grid.ensureRows(kMaxSpan + 1), LayoutFailure);
}

}  // namespace
}  // namespace formara::layout
