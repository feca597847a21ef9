/*
 * Solves where lines, segments, rays and moving points meet. The line functions share one
 * parametric solver and differ only in the range of the parameter they accept. The travel
 * distances scale their direction to unit length first, so that the parameter is a distance, and
 * return kNever when nothing is hit.
 */
#include "circles/circle_geometry.h"

#include <algorithm>

namespace {

// Compared with the raw cross product, so the limit depends on the lengths of both directions as
// well as their angle.
constexpr double kParallel = 0.001;

// Parameter along p + t * d of the crossing with the line q + s * e; false when parallel.
bool crossingParameter(Vec p, Vec d, Vec q, Vec e, double& t) {
  const double c = cross(d, e);
  if (std::fabs(c) < kParallel) return false;
  // Crossing both sides with e removes s from p + t * d = q + s * e.
  t = cross(q - p, e) / c;
  return true;
}

}  // namespace

Crossing LineCross(Vec p, Vec d, Vec q, Vec e) {
  double t = 0;
  if (!crossingParameter(p, d, q, e, t)) return {};
  return {true, p + t * d};
}

SegmentCrossing SegmentCrossCode(Vec a, Vec b, Vec q, Vec e) {
  double t = 0;
  // With b - a as direction, t runs from 0 at a to 1 at b; both ends count as inside.
  if (!crossingParameter(a, b - a, q, e, t)) return {};
  if (t < 0) return {SegmentSide::beforeStart, {}};
  if (t > 1) return {SegmentSide::beyondEnd, {}};
  return {SegmentSide::inside, a + t * (b - a)};
}

Crossing SegmentCross(Vec a, Vec b, Vec q, Vec e) {
  const SegmentCrossing c = SegmentCrossCode(a, b, q, e);
  return {c.side == SegmentSide::inside, c.point};
}

Crossing RayCross(Vec start, Vec d, Vec q, Vec e) {
  double t = 0;
  if (!crossingParameter(start, d, q, e, t) || t < 0) return {};
  return {true, start + t * d};
}

Tangent OuterTangent(Vec c1, double r1, Vec c2, double r2, int side) {
  const Vec between = c2 - c1;
  const double distance = length(between);
  if (distance <= 0 || std::fabs(r1 - r2) > distance) return {};
  const Vec e = (1.0 / distance) * between;
  const double cosine = (r1 - r2) / distance;
  const double sine = std::sqrt(std::max(0.0, 1 - cosine * cosine));
  // Both radii to the tangent points share this normal: radii 3 and 1 at distance 4 give cosine
  // 0.5, so it leans 60 degrees from e.
  const Vec normal = cosine * e + (side * sine) * leftNormal(e);
  return {true, c1 + r1 * normal, c2 + r2 * normal};
}

double CircleHitDistance(Vec p, Vec d, Vec target, double radius) {
  const double size = length(d);
  if (size < 0.001 * radius || size <= 0) return kNever;
  const Vec unit = (1.0 / size) * d;
  const Vec toTarget = target - p;
  const double along = dot(toTarget, unit);
  const double across = cross(unit, toTarget);
  if (along < 0 || std::fabs(across) >= radius) return kNever;
  // Half the chord comes off: along 10, across 3 and radius 5 give 10 - 4 = 6. Negative when p is
  // already inside with the centre ahead.
  return along - std::sqrt(radius * radius - across * across);
}

double BandHitDistance(Vec p, Vec d, Vec c1, double r1, Vec c2, double r2) {
  const double size = length(d);
  if (size <= 0) return kNever;
  const Vec unit = (1.0 / size) * d;
  double nearest = kNever;
  for (int side : {1, -1}) {
    const Tangent edge = OuterTangent(c1, r1, c2, r2, side);
    if (!edge.found) continue;
    const Vec along = edge.onSecond - edge.onFirst;
    const double c = cross(unit, along);
    if (std::fabs(c) <= 0.01 * length(along)) continue;
    const double t = cross(edge.onFirst - p, along) / c;
    // s is a fraction of the tangent segment, t a distance from p.
    const double s = cross(edge.onFirst - p, unit) / c;
    if (t < 0 || s < 0 || s > 1) continue;
    nearest = std::min(nearest, t < 0.001 ? 0.0 : t);
  }
  return nearest;
}
