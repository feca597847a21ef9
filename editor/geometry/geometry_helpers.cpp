/*
 * Integer geometry for hit tests and snapping with a tolerance of 5 units, and a sort that carries
 * values along with their keys.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/muldiv.h"
#include "plano/point_collection.h"

using platform::MulDiv;

namespace {

bool StrictlyBetween(int32_t v, int32_t a, int32_t b) { return std::min(a, b) < v && v < std::max(a, b); }

}  // namespace

bool PointNearSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y) {
  // Measures the offset across the longer axis; a zero-length segment fails the strict test below
  // before anything is divided.
  if (std::abs(int64_t{y2} - y1) < std::abs(int64_t{x2} - x1)) {
    return StrictlyBetween(x, x1, x2) && std::abs(int64_t{MulDiv(y2 - y1, x - x1, x2 - x1)} - (y - y1)) < 5;
  }
  return StrictlyBetween(y, y1, y2) && std::abs(int64_t{MulDiv(x2 - x1, y - y1, y2 - y1)} - (x - x1)) < 5;
}

int32_t SnapToRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t& x, int32_t& y) {
  // Against 0, 0, 100, 50 the point (-3, 52) becomes (0, 50) and answers 2 + 16 = 18. A point out
  // of reach stays unchanged.
  if (x < left - 5 || x >= right + 5 || y < top - 5 || y >= bottom + 5) return 0;
  int32_t sides = 0;
  if (x <= left) {
    x = left;
    sides += 2;
  }
  if (x >= right) {
    x = right;
    sides += 4;
  }
  if (y <= top) {
    y = top;
    sides += 8;
  }
  if (y >= bottom) {
    y = bottom;
    sides += 16;
  }
  return sides ? sides : 1;
}

bool SortByKeys(int32_t n, int32_t* values, int32_t* keys) {
  bool moved = false;
  for (int32_t sorted = 0; sorted < n - 1; ++sorted) {
    bool exchanged = false;
    for (int32_t j = n - 1; j > sorted; --j) {
      // The strict comparison keeps equal keys in their order.
      if (keys[j - 1] > keys[j]) {
        std::swap(keys[j - 1], keys[j]);
        std::swap(values[j - 1], values[j]);
        exchanged = true;
      }
    }
    if (!exchanged) break;
    moved = true;
  }
  return moved;
}
