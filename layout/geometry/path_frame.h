#pragma once
// What the point-list operations of one path need to know about its surroundings.
#include <cstdint>

#include "geometry/segments.h"

struct PathFrame {
  GRectangle start;
  GRectangle end;  // the start rectangle itself for a loop
  bool loop = false;
  bool differentEnds = true;  // the path's two ends are different objects
  RectList obstacles;
};

// The five-point loop around the rectangle's top-left corner.
PointList LoopAround(const GRectangle& r, int32_t s);
