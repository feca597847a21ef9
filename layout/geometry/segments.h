#pragma once
// Segment and rectangle tests shared by path geometry and routing. Rectangles are read as
// x1 = x, y1 = y, x2 = x + l, y2 = y + h; bounds are inclusive unless said otherwise.
#include <cstdint>
#include <optional>
#include <vector>

#include "darvik/values.h"

using PointList = std::vector<GPoint>;
using RectList = std::vector<GRectangle>;

inline bool isHorizontal(GPoint a, GPoint b) { return a.y == b.y && a.x != b.x; }
inline bool isVertical(GPoint a, GPoint b) { return a.x == b.x && a.y != b.y; }

// Crossing of an axis-parallel segment with the edge lines of a rectangle nearest to its start.
std::optional<GPoint> CrossRectEdges(GPoint a, GPoint b, const GRectangle& r);
// Where an axis-parallel segment strictly inside the rectangle's span meets its nearer edge.
std::optional<GPoint> LineToRectEdge(GPoint a, GPoint b, const GRectangle& r);
// Crossing of two segments in general position, rounded halves upwards.
std::optional<GPoint> SegmentIntersection(GPoint a, GPoint b, GPoint c, GPoint d);
// Crossing with the rectangle's edges nearest to the segment's start.
std::optional<GPoint> NearestRectCrossing(GPoint a, GPoint b, const GRectangle& r);
// Where the lines of a horizontal and a vertical segment meet.
std::optional<GPoint> PerpendicularCorner(GPoint a, GPoint b, GPoint c, GPoint d);
// As PerpendicularCorner, when the closed bounding boxes of the two segments overlap.
std::optional<GPoint> CrossingCorner(GPoint a, GPoint b, GPoint c, GPoint d);
// As CrossingCorner with strict overlap.
std::optional<GPoint> StrictCrossingCorner(GPoint a, GPoint b, GPoint c, GPoint d);
bool SegmentIsFree(GPoint a, GPoint b, const RectList& rects);
// Walks the rectangle's corners (1 clockwise, -1 anticlockwise) from start to end; returns the
// distance travelled and appends the corners passed when given a list.
int32_t WalkAroundRect(int32_t walkDirection, const GRectangle& r, GPoint start, GPoint end, PointList* passed);
