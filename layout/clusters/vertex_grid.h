#pragma once
// Vertices filed by the square cell their centre lies in. With cells at least as wide as the two
// largest vertex radii, every vertex that could overlap one at a place lies in the place's cell or
// in one of the eight around it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "clusters/line_grid.h"

class VertexGrid {
 public:
  explicit VertexGrid(double cell) : cell_(cell) { clear(); }

  void file(int vertex, GridPoint at) { cellAt(cellOf(at)).push_back(vertex); }
  void unfile(int vertex, GridPoint at) {
    std::vector<int>& cell = cellAt(cellOf(at));
    cell.erase(std::find(cell.begin(), cell.end(), vertex));
  }
  void clear() {
    slots_.assign(kFirstSlots, Slot{});
    used_ = 0;
  }

  // Calls `visit` for the vertices filed in the cell of `at` and around it while it returns true;
  // false when it stopped.
  template <typename Visit>
  bool forEachNear(GridPoint at, Visit visit) const {
    for (int column = -1; column <= 1; ++column) {
      for (int row = -1; row <= 1; ++row) {
        const Slot& slot = slots_[slotOf(cellOf(at, column, row))];
        if (!slot.used) continue;
        for (int vertex : slot.vertices) {
          if (!visit(vertex)) return false;
        }
      }
    }
    return true;
  }

 private:
  // The searches ask for nine cells at every place they try, so the cells are kept in an open
  // table whose slot is found by a multiply and a shift, without the division a general hash map
  // takes for each look.
  struct Slot {
    int64_t key = 0;
    bool used = false;
    std::vector<int> vertices;
  };
  static constexpr size_t kFirstSlots = 64;

  int64_t cellOf(GridPoint p, int columnStep = 0, int rowStep = 0) const {
    const auto column = static_cast<int64_t>(std::floor(p.x / cell_)) + columnStep;
    const auto row = static_cast<int64_t>(std::floor(p.y / cell_)) + rowStep;
    return column * (int64_t{1} << 32) + row;
  }

  // The cell's slot, or the free slot where it would go.
  size_t slotOf(int64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[slot].used && slots_[slot].key != key) slot = (slot + 1) & mask;
    return slot;
  }

  std::vector<int>& cellAt(int64_t key) {
    size_t slot = slotOf(key);
    if (slots_[slot].used) return slots_[slot].vertices;
    if (2 * (used_ + 1) > slots_.size()) {
      grow();
      slot = slotOf(key);
    }
    slots_[slot].key = key;
    slots_[slot].used = true;
    ++used_;
    return slots_[slot].vertices;
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (Slot& slot : old) {
      if (slot.used) slots_[slotOf(slot.key)] = std::move(slot);
    }
  }

  double cell_;
  std::vector<Slot> slots_;  // a power of two of them, at most half used
  size_t used_ = 0;
};
