/*
 * Stops input whose counts, edge ends or magnitudes are out of range by throwing GLayoutError, and
 * holds computed coordinates to the same limit when they are rounded.
 */
#include "engines/input_checks.h"

#include <cmath>

#include "darvik/error.h"

void CheckLayoutInput(int32_t n, int32_t m, const int32_t* first, const int32_t* second,
                      const int32_t* const* coordinateArrays, int32_t arrayCount) {
  if (n < 0 || m < 0) throw GLayoutError("layout: negative object or edge count");
  // With m = 0 neither edge array is read, so both may be null.
  for (int32_t k = 0; k < m; ++k) {
    if (first[k] < 0 || first[k] >= n || second[k] < 0 || second[k] >= n) {
      throw GLayoutError("layout: edge end out of range");
    }
  }
  for (int32_t a = 0; a < arrayCount; ++a) {
    const int32_t* values = coordinateArrays[a];
    if (values == nullptr) continue;
    for (int32_t i = 0; i < n; ++i) {
      if (values[i] > kLargestCoordinate || values[i] < -kLargestCoordinate) {
        throw GLayoutError("layout: coordinate out of range");
      }
    }
  }
}

void CheckGap(int32_t gap) {
  if (gap > kLargestCoordinate || gap < -kLargestCoordinate) throw GLayoutError("layout: gap out of range");
}

int32_t RoundedCoordinate(double value) {
  const double rounded = std::floor(value + 0.5);
  // The negated test also catches a value that is not a number, which the cast below could not
  // convert.
  if (!(std::abs(rounded) <= kLargestCoordinate)) throw GLayoutError("layout: coordinate out of range");
  return static_cast<int32_t>(rounded);
}
