#pragma once
// Drawing engines of automatic layout that the flat layout of a whole diagram hands its graph
// to: n objects (x, y, width, height) and m edges (end indices).
#include <cstdint>

// Planarity-based drawing; 1 when it placed the objects (x and y overwritten).
int PlanarDrawing(int32_t delta, int32_t n, int32_t m, int32_t* x, int32_t* y, int32_t* w, int32_t* h,
                  int32_t* from, int32_t* to);
