#pragma once
// The block-tree circle drawing: the blocks of a graph on circles that radiate from the centre of
// its block tree, each block's vertices on its circle.
#include <cstdint>
#include <utility>
#include <vector>

// Places the n vertices (x, y written; widths and heights read) of the graph with m edges
// (begins, ends), then moves the boxes apart by delta. 1: placed; 2: n below 2, nothing placed;
// 0: the drawing failed and only the overlap removal moved the boxes (the graph library's
// error text says why).
int BlockCircleDrawing(int32_t delta, int32_t n, int32_t m, int32_t* x, int32_t* y, int32_t* widths,
                       int32_t* heights, int32_t* begins, int32_t* ends);

// The drawing alone, without loops in `edges` and with vertex sizes (half diagonals); writes
// x and y only when it answers 1.
int DrawBlockTree(int32_t n, const std::vector<std::pair<int, int>>& edges, const std::vector<int>& size,
                  int32_t* x, int32_t* y);
