#pragma once
// Sorting and small graph routines that the sweeps share.
#include <cstdint>

// Stable ascending sorts by int key with 10-bit radix digits; keys must lie in [-2^30, 2^30),
// anything else is reported as a layout error before the index array is touched.
void RadixSortIndexByKey(int32_t n, const int32_t* keys, int32_t* index);
void RadixSortValues(int32_t n, int32_t* values);
// Ascending; equal keys end in no defined order.
void SortIndexByDouble(int32_t n, const double* keys, int32_t* index);
// Offsets (vertexCount + 1) and neighbours (2 x edgeCount) of the undirected graph, each edge
// listed at both ends in edge order. The caller's arrays must have that room.
void BuildAdjacencyArrays(int32_t vertexCount, int32_t edgeCount, const int32_t* from, const int32_t* to,
                          int32_t* offsets, int32_t* neighbours);
// Appends (a, b), growing both arrays by 100 when full; they must come from new[].
void AppendPair(int32_t*& first, int32_t*& second, int32_t& count, int32_t& capacity, int32_t a, int32_t b);
// True when an end point lies strictly inside the rectangle or the segment crosses one of its
// edges strictly between the edge's ends.
bool SegmentMeetsRect(int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t rx1, int32_t ry1, int32_t rx2,
                      int32_t ry2);
