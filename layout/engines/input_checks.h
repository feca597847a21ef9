#pragma once
// Checks of the arrays the engines are handed: sizes and edges come from stored diagrams, so a
// broken one is reported before any position changes.
#include <cstdint>

// Coordinates and sizes up to this magnitude leave room for every sum the engines form.
inline constexpr int32_t kLargestCoordinate = 1 << 26;

// Throws GLayoutError when n or m is negative, an edge end lies outside 0..n-1, or a
// coordinate or size (null arrays are skipped) exceeds kLargestCoordinate in magnitude.
void CheckLayoutInput(int32_t n, int32_t m, const int32_t* first, const int32_t* second,
                      const int32_t* const* coordinateArrays, int32_t arrayCount);
// Throws GLayoutError when the gap exceeds kLargestCoordinate in magnitude.
void CheckGap(int32_t gap);
// floor(value + 0.5); throws GLayoutError when that exceeds kLargestCoordinate in magnitude.
int32_t RoundedCoordinate(double value);
// A weight as the engines take it: negative counts as 0, none given as 1.
inline int32_t EdgeWeight(const int32_t* weights, int32_t edge) {
  if (weights == nullptr) return 1;
  return weights[edge] < 0 ? 0 : weights[edge];
}
