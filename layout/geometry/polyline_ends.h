#pragma once
// Ends and bends of polyline and spline routes.
#include <cstdint>

#include "geometry/path_frame.h"

inline constexpr double kCosineOfFiveDegrees = 0.9961946980917;

// Puts `end` where the line from end towards other (from other towards end when reversed)
// crosses the rectangle's outline; false when it does not.
bool EndOnRect(const GRectangle& r, GPoint& end, GPoint other, bool reversed);
void FixPolylineEnds(PointList& p, const PathFrame& f);
void ClipPolylineToNodes(PointList& p, const PathFrame& f, int32_t loopSize);
// Drops inner points next to a leg of 3 units or less and bends whose cosine reaches the limit.
void DropFlatBends(PointList& p, double limit);
