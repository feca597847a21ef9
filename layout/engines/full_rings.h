#pragma once
// How far out from the centre of the packing's grid every cell is taken, from the taken cells
// counted by square ring around the centre. A polyomino whose cells lie within r of its own
// centre lands only on taken cells at an offset whose ring lies more than r inside that.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

class FullRings {
 public:
  FullRings(int32_t width, int32_t height) { Fit(width, height); }

  // Counts a cell of the grid that was free.
  void Take(int32_t x, int32_t y) {
    ++taken_[static_cast<size_t>(std::max(std::abs(x - centreX_), std::abs(y - centreY_)))];
    while (full_ <= inside_ && taken_[static_cast<size_t>(full_)] == (full_ == 0 ? 1 : 8 * full_)) ++full_;
  }
  // Rings 0 up to this one, not included, are wholly taken.
  int32_t Full() const { return full_; }
  // The grid grew by the same on every side and its cells moved with its centre, so every cell
  // kept its ring.
  void Fit(int32_t width, int32_t height) {
    centreX_ = width / 2;
    centreY_ = height / 2;
    // Only a ring wholly inside the grid can be full.
    inside_ = std::min({centreX_, centreY_, width - 1 - centreX_, height - 1 - centreY_});
    taken_.resize(static_cast<size_t>(std::max(width, height)), 0);
  }

 private:
  int32_t centreX_ = 0, centreY_ = 0, inside_ = 0;
  std::vector<int32_t> taken_;
  int32_t full_ = 0;
};
