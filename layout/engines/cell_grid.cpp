#include "engines/cell_grid.h"

#include "darvik/error.h"

namespace {

// A quarter of a gigabyte of cells: far beyond any diagram drawn with sensible cell sizes.
constexpr int64_t kLargestCellCount = int64_t{1} << 28;

}  // namespace

GridExtent::GridExtent(int32_t width, int32_t height) : width_(width), height_(height) {
  if (width < 0 || height < 0 || int64_t{width} * height > kLargestCellCount) {
    throw GLayoutError("layout: packing grid too large");
  }
}

CellGrid::CellGrid(int32_t width, int32_t height) : GridExtent(width, height) {
  cells_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}
