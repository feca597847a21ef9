/*
 * Checks stored geometry against the limits, decodes the adjustment bits and turns a path into
 * segments measured by arc length. GDiagram::AdjustPathLabels asks GeometryInRange before it
 * places anything, while LabelInRange judges a single label. ArcSegmentsOf and PointAtArc work as
 * a pair: the first builds the running lengths, the second looks a position up in them.
 */
#include "labels/label_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "darvik/diagram.h"

namespace labels {

namespace {

// The 64-bit parameter lets even the most negative 32-bit value have an absolute value.
bool coordinateInRange(int64_t v) { return std::llabs(v) <= kMaxCoordinate; }

bool rectInRange(const GRectangle& r) {
  return coordinateInRange(r.x) && coordinateInRange(r.y) && r.l >= 0 && r.h >= 0 && coordinateInRange(r.l) &&
         coordinateInRange(r.h);
}

bool objectsInRange(const TmyCollection* objects) {
  for (int32_t i = 0; i < objects->Count(); ++i) {
    if (!rectInRange(static_cast<const GBaseNode*>(objects->Get(i))->rect)) return false;
  }
  return true;
}

bool connectorsInRange(const TmyCollection* nodes) {
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    for (const GConnector* c : static_cast<const GNode*>(nodes->Get(i))->connectors) {
      if (c->width < 0 || c->height < 0 || c->width > kMaxLabelSize || c->height > kMaxLabelSize) return false;
    }
  }
  return true;
}

bool pathsInRange(const TmyCollection* paths) {
  for (int32_t i = 0; i < paths->Count(); ++i) {
    for (const GPoint& p : static_cast<const GPath*>(paths->Get(i))->points) {
      if (!coordinateInRange(p.x) || !coordinateInRange(p.y)) return false;
    }
  }
  return true;
}

}  // namespace

uint8_t PathLabelBits(const GLabel& label) {
  const auto bits = static_cast<uint8_t>(label.adjustment);
  // Left as it is, 255 would set both side bits, start, middle and end at once.
  return bits == 255 ? 0 : bits;
}

// The narrowing keeps the low 16 bits with their sign, so a stored 65535 reads as -1.
int32_t NodeLabelBits(const GNodeLabel& label) { return static_cast<int16_t>(label.adjustment); }

bool LabelInRange(const GBaseLabel& label) {
  if (label.l < 0 || label.h < 0 || label.l > kMaxLabelSize || label.h > kMaxLabelSize) return false;
  return !IsPlaced(label) || (coordinateInRange(label.x) && coordinateInRange(label.y));
}

bool GeometryInRange(const GDiagram& diagram) {
  return objectsInRange(diagram.nodes) && objectsInRange(diagram.supports) && connectorsInRange(diagram.nodes) &&
         pathsInRange(diagram.pathList);
}

int32_t DirectionCode(GPoint from, GPoint to) {
  if (from.x == to.x) return from.y < to.y ? 4 : 0;
  if (from.y == to.y) return from.x < to.x ? 2 : 6;
  if (from.x < to.x) return from.y < to.y ? 3 : 1;
  return from.y < to.y ? 5 : 7;
}

std::vector<ArcSegment> ArcSegmentsOf(const std::vector<GPoint>& points) {
  std::vector<ArcSegment> segments;
  double at = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const double length = std::hypot(static_cast<double>(points[i].x) - points[i - 1].x,
                                     static_cast<double>(points[i].y) - points[i - 1].y);
    // Repeated points keep their zero-length segment, so segment i starts at point i. The points
    // (0, 0), (30, 0), (30, 40) give arcs 0 to 30 and 30 to 70.
    segments.push_back({points[i - 1], points[i], at, at + length});
    at += length;
  }
  return segments;
}

ArcPoint PointAtArc(const std::vector<ArcSegment>& segments, double e, double minLength) {
  // The tolerance keeps a position that rounding has pushed just past a segment's end on that
  // segment. For the arcs 0 to 30 and 30 to 70, e = 50 is half-way along the second; an e beyond
  // 70 is clamped to the path's end.
  size_t s = 0;
  while (s + 1 < segments.size() && segments[s].end < e - 0.0001) ++s;
  const ArcSegment& seg = segments[s];
  ArcPoint p{static_cast<int32_t>(s), static_cast<double>(seg.a.x), static_cast<double>(seg.a.y)};
  if (seg.Length() < minLength) return p;
  const double fraction = std::clamp((e - seg.start) / seg.Length(), 0.0, 1.0);
  p.x += fraction * (seg.b.x - seg.a.x);
  p.y += fraction * (seg.b.y - seg.a.y);
  return p;
}

}  // namespace labels
