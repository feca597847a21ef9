/*
 * Finds where segments meet each other or a rectangle's border, and how long the way around a
 * rectangle is. The axis-parallel tests compare integer coordinates directly, while the general
 * crossing is solved in double and then rounded. An empty optional means there is no meeting
 * point. Where a rectangle offers several, the one nearest to the segment's first point is taken,
 * so swapping the two ends can change the answer.
 */
#include "geometry/segments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/rects.h"

namespace {

bool between(int32_t value, int32_t a, int32_t b) { return std::min(a, b) <= value && value <= std::max(a, b); }

// Differences of stored coordinates far apart do not fit 32 bits.
int64_t distance(int32_t a, int32_t b) { return std::llabs(int64_t{a} - b); }

// The one of two edge coordinates nearer to `from`; the second (right or bottom) on a tie.
std::optional<int32_t> nearerEdge(int32_t from, int32_t to, int32_t edge1, int32_t edge2) {
  const bool hits1 = between(edge1, from, to);
  const bool hits2 = between(edge2, from, to);
  // From 0 to 100 across edges 20 and 60 this gives 20; from 100 back to 0 it gives 60.
  if (hits1 && hits2) return distance(edge1, from) < distance(edge2, from) ? edge1 : edge2;
  if (hits1) return edge1;
  if (hits2) return edge2;
  return std::nullopt;
}

int64_t squaredDistance(GPoint a, GPoint b) {
  const int64_t dx = int64_t{a.x} - b.x;
  const int64_t dy = int64_t{a.y} - b.y;
  return dx * dx + dy * dy;
}

bool boxesOverlap(GPoint a, GPoint b, GPoint c, GPoint d, bool strict) {
  auto overlap = [strict](int32_t a1, int32_t a2, int32_t b1, int32_t b2) {
    const int32_t aLow = std::min(a1, a2);
    const int32_t aHigh = std::max(a1, a2);
    const int32_t bLow = std::min(b1, b2);
    const int32_t bHigh = std::max(b1, b2);
    return strict ? aLow < bHigh && bLow < aHigh : aLow <= bHigh && bLow <= aHigh;
  };
  return overlap(a.x, b.x, c.x, d.x) && overlap(a.y, b.y, c.y, d.y);
}

std::array<GPoint, 4> cornersOf(const GRectangle& r) {
  return {GPoint{r.Left(), r.Top()}, GPoint{r.Right(), r.Top()}, GPoint{r.Right(), r.Bottom()},
          GPoint{r.Left(), r.Bottom()}};
}

bool sharesCoordinate(GPoint a, GPoint b) { return a.x == b.x || a.y == b.y; }

int64_t manhattan(GPoint a, GPoint b) { return distance(a.x, b.x) + distance(a.y, b.y); }

}  // namespace

std::optional<GPoint> CrossRectEdges(GPoint a, GPoint b, const GRectangle& r) {
  if (isHorizontal(a, b)) {
    if (!between(a.y, r.Top(), r.Bottom())) return std::nullopt;
    if (auto x = nearerEdge(a.x, b.x, r.Left(), r.Right())) return GPoint{*x, a.y};
  } else if (isVertical(a, b)) {
    if (!between(a.x, r.Left(), r.Right())) return std::nullopt;
    if (auto y = nearerEdge(a.y, b.y, r.Top(), r.Bottom())) return GPoint{a.x, *y};
  }
  return std::nullopt;
}

// `b` only tells the direction, so the result may lie beyond it: with edges at y = 0 and 40, a
// line from y = 30 to 35 yields 40, which is 10 away against 30.
std::optional<GPoint> LineToRectEdge(GPoint a, GPoint b, const GRectangle& r) {
  auto nearer = [](int32_t from, int32_t edge1, int32_t edge2) {
    return distance(edge1, from) < distance(edge2, from) ? edge1 : edge2;
  };
  if (a.x == b.x && r.Left() < a.x && a.x < r.Right()) return GPoint{a.x, nearer(a.y, r.Top(), r.Bottom())};
  if (a.y == b.y && r.Top() < a.y && a.y < r.Bottom()) return GPoint{nearer(a.x, r.Left(), r.Right()), a.y};
  return std::nullopt;
}

std::optional<GPoint> SegmentIntersection(GPoint a, GPoint b, GPoint c, GPoint d) {
  // Differences taken in double: coordinates far apart do not fit 32 bits.
  const auto minus = [](int32_t p, int32_t q) { return static_cast<double>(p) - q; };
  const double bax = minus(b.x, a.x), bay = minus(b.y, a.y), dcx = minus(d.x, c.x), dcy = minus(d.y, c.y);
  const double acx = minus(a.x, c.x), acy = minus(a.y, c.y);
  const double denominator = dcx * bay - dcy * bax;
  // Parallel segments end here, also when they overlap, and so does a segment of length zero.
  if (std::fabs(denominator) < 0.001) return std::nullopt;
  const double t = dcy * acx - dcx * acy;
  const double u = bay * acx - bax * acy;
  // t and u are the positions along a-b and c-d, still multiplied by the denominator, so they must
  // lie between 0 and it, whatever its sign. For (0,0)-(10,0) and (4,-5)-(4,5) the denominator is
  // -100, t is -40 and u is -50; the crossing lies 0.4 along a-b, at (4,0).
  const double low = denominator > 0 ? -0.001 : denominator - 0.001;
  const double high = denominator > 0 ? denominator + 0.001 : 0.001;
  if (t < low || t > high || u < low || u > high) return std::nullopt;
  return GPoint{roundHalfUp(a.x + bax * t / denominator), roundHalfUp(a.y + bay * t / denominator)};
}

std::optional<GPoint> NearestRectCrossing(GPoint a, GPoint b, const GRectangle& r) {
  const auto c = cornersOf(r);
  const std::array<std::pair<GPoint, GPoint>, 4> edges{{{c[0], c[1]}, {c[1], c[2]}, {c[3], c[2]}, {c[0], c[3]}}};
  std::optional<GPoint> best;
  for (const auto& [from, to] : edges) {
    const auto crossing = SegmentIntersection(a, b, from, to);
    // A tie keeps the earlier edge, as when the line runs through a corner that two edges share.
    if (crossing && (!best || squaredDistance(a, *crossing) < squaredDistance(a, *best))) best = crossing;
  }
  return best;
}

std::optional<GPoint> PerpendicularCorner(GPoint a, GPoint b, GPoint c, GPoint d) {
  if (isHorizontal(a, b) && isVertical(c, d)) return GPoint{c.x, a.y};
  if (isVertical(a, b) && isHorizontal(c, d)) return GPoint{a.x, c.y};
  return std::nullopt;
}

std::optional<GPoint> CrossingCorner(GPoint a, GPoint b, GPoint c, GPoint d) {
  if (!boxesOverlap(a, b, c, d, false)) return std::nullopt;
  return PerpendicularCorner(a, b, c, d);
}

// The strict test wants each segment to pass through the other, so one that merely touches the
// other with its end gives nothing, while CrossingCorner accepts it.
std::optional<GPoint> StrictCrossingCorner(GPoint a, GPoint b, GPoint c, GPoint d) {
  if (!boxesOverlap(a, b, c, d, true)) return std::nullopt;
  return PerpendicularCorner(a, b, c, d);
}

// Touching an edge already blocks. A segment that reaches no edge from inside a rectangle, or that
// is not axis-parallel, has no crossing here and counts as free.
bool SegmentIsFree(GPoint a, GPoint b, const RectList& rects) {
  return std::none_of(rects.begin(), rects.end(), [a, b](const GRectangle& r) { return CrossRectEdges(a, b, r).has_value(); });
}

int32_t WalkAroundRect(int32_t walkDirection, const GRectangle& r, GPoint start, GPoint end, PointList* passed) {
  const auto corners = cornersOf(r);
  // Adding 4 keeps the index from going negative: from corner 0, direction -1 leads to 3.
  auto next = [walkDirection](int32_t at) { return (at + walkDirection + 4) % 4; };
  int32_t at = 0;
  while (at < 4 && !sharesCoordinate(corners[static_cast<size_t>(at)], start)) ++at;
  if (at == 4) at = 0;
  // A start on an edge matches both corners of that edge, and the walk must begin with the one
  // ahead. On a square from (0,0) to (10,10), the start (10,4) first matches corner 1; clockwise
  // moves on to corner 2, anticlockwise stays. To the end (4,10) the lengths are 12 and 28.
  if (sharesCoordinate(corners[static_cast<size_t>(next(at))], start)) at = next(at);
  // Summed in 64 bits; a walk longer than 32 bits can count is the longest there is.
  int64_t length = manhattan(start, corners[static_cast<size_t>(at)]);
  const auto counted = [](int64_t walked) { return int32_t(std::min<int64_t>(walked, INT32_MAX)); };
  // At most once around: a point that shares no coordinate with any corner ends the walk there.
  for (int32_t step = 0;; ++step) {
    const GPoint corner = corners[static_cast<size_t>(at)];
    if (passed != nullptr) passed->push_back(corner);
    if (sharesCoordinate(corner, end) || step == 3) return counted(length + manhattan(corner, end));
    at = next(at);
    length += manhattan(corner, corners[static_cast<size_t>(at)]);
  }
}
