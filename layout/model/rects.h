#pragma once
// Small rectangle helpers shared inside the library.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "darvik/values.h"

inline GRectangle unite(const GRectangle& a, const GRectangle& b) {
  const int32_t left = std::min(a.x, b.x);
  const int32_t top = std::min(a.y, b.y);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

inline GPoint centreOf(const GRectangle& r) { return {r.x + r.l / 2, r.y + r.h / 2}; }

inline GRectangle widened(const GRectangle& r, int32_t by) {
  return {r.x - by, r.y - by, r.l + 2 * by, r.h + 2 * by};
}

// Rounds to the nearest integer, halves upwards; beyond the 32-bit range, to its nearer end.
inline int32_t roundHalfUp(double value) {
  const double rounded = std::floor(value + 0.5);
  if (rounded <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (rounded >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}
