// Packing of components: polyominoes of drawings, packing on the shared grid, rectangles.
#include "engines/packing.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "darvik/error.h"
#include "engines/tests/engine_checks.h"
#include "tests/diagram_fixture.h"

namespace {

// Cells are stored flat as column and row pairs while `count` counts cells, so a 5 x 3 block has a
// count of 15 and 30 numbers.
pmino block(int32_t columns, int32_t rows) {
  pmino p;
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < columns; ++c) p.cells.insert(p.cells.end(), {c, r});
  }
  p.count = columns * rows;
  return p;
}

// Being a set, the result hides a cell that is listed twice.
std::set<std::pair<int32_t, int32_t>> cellsOf(const pmino& p) {
  std::set<std::pair<int32_t, int32_t>> cells;
  for (int32_t i = 0; i < p.count; ++i) cells.insert({p.cells[2 * i], p.cells[2 * i + 1]});
  return cells;
}

// A square of four 40 x 40 nodes, optionally closed into a ring by rectilinear paths.
std::set<std::pair<int32_t, int32_t>> squareCells(bool ring) {
  DiagramPtr d = makeDiagram(layoutMode::manual, 10);
  GNode* corners[4];
  // The corners run round the square, so joining each to the next gives four sides that are
  // horizontal or vertical. The box centres lie at 20 and 280 on each axis, which are cells 1 and
  // 14 when cells are 20 wide.
  const GPoint at[4] = {{0, 0}, {260, 0}, {260, 260}, {0, 260}};
  for (int k = 0; k < 4; ++k) corners[k] = d->AddNodeXY_D(at[k].x, at[k].y, at[k].x + 40, at[k].y + 40);
  for (int k = 0; ring && k < 4; ++k) {
    GPath* path = d->addPath_D(corners[k], corners[(k + 1) % 4]);
    path->points = {{at[k].x + 20, at[k].y + 20}, {at[(k + 1) % 4].x + 20, at[(k + 1) % 4].y + 20}};
    path->invalid = 0;
  }
  d->BoundingRect(true);
  pmino p;
  d->PolyMinoRepresentation(&p, 20, 20);
  return cellsOf(p);
}

TEST(Polyomino, ARingOfNodesHasItsInsideFilled) {
  const auto open = squareCells(false);
  const auto ring = squareCells(true);
  // Cell (8, 8) is in the middle, away from nodes and paths, so only filling the inside can mark
  // it.
  EXPECT_EQ(open.count({8, 8}), 0u);
  EXPECT_EQ(ring.count({8, 8}), 1u);
  // The paths run along cell 1 and cell 14 of each axis; everything they enclose is covered.
  for (int32_t c = 1; c <= 14; ++c) {
    for (int32_t r = 1; r <= 14; ++r) EXPECT_EQ(ring.count({c, r}), 1u) << c << ", " << r;
  }
}

TEST(Polyomino, ASlantedPathMarksCellsThatShareEdges) {
  DiagramPtr d = makeDiagram(layoutMode::manual, 0);
  GNode* a = d->AddNodeXY_D(0, 0, 1, 1);
  GNode* b = d->AddNodeXY_D(99, 39, 100, 40);
  GPath* path = d->addPath_D(a, b);
  d->SetPathType(path, pathtype::polyline);
  path->points = {{0, 0}, {100, 40}};
  path->invalid = 0;
  d->BoundingRect(true);
  pmino p;
  d->PolyMinoRepresentation(&p, 10, 10);
  const auto cells = cellsOf(p);
  for (auto [c, r] : cells) {
    if (c == 0 && r == 0) continue;
    // The neighbour below is not accepted, so a cell joined to the others only from beneath fails.
    // Cell (0, 0) is skipped as the start of the path.
    EXPECT_TRUE(cells.count({c - 1, r}) + cells.count({c, r - 1}) + cells.count({c + 1, r}) > 0) << c << ", " << r;
  }
  // Halfway along, the path is at (50, 20), which is cell (5, 2) at a cell size of 10, and its end
  // (100, 40) falls in cell (10, 4).
  EXPECT_EQ(cells.count({5, 2}), 1u);
  EXPECT_EQ(cells.count({10, 4}), 1u);
}

TEST(PackPolyominoes, ASingleComponentEndsAtCellZero) {
  pmino p = block(5, 3);
  // Only the even entries, the columns, move. The piece then starts at column 7, and the expected
  // offset of -7 brings it back to 0.
  for (int32_t i = 0; i < p.count; ++i) p.cells[2 * i] += 7;
  EXPECT_EQ(PackPolyominoes(&p, 1), 1);
  EXPECT_EQ(p.x, -7);
  EXPECT_EQ(p.y, 0);
}

TEST(PackPolyominoes, TheSecondOfTwoEqualSquaresGoesLeftOfTheFirst) {
  pmino items[2] = {block(3, 3), block(3, 3)};
  PackPolyominoes(items, 2);
  // Equal keys leave the placement order open; the one placed second lies left of the first.
  EXPECT_EQ(std::min(items[0].x, items[1].x), 0);
  // Three columns each at offsets 0 and 3 means the squares touch without sharing a cell.
  EXPECT_EQ(std::max(items[0].x, items[1].x), 3);
  EXPECT_EQ(items[0].y, 0);
  EXPECT_EQ(items[1].y, 0);
}

TEST(PackPolyominoes, ManyPiecesGrowTheGridAndNeverShareACell) {
  std::mt19937 random(2);
  std::vector<pmino> items;
  for (int k = 0; k < 40; ++k) items.push_back(block(1 + random() % 30, 1 + random() % 30));
  items.push_back(block(150, 2));  // wider than the first grid
  // The copy is made before packing, because the call writes the offsets into the items.
  std::vector<pmino> again = items;
  PackPolyominoes(items.data(), static_cast<int32_t>(items.size()));
  PackPolyominoes(again.data(), static_cast<int32_t>(again.size()));
  std::set<std::pair<int32_t, int32_t>> taken;
  for (size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(items[k].x, again[k].x);
    EXPECT_EQ(items[k].y, again[k].y);
    // The insert reports false when an earlier piece already holds the cell, so this catches
    // overlaps between pieces.
    for (auto [c, r] : cellsOf(items[k])) EXPECT_TRUE(taken.insert({c + items[k].x, r + items[k].y}).second);
  }
  // Pairs sort by column first, so the first element has the smallest column of the whole packing.
  EXPECT_EQ(taken.begin()->first, 0);
}

// The boxes are taken by value, so the same input can be arranged again. The call expects x, w, y,
// h, unlike the order x, y, w, h of the layout engines.
Boxes arranged(Boxes b, int32_t gap) {
  ArrangeRectangles(gap, static_cast<int32_t>(b.size()), b.x.data(), b.w.data(), b.y.data(), b.h.data());
  return b;
}

TEST(ArrangeRectangles, EdgeCases) {
  Boxes one(1);
  one.x = {50};
  one.y = {60};
  EXPECT_EQ(arranged(one, 10).x, (std::vector<int32_t>{0}));
  EXPECT_EQ(arranged(one, 10).y, (std::vector<int32_t>{0}));
  // Supports of no size and a gap of 2: cells of one unit instead of none.
  const Boxes tiny = arranged(Boxes(5, 0, 0), 2);
  expectGapKept(tiny, 2);
  // With neither size nor gap there is nothing to keep apart, so only the absence of an error is
  // checked.
  EXPECT_NO_THROW(arranged(Boxes(3, 0, 0), 0));
}

TEST(ArrangeRectangles, RandomRectanglesAreArrangedAlikeTheGapApart) {
  std::mt19937 random(8);
  Boxes b(50);
  for (size_t k = 0; k < b.size(); ++k) {
    b.w[k] = 1 + static_cast<int32_t>(random() % 300);
    b.h[k] = 1 + static_cast<int32_t>(random() % 200);
  }
  const Boxes first = arranged(b, 10);
  expectGapKept(first, 10);
  EXPECT_EQ(first.x, arranged(b, 10).x);
  EXPECT_EQ(first.y, arranged(b, 10).y);
}

TEST(ArrangeRectangles, AHugeRectangleAmongManySmallOnesIsReported) {
  Boxes b(4000, 1, 1);
  // In cells of one unit this box alone would cover 2^52 cells, far beyond the range of int32_t.
  b.w[0] = 1 << 26;
  b.h[0] = 1 << 26;
  EXPECT_THROW(arranged(b, 0), GLayoutError);
}

TEST(RemoveComponentOverlaps, OverlappingComponentsMoveApart) {
  // The first two overlap by 10 units along x and share y from 10 to 70. The third starts 210
  // units right of the second, so it has to stay exactly where it is.
  GRectangle rects[] = {{0, 0, 100, 80}, {90, 10, 100, 60}, {400, 0, 50, 50}};
  RemoveComponentOverlaps(10, 3, rects);
  EXPECT_GE(rects[1].x - rects[0].Right(), 10);
  EXPECT_EQ(rects[2], (GRectangle{400, 0, 50, 50}));
}

}  // namespace
