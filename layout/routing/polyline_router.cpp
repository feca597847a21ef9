/*
 * Turns a rough list of points into a route that bends round obstacle rectangles.
 * RoutePolylinePoints works on its own copies: it grows the obstacles by a margin, cuts loops out
 * of the points, then walks the segments and inserts a corner where one crosses an obstacle, and
 * last fits the ends to the two nodes. The helpers edit the one point list in place, in that
 * order.
 */
#include "routing/polyline_router.h"

#include <algorithm>
#include <array>
#include <optional>

#include "geometry/path_frame.h"
#include "geometry/polyline_ends.h"
#include "model/rects.h"

namespace {

size_t at(int64_t index) { return static_cast<size_t>(index); }

// The search for a meeting runs from the last segment back, so the largest loop goes first. If
// segment 0 meets segment 3, p[1] becomes the meeting point, p[2] and p[3] are erased, and p[4]
// follows.
void removeSelfCrossings(PointList& p) {
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    for (size_t k = p.size() - 2; k >= i + 2; --k) {
      const auto meeting = SegmentIntersection(p[i], p[i + 1], p[k + 1], p[k]);
      if (!meeting) continue;
      p[i + 1] = *meeting;
      p.erase(p.begin() + static_cast<long>(i) + 2, p.begin() + static_cast<long>(k) + 1);
      break;
    }
  }
}

bool crossesAny(GPoint a, GPoint b, const RectList& obstacles) {
  return std::any_of(obstacles.begin(), obstacles.end(),
                     [a, b](const GRectangle& r) { return NearestRectCrossing(a, b, r).has_value(); });
}

// The corner to go round when the obstacle lies across the segment P→Q.
std::optional<GPoint> detourCorner(GPoint p, GPoint q, const GRectangle& r) {
  const std::array<GPoint, 4> corners{GPoint{r.x - 1, r.y - 1}, GPoint{r.Right() + 1, r.y - 1},
                                      GPoint{r.x - 1, r.Bottom() + 1}, GPoint{r.Right() + 1, r.Bottom() + 1}};
  std::optional<GPoint> positive;
  std::optional<GPoint> negative;
  int64_t largest = 0;
  int64_t smallest = 0;
  for (const GPoint c : corners) {
    // The sign tells the corner's side of the line, the size its distance. From (0,0) to (100,0)
    // past a rectangle with x 40 to 60 and y -10 to 30, the corners give 1100 and -3100, so the
    // nearer (39,-11) wins; a tie keeps the earlier corner.
    const int64_t cross = static_cast<int64_t>(c.x - p.x) * (q.y - p.y) - static_cast<int64_t>(c.y - p.y) * (q.x - p.x);
    if (cross > 0 && (!positive || cross > largest)) {
      positive = c;
      largest = cross;
    } else if (cross < 0 && (!negative || cross < smallest)) {
      negative = c;
      smallest = cross;
    }
  }
  if (!positive || !negative) return std::nullopt;
  return largest < -smallest ? positive : negative;
}

void goAroundObstacles(PointList& p, const RectList& obstacles) {
  // Each insertion re-examines its segment; the cap keeps pathological input finite.
  int64_t insertionsLeft = 4 * static_cast<int64_t>(obstacles.size()) + 16;
  for (int64_t i = 0; i + 1 < static_cast<int64_t>(p.size());) {
    const GPoint from = p[at(i)];
    const GPoint to = p[at(i + 1)];
    const auto hit = std::find_if(obstacles.begin(), obstacles.end(),
                                  [from, to](const GRectangle& r) { return NearestRectCrossing(from, to, r).has_value(); });
    if (hit == obstacles.end()) {
      ++i;
      continue;
    }
    // No corner helps a point inside the obstacle, so it is pulled back onto the segment's start.
    if (hit->Contains(to.x, to.y)) {
      p[at(i + 1)] = from;
      ++i;
      continue;
    }
    const auto corner = hit->Contains(from.x, from.y) || insertionsLeft == 0 ? std::nullopt : detourCorner(from, to, *hit);
    if (!corner) {
      ++i;
      continue;
    }
    --insertionsLeft;
    p.insert(p.begin() + i + 1, *corner);
    // If the previous point sees the new corner, the point between is overwritten, not erased, so
    // the indexes stay valid.
    if (i > 0 && !crossesAny(p[at(i - 1)], p[at(i + 1)], obstacles)) {
      p[at(i)] = p[at(i - 1)];
      ++i;
    }
    if (i + 3 < static_cast<int64_t>(p.size()) && !crossesAny(p[at(i + 1)], p[at(i + 3)], obstacles)) {
      p[at(i + 2)] = p[at(i + 1)];
      ++i;
    }
  }
}

}  // namespace

PointList RoutePolylinePoints(PointList points, RectList obstacles, const GRectangle& begin, const GRectangle& end,
                              bool loop, int32_t delta) {
  // A delta of 20 gives a margin of 7; 7 or less gives 0.
  const int32_t margin = std::max(0, delta / 2 - 3);
  for (GRectangle& r : obstacles) r = widened(r, margin);
  removeSelfCrossings(points);
  DropFlatBends(points, kCosineOfFiveDegrees);
  goAroundObstacles(points, obstacles);
  DropFlatBends(points, 2);
  const PathFrame frame{begin, end, loop, true, {}};
  FixPolylineEnds(points, frame);
  ClipPolylineToNodes(points, frame, delta);
  DropFlatBends(points, 2);
  return points;
}
