#pragma once
// A row-major grid of byte cells that refuses sizes beyond what the packing may allocate.
#include <cstddef>
#include <cstdint>
#include <vector>

// The size of a grid of the packing's.
class GridExtent {
 public:
  // Throws GLayoutError when the grid would hold more cells than the packing allows.
  GridExtent(int32_t width, int32_t height);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

 protected:
  int32_t width_;
  int32_t height_;
};

class CellGrid : public GridExtent {
 public:
  CellGrid(int32_t width, int32_t height);

  uint8_t& At(int32_t x, int32_t y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
  uint8_t At(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
  void Set(int32_t x, int32_t y, uint8_t value) {
    if (Inside(x, y)) At(x, y) = value;
  }

 private:
  std::vector<uint8_t> cells_;
};
