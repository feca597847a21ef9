/*
 * Trims a route with two scans: forward to the first segment that enters the end rectangle, then
 * backward from there to the nearest one that leaves the start rectangle.
 */
#include "geometry/clipping.h"

#include "geometry/point_lists.h"

void ClipBetweenEnds(PointList& p, const PathFrame& f, CrossingTest crossing, int32_t loopSize) {
  const size_t n = p.size();
  // A loop starts inside the rectangle it must re-enter, so its leading inner points are skipped.
  size_t from = 0;
  if (f.loop) {
    while (from < n && f.start.Contains(p[from].x, p[from].y)) ++from;
  }
  std::optional<GPoint> endCrossing;
  size_t endSegment = from;
  for (; endSegment + 1 < n; ++endSegment) {
    endCrossing = crossing(p[endSegment], p[endSegment + 1], f.end);
    if (endCrossing) break;
  }
  std::optional<GPoint> startCrossing;
  size_t startSegment = endSegment;
  if (endCrossing) {
    // For a loop the segment that enters the rectangle cannot be the one that left it.
    const size_t last = f.loop ? endSegment : endSegment + 1;
    for (startSegment = last; startSegment-- > 0;) {
      // The segment is passed reversed, so leaving the start rectangle is tested as entering it.
      startCrossing = crossing(p[startSegment + 1], p[startSegment], f.start);
      if (startCrossing) break;
    }
  }
  if (!endCrossing || !startCrossing) {
    if (f.loop) p = LoopAround(f.start, loopSize);
    return;
  }
  PointList clipped{*startCrossing};
  // If both crossings lie on one segment, this range is empty and only the two crossings remain.
  clipped.insert(clipped.end(), p.begin() + static_cast<long>(startSegment) + 1,
                 p.begin() + static_cast<long>(endSegment) + 1);
  clipped.push_back(*endCrossing);
  p = std::move(clipped);
  RemoveCollinearPoints(p);
}
