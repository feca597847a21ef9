#pragma once
// Solved coordinates are doubles; pixels are ints. Rounding adds 0.5 and truncates toward zero
// (not to the nearest, not down): layouts depend on it. A value that is not finite or does not
// fit an int is never converted: the pass has no solution.
#include <cmath>
#include <cstdint>
#include <limits>

#include "tree/layout_failure.h"

namespace formara::layout {

inline int32_t truncatedPixels(double value) {
  const double t = std::trunc(value);
  if (!std::isfinite(t) || t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max()) {
    throw LayoutFailure("no solution");
  }
  return static_cast<int32_t>(t);
}

inline int32_t roundedPixels(double value) { return truncatedPixels(value + 0.5); }

// Sums of settings from outside input are formed wide and never wrap.
inline int32_t checkedPixels(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw LayoutFailure("no solution");
  }
  return static_cast<int32_t>(value);
}

}  // namespace formara::layout
