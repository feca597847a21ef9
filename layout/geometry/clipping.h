#pragma once
// Cutting off the parts of a route that lie inside its end rectangles.
#include <cstdint>
#include <optional>

#include "geometry/path_frame.h"

using CrossingTest = std::optional<GPoint> (*)(GPoint from, GPoint to, const GRectangle& r);

// Keeps the route from its last crossing of the start rectangle to its first crossing into the
// end rectangle. Without both crossings a loop becomes the loop of size loopSize and any other
// route stays as it is.
void ClipBetweenEnds(PointList& p, const PathFrame& f, CrossingTest crossing, int32_t loopSize);
