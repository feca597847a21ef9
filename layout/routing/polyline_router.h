#pragma once
// Bends a polyline or spline route around the rectangles in its way.
#include <cstdint>

#include "geometry/segments.h"

PointList RoutePolylinePoints(PointList points, RectList obstacles, const GRectangle& begin, const GRectangle& end,
                              bool loop, int32_t delta);
