#pragma once
// Vertices filed by the square cell their centre lies in. With cells at least as wide as the two
// largest vertex radii, every vertex that could overlap one at a place lies in the place's cell or
// in one of the eight around it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "clusters/line_grid.h"

class VertexGrid {
 public:
  explicit VertexGrid(double cell) : cell_(cell) {}

  void file(int vertex, GridPoint at) { cells_[cellOf(at)].push_back(vertex); }
  void unfile(int vertex, GridPoint at) {
    std::vector<int>& cell = cells_[cellOf(at)];
    cell.erase(std::find(cell.begin(), cell.end(), vertex));
  }
  void clear() { cells_.clear(); }

  // Calls `visit` for the vertices filed in the cell of `at` and around it while it returns true;
  // false when it stopped.
  template <typename Visit>
  bool forEachNear(GridPoint at, Visit visit) const {
    for (int column = -1; column <= 1; ++column) {
      for (int row = -1; row <= 1; ++row) {
        const auto found = cells_.find(cellOf(at, column, row));
        if (found == cells_.end()) continue;
        for (int vertex : found->second) {
          if (!visit(vertex)) return false;
        }
      }
    }
    return true;
  }

 private:
  int64_t cellOf(GridPoint p, int columnStep = 0, int rowStep = 0) const {
    const auto column = static_cast<int64_t>(std::floor(p.x / cell_)) + columnStep;
    const auto row = static_cast<int64_t>(std::floor(p.y / cell_)) + rowStep;
    return column * (int64_t{1} << 32) + row;
  }

  double cell_;
  std::unordered_map<int64_t, std::vector<int>> cells_;
};
