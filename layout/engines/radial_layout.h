#pragma once
// The radial layout of one connected graph: each biconnected block on a small circle, each cut
// vertex on its own, and the tree of these groups drawn in rings around its centre.
#include <cstdint>

// Writes x and y (top-left corners) of the n nodes; the result is not moved to the origin.
// Duplicate edges and self-loops change nothing. Throws GLayoutError, x and y untouched, when
// the graph is not connected or the input is out of range.
void RadialLayout(int32_t gap, int32_t n, int32_t m, int32_t* x, int32_t* y, int32_t* w, int32_t* h, int32_t* from,
                  int32_t* to);
