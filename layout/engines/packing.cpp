// The placement grid grows in steps of 20 whenever a polyomino finds no place; each square
// ring around the centre is searched from the middle of its sides outward, the left side first.
// Most offsets of a ring land the polyomino on cells taken long ago, and the k-th polyomino would
// try about k of them: rings wholly inside the taken rings are passed over, and along the others
// only the offsets are tried where the polyomino's outermost cells all land on free ones, read
// 64 offsets at a time. The offset taken is the one the plain search takes.
#include "engines/packing.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <numeric>

#include "darvik/error.h"
#include "darvik/values.h"
#include "engines/input_checks.h"
#include "engines/full_rings.h"
#include "engines/layout_random.h"
#include "engines/overlap_removal.h"
#include "engines/taken_cells.h"
#include "model/sorting.h"

namespace {

struct Bounds {
  int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
};

// The four sides of a ring, in the order their offsets are tried at each step along them.
enum RingSide : int32_t { kLeftSide, kRightSide, kBottomSide, kTopSide, kRingSides };

// A cell of a polyomino, relative to the grid position of its own origin.
struct Cell {
  int32_t x = 0, y = 0;
};

// One half of a side of ring i: the steps whose f is at least 0, or those below 0. Their order
// in the ring grows with |f|, so along the half the side's key cell moves steadily away from the
// middle of the side.
struct RingHalf {
  RingSide side;
  bool vertical;
  int32_t sign;    // the offset's free coordinate is sign x f
  int32_t across;  // its fixed coordinate
  int32_t start;   // where along its line the side's key cell lands at f = 0
  int32_t step;    // the key cell's move along the line as |f| grows
  int32_t first;   // the first and last places along the line inside the grid
  int32_t last;
};

// The best offset of a ring found so far and its place in the ring's order.
struct RingBest {
  int32_t order = INT32_MAX;
  Cell offset;
};

class Packer {
 public:
  Packer(pmino* items, int32_t count) : items_(items), count_(count), bounds_(count) {}
  void Run();

 private:
  void Prepare(pmino& item, Bounds& bounds);
  bool Fits(const pmino& item, int32_t offsetX, int32_t offsetY) const;
  bool TryPlace(pmino& item, const Bounds& bounds);
  // Takes the first offset of ring i in the search's order at which the item fits.
  bool TryRing(pmino& item, int32_t i, const Cell (&keys)[kRingSides], Cell base);
  RingHalf OpenHalf(int32_t i, RingSide side, bool below, Cell key) const;
  // Where the item fits first along the half, if that comes before the best so far.
  void SearchHalf(const pmino& item, const RingHalf& half, int32_t i, const Cell (&keys)[kRingSides], Cell base,
                  RingBest& best) const;
  // Bit j: whether every key cell lands on a free cell at the place `low` + j of the half.
  uint64_t KeysFree(const RingHalf& half, const Cell (&keys)[kRingSides], int32_t low) const;
  void Mark(const pmino& item);
  void Grow(int32_t widthAtLeast, int32_t heightAtLeast);

  pmino* items_;
  int32_t count_;
  std::vector<Bounds> bounds_;
  std::vector<int32_t> placed_;
  TakenCells grid_{100, 100};
  FullRings rings_{100, 100};
  // Orders the cell tests only, so that failing tests stop early on average.
  LayoutRandom shuffle_{12345u};
};

// Step m (0 <= m < 2i) along every side of ring i moves by f = 0, then alternately away from
// and back past the middle: 0, 1, -1, 2, ... for even i, 0, -1, 1, -2, ... for odd i.
int32_t stepOf(int32_t i, int32_t f) {
  const int32_t g = std::abs(f);
  if (g == 0) return 0;
  const bool first = (f > 0) == (i % 2 == 0);
  return first ? 2 * g - 1 : 2 * g;
}

// The cells the search keys on: for the left side the polyomino's rightmost cell, and so on, each
// the one that meets the packing first when the polyomino comes in from that side. An offset is
// tried only where all of them land on free cells: lying far apart, they rarely all find room in
// the gaps the packing left.
void keyCells(const pmino& item, Cell (&keys)[kRingSides]) {
  for (Cell& key : keys) key = {item.cells[0], item.cells[1]};
  for (int32_t i = 1; i < item.count; ++i) {
    const Cell c{item.cells[2 * i], item.cells[2 * i + 1]};
    if (c.x > keys[kLeftSide].x) keys[kLeftSide] = c;
    if (c.x < keys[kRightSide].x) keys[kRightSide] = c;
    if (c.y < keys[kBottomSide].y) keys[kBottomSide] = c;
    if (c.y > keys[kTopSide].y) keys[kTopSide] = c;
  }
}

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
    if (!grid_.Inside(x, y) || grid_.Taken(x, y)) return false;
  }
  return true;
}

void Packer::Mark(const pmino& item) {
  for (int32_t i = 0; i < item.count; ++i) {
    const int32_t x = item.cells[2 * i] + item.x, y = item.cells[2 * i + 1] + item.y;
    if (grid_.Take(x, y)) rings_.Take(x, y);
  }
}

RingHalf Packer::OpenHalf(int32_t i, RingSide side, bool below, Cell key) const {
  RingHalf h{};
  h.side = side;
  h.vertical = side == kLeftSide || side == kRightSide;
  h.sign = side == kRightSide || side == kTopSide ? 1 : -1;
  h.across = side == kLeftSide || side == kTopSide ? -i : i;
  h.start = h.vertical ? key.y : key.x;
  h.step = below ? -h.sign : h.sign;
  // f runs over [-(i - 1), i] for even i and [-i, i - 1] for odd i.
  const int32_t fLow = i % 2 == 0 ? 1 - i : -i;
  const int32_t farthest = below ? -fLow : fLow + 2 * i - 1;
  const int32_t first = h.start + (below ? h.step : 0);
  const int32_t last = h.start + h.step * farthest;
  const int32_t length = h.vertical ? grid_.Height() : grid_.Width();
  h.first = h.step > 0 ? std::max(first, 0) : std::min(first, length - 1);
  h.last = h.step > 0 ? std::min(last, length - 1) : std::max(last, 0);
  return h;
}

uint64_t Packer::KeysFree(const RingHalf& h, const Cell (&keys)[kRingSides], int32_t low) const {
  const Cell anchor = keys[h.side];
  uint64_t free = ~uint64_t{0};
  for (const Cell& key : keys) {
    free &= h.vertical ? grid_.FreeRunInColumn(key.x + h.across, low + key.y - anchor.y)
                       : grid_.FreeRunInRow(key.y + h.across, low + key.x - anchor.x);
  }
  return free;
}

// Along the half the order grows, so the search ends at the first fit or at the best order. The
// places are read 64 at a time, from the window's low end or its high end as the half runs.
void Packer::SearchHalf(const pmino& item, const RingHalf& h, int32_t i, const Cell (&keys)[kRingSides], Cell base,
                        RingBest& best) const {
  for (int32_t at = h.first; (h.last - at) * h.step >= 0; at += 64 * h.step) {
    const int32_t low = h.step > 0 ? at : at - 63;
    uint64_t free = KeysFree(h, keys, low);
    const int32_t beyond = h.step > 0 ? h.last - low + 1 : h.last - low;
    if (h.step > 0 && beyond < 64) free &= (uint64_t{1} << beyond) - 1;
    if (h.step < 0 && beyond > 0) free &= ~uint64_t{0} << beyond;
    while (free != 0) {
      const int32_t j = h.step > 0 ? std::countr_zero(free) : 63 - std::countl_zero(free);
      free &= ~(uint64_t{1} << j);
      const int32_t v = low + j - h.start;
      const int32_t order = 4 * stepOf(i, h.sign * v) + h.side;
      if (order >= best.order) return;
      const Cell offset = h.vertical ? Cell{h.across, v} : Cell{v, h.across};
      if (Fits(item, base.x + offset.x, base.y + offset.y)) {
        best = {order, offset};
        return;
      }
    }
  }
}

bool Packer::TryRing(pmino& item, int32_t i, const Cell (&keys)[kRingSides], Cell base) {
  RingBest best;
  for (int32_t side = kLeftSide; side < kRingSides; ++side) {
    for (const bool below : {false, true}) {
      SearchHalf(item, OpenHalf(i, static_cast<RingSide>(side), below, keys[side]), i, keys, base, best);
    }
  }
  if (best.order == INT32_MAX) return false;
  item.x = base.x + best.offset.x;
  item.y = base.y + best.offset.y;
  Mark(item);
  return true;
}

bool Packer::TryPlace(pmino& item, const Bounds& bounds) {
  const Cell centre{(bounds.minX + bounds.maxX) / 2, (bounds.minY + bounds.maxY) / 2};
  const Cell base{grid_.Width() / 2 - centre.x, grid_.Height() / 2 - centre.y};
  if (Fits(item, base.x, base.y)) {
    item.x = base.x;
    item.y = base.y;
    Mark(item);
    return true;
  }
  // Only a polyomino with cells goes on: one without fits at once.
  Cell keys[kRingSides];
  keyCells(item, keys);
  for (Cell& key : keys) key = {key.x + base.x, key.y + base.y};
  // Rings nearer the centre than this would land every cell on the wholly taken rings.
  const int32_t reach =
      std::max({bounds.maxX - centre.x, centre.x - bounds.minX, bounds.maxY - centre.y, centre.y - bounds.minY});
  for (int32_t i = std::max(1, rings_.Full() - reach); i < grid_.Width() / 2; ++i) {
    if (TryRing(item, i, keys, base)) return true;
  }
  return false;
}

void Packer::Grow(int32_t widthAtLeast, int32_t heightAtLeast) {
  // Sizes at which the polyomino cannot fit are skipped: their search would fail anyway.
  int32_t steps = 1;
  while (grid_.Width() + 20 * steps < widthAtLeast || grid_.Height() + 20 * steps < heightAtLeast) ++steps;
  const int32_t width = grid_.Width() + 20 * steps, height = grid_.Height() + 20 * steps;
  const int32_t shiftX = width / 2 - grid_.Width() / 2;
  const int32_t shiftY = height / 2 - grid_.Height() / 2;
  grid_ = grid_.Grown(width, height, shiftX, shiftY);
  rings_.Fit(width, height);
  for (int32_t k : placed_) {
    items_[k].x += shiftX;
    items_[k].y += shiftY;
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
