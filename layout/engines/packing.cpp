// The placement grid grows in steps of 20 whenever a polyomino finds no place; each square
// ring around the centre is searched from the middle of its sides outward, the left side first.
#include "engines/packing.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "darvik/error.h"
#include "darvik/values.h"
#include "engines/cell_grid.h"
#include "engines/input_checks.h"
#include "engines/layout_random.h"
#include "engines/overlap_removal.h"
#include "model/sorting.h"

namespace {

struct Bounds {
  int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
};

class Packer {
 public:
  Packer(pmino* items, int32_t count) : items_(items), count_(count), bounds_(count) {}
  void Run();

 private:
  void Prepare(pmino& item, Bounds& bounds);
  bool Fits(const pmino& item, int32_t offsetX, int32_t offsetY) const;
  bool TryPlace(pmino& item, const Bounds& bounds);
  void Mark(const pmino& item);
  void Grow(int32_t widthAtLeast, int32_t heightAtLeast);

  pmino* items_;
  int32_t count_;
  std::vector<Bounds> bounds_;
  std::vector<int32_t> placed_;
  CellGrid grid_{100, 100};
  // Orders the cell tests only, so that failing tests stop early on average.
  LayoutRandom shuffle_{12345u};
};

void Packer::Prepare(pmino& item, Bounds& bounds) {
  for (int32_t i = 0; i + 1 < item.count; ++i) {
    const int32_t j = i + shuffle_.Below(item.count - i);
    std::swap(item.cells[2 * i], item.cells[2 * j]);
    std::swap(item.cells[2 * i + 1], item.cells[2 * j + 1]);
  }
  for (int32_t i = 0; i < item.count; ++i) {
    bounds.minX = std::min(bounds.minX, item.cells[2 * i]);
    bounds.maxX = std::max(bounds.maxX, item.cells[2 * i]);
    bounds.minY = std::min(bounds.minY, item.cells[2 * i + 1]);
    bounds.maxY = std::max(bounds.maxY, item.cells[2 * i + 1]);
  }
  if (item.count == 0) bounds = {0, 0, 0, 0};
  item.x = item.y = 0;
}

bool Packer::Fits(const pmino& item, int32_t offsetX, int32_t offsetY) const {
  for (int32_t i = 0; i < item.count; ++i) {
    const int32_t x = item.cells[2 * i] + offsetX, y = item.cells[2 * i + 1] + offsetY;
    if (!grid_.Inside(x, y) || grid_.At(x, y) != 0) return false;
  }
  return true;
}

void Packer::Mark(const pmino& item) {
  for (int32_t i = 0; i < item.count; ++i) grid_.Set(item.cells[2 * i] + item.x, item.cells[2 * i + 1] + item.y, 1);
}

bool Packer::TryPlace(pmino& item, const Bounds& bounds) {
  const int32_t baseX = grid_.Width() / 2 - (bounds.minX + bounds.maxX) / 2;
  const int32_t baseY = grid_.Height() / 2 - (bounds.minY + bounds.maxY) / 2;
  auto take = [&](int32_t dx, int32_t dy) {
    if (!Fits(item, baseX + dx, baseY + dy)) return false;
    item.x = baseX + dx;
    item.y = baseY + dy;
    Mark(item);
    return true;
  };
  if (take(0, 0)) return true;
  for (int32_t i = 1; i < grid_.Width() / 2; ++i) {
    for (int32_t k = -i; k < i; ++k) {
      const int32_t f = k % 2 == 0 ? -((i + k + 1) / 2) : (i + k + 1) / 2;
      if (take(-i, -f) || take(i, f) || take(-f, i) || take(f, -i)) return true;
    }
  }
  return false;
}

void Packer::Grow(int32_t widthAtLeast, int32_t heightAtLeast) {
  // Sizes at which the polyomino cannot fit are skipped: their search would fail anyway.
  int32_t steps = 1;
  while (grid_.Width() + 20 * steps < widthAtLeast || grid_.Height() + 20 * steps < heightAtLeast) ++steps;
  CellGrid grown(grid_.Width() + 20 * steps, grid_.Height() + 20 * steps);
  const int32_t shiftX = grown.Width() / 2 - grid_.Width() / 2;
  const int32_t shiftY = grown.Height() / 2 - grid_.Height() / 2;
  grid_ = std::move(grown);
  for (int32_t k : placed_) {
    items_[k].x += shiftX;
    items_[k].y += shiftY;
    Mark(items_[k]);
  }
}

void Packer::Run() {
  std::vector<int32_t> key(count_), order(count_);
  for (int32_t k = 0; k < count_; ++k) {
    Prepare(items_[k], bounds_[k]);
    key[k] = bounds_[k].maxX + bounds_[k].maxY - bounds_[k].minX - bounds_[k].minY;
  }
  SortIndexByIntDesc(key.data(), order.data(), count_);
  for (int32_t k : order) {
    const Bounds& b = bounds_[k];
    while (!TryPlace(items_[k], b)) Grow(b.maxX - b.minX + 1, b.maxY - b.minY + 1);
    placed_.push_back(k);
  }
  int32_t minX = INT32_MAX, minY = INT32_MAX;
  for (int32_t k = 0; k < count_; ++k) {
    if (items_[k].count == 0) continue;
    minX = std::min(minX, bounds_[k].minX + items_[k].x);
    minY = std::min(minY, bounds_[k].minY + items_[k].y);
  }
  if (minX == INT32_MAX) return;
  for (int32_t k = 0; k < count_; ++k) {
    items_[k].x -= minX;
    items_[k].y -= minY;
  }
}

// Cells of one rectangle; a rectangle that needs more could never fit the placement grid.
constexpr int64_t kLargestPolyomino = int64_t{1} << 24;

// ceil(a / b) for a >= 0, b > 0, at least 1.
int32_t cellsFor(int32_t length, int32_t cell) { return std::max((length + cell - 1) / cell, 1); }

}  // namespace

int32_t PackPolyominoes(pmino* items, int32_t count) {
  Packer(items, count).Run();
  return 1;
}

void ArrangeRectangles(int32_t gap, int32_t count, int32_t* x, int32_t* width, int32_t* y, int32_t* height) {
  if (count <= 0) return;
  const int32_t* arrays[] = {width, height};
  CheckLayoutInput(count, 0, nullptr, nullptr, arrays, 2);
  CheckGap(gap);
  if (count == 1) {
    x[0] = y[0] = 0;
    return;
  }
  int64_t sum = 0;
  for (int32_t k = 0; k < count; ++k) sum += int64_t{width[k]} + gap + height[k] + gap;
  const int64_t s = std::max<int64_t>(sum / (4 * int64_t{count}), 0);
  // Tiny supports with a small gap would make cells of no size.
  const auto cellHeight = std::max(static_cast<int32_t>(s * 0.75 * (8.0 / 7.0)), 1);
  const auto cellWidth = std::max(static_cast<int32_t>(s * (8.0 / 7.0)), 1);
  std::vector<pmino> items(count);
  for (int32_t k = 0; k < count; ++k) {
    const int32_t columns = cellsFor(width[k] + gap, cellWidth), rows = cellsFor(height[k] + gap, cellHeight);
    if (int64_t{columns} * rows > kLargestPolyomino) throw GLayoutError("layout: packing grid too large");
    items[k].count = columns * rows;
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) items[k].cells.insert(items[k].cells.end(), {c, r});
    }
  }
  PackPolyominoes(items.data(), count);
  for (int32_t k = 0; k < count; ++k) {
    x[k] = cellWidth * items[k].x;
    y[k] = cellHeight * items[k].y;
  }
}

void RemoveComponentOverlaps(int32_t gap, int32_t count, GRectangle* rects) {
  std::vector<int32_t> x(count), w(count), y(count), h(count);
  for (int32_t k = 0; k < count; ++k) {
    x[k] = rects[k].x;
    w[k] = rects[k].l;
    y[k] = rects[k].y;
    h[k] = rects[k].h;
  }
  RemoveOverlaps(gap, count, x.data(), w.data(), y.data(), h.data());
  for (int32_t k = 0; k < count; ++k) {
    rects[k].x = x[k];
    rects[k].y = y[k];
  }
}
