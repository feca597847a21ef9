/*
 * Puts the ends of a polyline route on the borders of its two end rectangles and thins out its
 * bends. Both ends take the same step: clip against the rectangle, else start again from its
 * centre. Points are edited in place, while thinning builds a new list.
 */
#include "geometry/polyline_ends.h"

#include <cmath>

#include "darvik/diagram.h"
#include "geometry/clipping.h"
#include "model/rects.h"

bool EndOnRect(const GRectangle& r, GPoint& end, GPoint other, bool reversed) {
  // Equal points give no direction, so the local copy of `other` moves one unit right.
  if (other == end) ++other.x;
  int xs[4] = {r.Left(), r.Right(), r.Right(), r.Left()};
  int ys[4] = {r.Top(), r.Top(), r.Bottom(), r.Bottom()};
  int arcs[4] = {0, 0, 0, 0};
  const GPoint from = reversed ? other : end;
  const GPoint towards = reversed ? end : other;
  int x = 0;
  int y = 0;
  if (!CalcNewEndpoint(4, xs, ys, arcs, from.x, from.y, towards.x, towards.y, &x, &y)) return false;
  end = {x, y};
  return true;
}

namespace {

void fixEnd(GPoint& end, GPoint next, const GRectangle& r, bool reversed) {
  if (EndOnRect(r, end, next, reversed) && r.h >= 3) return;
  // After a miss, or for a rectangle lower than 3 units, the line starts from the centre; a second
  // miss leaves the end there.
  end = centreOf(r);
  EndOnRect(r, end, next, reversed);
}

}  // namespace

void FixPolylineEnds(PointList& p, const PathFrame& f) {
  const size_t n = p.size();
  if (n < 2) return;
  fixEnd(p[0], p[1], f.start, f.start.Contains(f.end.x, f.end.y));
  fixEnd(p[n - 1], p[n - 2], f.end, f.end.Contains(f.start.x, f.start.y));
}

void ClipPolylineToNodes(PointList& p, const PathFrame& f, int32_t loopSize) {
  ClipBetweenEnds(p, f, NearestRectCrossing, loopSize);
}

void DropFlatBends(PointList& p, double limit) {
  if (p.size() <= 2) return;
  PointList kept{p.front()};
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    // Differences taken in double: coordinates far apart do not fit 32 bits.
    const double ax = static_cast<double>(p[i].x) - kept.back().x;
    const double ay = static_cast<double>(p[i].y) - kept.back().y;
    const double bx = static_cast<double>(p[i + 1].x) - p[i].x;
    const double by = static_cast<double>(p[i + 1].y) - p[i].y;
    const double incoming = std::hypot(ax, ay);
    const double outgoing = std::hypot(bx, by);
    // Cosine test without a division: two legs of (10, 0) compare 100 * limit with 100, so a limit
    // up to 1 drops the point.
    if (incoming > 3 && outgoing > 3 && incoming * outgoing * limit > ax * bx + ay * by) kept.push_back(p[i]);
  }
  kept.push_back(p.back());
  p = std::move(kept);
}
