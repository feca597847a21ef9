#pragma once
// The editor's geometry stays inside the coordinate range of the layout library: a reader that
// meets a position, size or point outside it refuses the input, a setter clamps to it.
#include <algorithm>
#include <cstdint>

#include "darvik/values.h"

// The span from `start` over `extent`: its ends, and its extent, lie in the range.
constexpr bool SpanInCoordinateRange(int64_t start, int64_t extent) {
  return InCoordinateRange(start) && InCoordinateRange(extent) && InCoordinateRange(start + extent);
}

constexpr int32_t ClampedToCoordinateRange(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, -kCoordinateLimit, kCoordinateLimit));
}

// The values nearest to `value` that keep the span from `fixed` (clamped into the range first)
// in the range, whichever of its start or extent `value` is: both lie in
// [max(-limit, -limit - fixed), min(limit, limit - fixed)].
constexpr int32_t SpanPartInCoordinateRange(int64_t value, int64_t fixed) {
  const int64_t other = ClampedToCoordinateRange(fixed);
  const int64_t lowest = std::max<int64_t>(-kCoordinateLimit, -kCoordinateLimit - other);
  const int64_t highest = std::min<int64_t>(kCoordinateLimit, kCoordinateLimit - other);
  return static_cast<int32_t>(std::clamp(value, lowest, highest));
}
