#pragma once
// Small rectangle helpers shared inside the library.
#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Rounds a coordinate to the nearest integer, halves upwards; beyond the coordinate range (NaN
// too), to its nearer end, so that sums of a few rounded coordinates stay inside 32 bits.
inline int32_t roundHalfUp(double value) {
  const double rounded = std::floor(value + 0.5);
  if (!(rounded > -kCoordinateLimit)) return -kCoordinateLimit;
  if (rounded >= kCoordinateLimit) return kCoordinateLimit;
  return static_cast<int32_t>(rounded);
}
