#pragma once
// Moving boxes apart with the least total squared displacement, first along x, then along y.
// Shared by the spring embedder, the radial and circle drawings, the packing and the driver.
#include <cstdint>

// Moves x and y so that at least `gap` lies between every two boxes that would otherwise
// overlap; boxes that already keep the gap stay. Throws GLayoutError (x and y untouched) when
// the sizes are out of range or the minimiser fails.
void RemoveOverlaps(int32_t gap, int32_t n, int32_t* x, int32_t* width, int32_t* y, int32_t* height);

// One axis: moves the intervals [low, high] along it so that intervals whose cross intervals
// overlap do not overlap; same failure rule as above.
void RemoveOverlaps1D(int32_t n, int32_t* low, int32_t* high, const int32_t* crossLow, const int32_t* crossHigh);
