#pragma once
// Distances of a diagram are even and at least 2, so that halving them stays exact.
#include <cstdint>

inline int32_t evenDistance(int32_t value) {
  const int32_t even = value & ~1;
  return even <= 0 ? 2 : even;
}
