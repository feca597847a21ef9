#include <algorithm>

#include "circles/block_tree_placement.h"

namespace {

const char* failure(int side, bool tangentMissing) {
  if (side > 0) return tangentMissing ? "RightCalc : 1...." : "RightCalc : 2....";
  return tangentMissing ? "LeftCalc : 1...." : "LeftCalc : 2....";
}

struct ChildEdge {
  Vec point;
  Vec direction;
  double along(Vec p) const { return dot(p, direction); }
};

// The neighbour already has its distance: the child must clear its near side and the tangent.
double clearPlaced(const ChildEdge& edge, const RimNeighbour& nb, const Tangent& tangent, int side) {
  const Vec un = unitAt(nb.angle);
  const Vec nn = leftNormal(un);
  const Vec centre = nb.distance * un;
  const double nearSide = side > 0 ? nb.extents.left : nb.extents.right;
  const Vec back = centre - nb.extents.back * un + (side * nearSide) * nn;
  const Vec front = back + (nb.extents.back + nb.extents.front) * un;
  const SegmentCrossing hit = SegmentCrossCode(back, front, edge.point, edge.direction);
  double clearance = 0;
  switch (hit.side) {
    case SegmentSide::parallel:
      return 0;
    case SegmentSide::inside:
      clearance = std::max(edge.along(back), edge.along(hit.point));
      break;
    case SegmentSide::beyondEnd:
      clearance = std::max(edge.along(back), edge.along(front));
      break;
    case SegmentSide::beforeStart: {
      const Crossing c = SegmentCross(back, centre, edge.point, edge.direction);
      clearance = c.found ? edge.along(c.point) : 0;
      break;
    }
  }
  const Crossing c = SegmentCross(tangent.onFirst, tangent.onSecond, edge.point, edge.direction);
  if (c.found) clearance = std::max(clearance, edge.along(c.point));
  return clearance;
}

// The neighbour is not placed yet: the child clears the tangent and a ray beside the neighbour.
// The ray runs at the neighbour's own radius from its centre line: at the father's radius a
// large block would push each of its many narrow children out by its radius over their angle.
double clearUnplaced(const ChildEdge& edge, const RimNeighbour& nb, Tangent tangent, double fatherRadius, int side) {
  const Vec un = unitAt(nb.angle);
  const Vec beside = (side * nb.radius) * leftNormal(un);
  if (length(tangent.onSecond - tangent.onFirst) < std::min(fatherRadius, nb.radius)) {
    GraphFail(failure(side, false));
    return 0;
  }
  Vec start = beside;
  if (fatherRadius < nb.radius) {
    const Crossing meet = LineCross(tangent.onFirst, tangent.onSecond - tangent.onFirst, beside, un);
    if (meet.found) {
      const Crossing c = SegmentCross(tangent.onFirst, meet.point, edge.point, edge.direction);
      if (c.found) return edge.along(c.point);
      start = meet.point;
    }
  }
  const Crossing c = RayCross(start, un, edge.point, edge.direction);
  return c.found ? edge.along(c.point) : 0;
}

}  // namespace

double RimClearance(double fatherRadius, double angle, const Extents& extents, const RimNeighbour& nb, int side) {
  const Vec u = unitAt(angle);
  const double reach = side > 0 ? extents.right : extents.left;
  const ChildEdge edge{(-side * reach) * leftNormal(u), u};
  const Vec centre = nb.distance * unitAt(nb.angle);
  const Tangent tangent = OuterTangent(Vec{}, fatherRadius, centre, nb.radius, side);
  if (!tangent.found) {
    GraphFail(failure(side, true));
    return 0;
  }
  if (nb.placed) return clearPlaced(edge, nb, tangent, side);
  return clearUnplaced(edge, nb, tangent, fatherRadius, side);
}
