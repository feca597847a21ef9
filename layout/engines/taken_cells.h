#pragma once
// The packing's placement grid: which cells are taken, held twice as bits, row by row and column
// by column, so that the free cells along a row or a column are read 64 at a time.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engines/cell_grid.h"

class TakenCells : public GridExtent {
 public:
  TakenCells(int32_t width, int32_t height);

  bool Taken(int32_t x, int32_t y) const { return (rows_[RowBit(x, y) / 64] >> (RowBit(x, y) % 64) & 1u) != 0; }
  // Returns whether the cell was free; cells outside the grid are left alone.
  bool Take(int32_t x, int32_t y);
  // A larger grid with these cells taken, moved by the shift, which must keep them inside.
  TakenCells Grown(int32_t width, int32_t height, int32_t shiftX, int32_t shiftY) const;
  // Bit j tells whether the cell `from` + j along row y (or column x) is inside the grid and
  // free; `from` may lie outside.
  uint64_t FreeRunInRow(int32_t y, int32_t from) const {
    return y < 0 || y >= height_ ? 0 : FreeRun(rows_, RowBit(0, y), width_, from);
  }
  uint64_t FreeRunInColumn(int32_t x, int32_t from) const {
    return x < 0 || x >= width_ ? 0 : FreeRun(columns_, ColumnBit(x, 0), height_, from);
  }

 private:
  // Each row and each column starts a word of its own.
  size_t RowBit(int32_t x, int32_t y) const { return static_cast<size_t>(y) * rowStride_ + static_cast<size_t>(x); }
  size_t ColumnBit(int32_t x, int32_t y) const {
    return static_cast<size_t>(x) * columnStride_ + static_cast<size_t>(y);
  }
  static uint64_t FreeRun(const std::vector<uint64_t>& bits, size_t start, int32_t length, int32_t from);
  // Takes the line's cells of `from`, `shift` further along, into line `to` of `into`.
  static void CopyLine(const uint64_t* from, size_t words, uint64_t* to, size_t toWords, int32_t shift);

  size_t rowStride_;
  size_t columnStride_;
  std::vector<uint64_t> rows_;
  std::vector<uint64_t> columns_;
};
