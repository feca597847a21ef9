#pragma once
// Small rectangle helpers shared inside the library.
#include <algorithm>
#include <cmath>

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

// Rounds to the nearest integer, halves upwards.
inline int32_t roundHalfUp(double value) { return static_cast<int32_t>(std::floor(value + 0.5)); }
