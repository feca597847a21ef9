#pragma once
// A row-major grid of byte cells that refuses sizes beyond what the packing may allocate.
#include <cstddef>
#include <cstdint>
#include <vector>

// Throws GLayoutError when a grid of this size would hold more cells than the packing allows.
void CheckCellCount(int32_t width, int32_t height);

class CellGrid {
 public:
  // Throws GLayoutError when the grid would hold more cells than the packing allows.
  CellGrid(int32_t width, int32_t height);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  uint8_t& At(int32_t x, int32_t y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
  uint8_t At(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
  void Set(int32_t x, int32_t y, uint8_t value) {
    if (Inside(x, y)) At(x, y) = value;
  }

 private:
  int32_t width_;
  int32_t height_;
  std::vector<uint8_t> cells_;
};
