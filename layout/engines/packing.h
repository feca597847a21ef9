#pragma once
// Packing of connected components side by side: each component as the set of grid cells its
// drawing covers (a polyomino), placed one after the other, largest first, as near the centre
// of a shared grid as it fits.
#include <cstdint>
#include <vector>

struct GRectangle;

// One polyomino: its cells relative to its own origin and the grid offset the packing chose.
struct pmino {
  int32_t count = 0;
  int32_t x = 0;  // placed cell x
  int32_t y = 0;  // placed cell y
  std::vector<int32_t> cells;  // count pairs (cell x, cell y)
};

// Sets every polyomino's placed x and y so that no two share a cell and the smallest placed
// cell is 0 on each axis; returns 1. Throws GLayoutError when the placement grid would exceed
// the memory set aside for it.
int32_t PackPolyominoes(pmino* items, int32_t count);

// Packs the rectangles as blocks of cells of one size derived from their mean size, and
// writes their x and y; widths and heights stay. Throws GLayoutError, x and y untouched, on
// sizes out of range.
void ArrangeRectangles(int32_t gap, int32_t count, int32_t* x, int32_t* width, int32_t* y, int32_t* height);

// Keeps the rectangles where they are and only removes overlaps, with the gap between them.
void RemoveComponentOverlaps(int32_t gap, int32_t count, GRectangle* rects);
