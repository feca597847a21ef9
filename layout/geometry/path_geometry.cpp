// Geometry of a path's route: cleaning, normalising, straightening and the shapes it can take.
#include <algorithm>
#include <cmath>

#include "darvik/diagram.h"
#include "darvik/error.h"
#include "geometry/point_lists.h"
#include "geometry/polyline_ends.h"
#include "model/rects.h"
#include "routing/polyline_router.h"

namespace {

// Takes a snapshot: the rectangles and obstacles are copies, so a frame must be built anew once
// objects have moved.
PathFrame frameOf(const GPath& path) {
  PathFrame frame;
  frame.start = path.StartRect();
  frame.loop = path.IsLoop();
  frame.end = frame.loop ? frame.start : path.EndRect();
  frame.differentEnds = path.startNode != path.endNode;
  frame.obstacles = path.GetNodeRect();
  return frame;
}

// Obstacles of a path: every object that sits beside its ends, not around or in them.
bool blocks(const GBaseNode* object, const GPath& path) {
  const GBaseNode* start = path.startNode;
  const GBaseNode* end = path.endNode;
  // A container around either end cannot be an obstacle, since the path has to run inside it.
  if (object == start || object == end || start->HasAncestor(object) || end->HasAncestor(object)) return false;
  if (object->father == nullptr) return true;
  // A nested object counts only if its father encloses one of the ends. The contents of any other
  // container are left out, as the container is judged in its own right.
  return start->HasAncestor(object->father) || end->HasAncestor(object->father);
}

}  // namespace

GRectangle GPath::StartRect() const {
  return beginConnector != nullptr ? beginConnector->BoundingRect() : startNode->rect;
}

GRectangle GPath::EndRect() const { return endConnector != nullptr ? endConnector->BoundingRect() : endNode->rect; }

// Stores the route without fitting it to the nodes and marks it invalid; NormalizePoint or
// RoutePolyline clears the mark. A null pointer or a count of zero or less empties the route.
void GPath::SetPoint(const GPoint* newPoints, int32_t n) {
  if (newPoints == nullptr || n <= 0) {
    points.clear();
  } else {
    points.assign(newPoints, newPoints + n);
  }
  if (shape == pathtype::rectilinear) {
    // Flattening the jog into a support would take the path's end off the support's point.
    FlattenJogs(points, diagram->minPathBend, endNode->kind == ObjectKind::support);
    RemoveCollinearPoints(points);
  }
  invalid = 1;
}

// Fits the stored route to its end rectangles, starting from a straight line between their centres
// if there are fewer than two points. The steps for rectilinear paths depend on their order:
// ExtendEndsToBorders slides an end only along a horizontal or vertical segment, so MakeOrthogonal
// has to run before the clipping.
void GPath::NormalizePoint() {
  if (points.size() < 2) makeStraight();
  const PathFrame frame = frameOf(*this);
  if (shape != pathtype::rectilinear) {
    FixPolylineEnds(points, frame);
    ClipPolylineToNodes(points, frame, diagram->delta);
    DropFlatBends(points, kCosineOfFiveDegrees);
  } else {
    MakeOrthogonal(points);
    ClipToNodes(points, frame);
    CutLoops(points);
    if (!diagram->IsManual()) {
      // Each detour starts from the points the previous one left, so the order of the obstacles
      // can affect the route. Manual diagrams skip this and keep their route through obstacles.
      for (const GRectangle& obstacle : frame.obstacles) DetourAroundRect(points, obstacle, frame);
      RemoveCollinearPoints(points);
      // A loop that has shrunk to two equal points has no visible line left, so it is drawn anew
      // with size 1.
      if (frame.loop && points.size() == 2 && points[0] == points[1]) points = LoopAround(frame.start, 1);
    }
  }
  invalid = 0;
}

void GPath::makeStraight() {
  const GRectangle start = StartRect();
  const GRectangle end = IsLoop() ? start : EndRect();
  points = {centreOf(start), centreOf(end)};
}

// Does nothing for rectilinear paths. In a manual diagram the route is only fitted to its ends and
// not led around obstacles.
void GPath::RoutePolyline() {
  if (shape != pathtype::polyline && shape != pathtype::spline) return;
  if (diagram->IsManual()) {
    NormalizePoint();
    return;
  }
  if (points.size() < 2) makeStraight();
  const PathFrame frame = frameOf(*this);
  points = RoutePolylinePoints(points, frame.obstacles, frame.start, frame.end, frame.loop, diagram->delta);
  invalid = 0;
}

// Tries shortcuts from each segment in turn, then refits the ends. Paths from a node to itself are
// left alone.
void GPath::StraightenWith(bool everyShortcut) {
  if (startNode == endNode) return;
  const PathFrame frame = frameOf(*this);
  // The size is read again each round because a shortcut removes points.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const auto segment = static_cast<int64_t>(i);
    if (everyShortcut) {
      ShortcutAll(points, segment, frame.obstacles);
    } else {
      ShortcutAround(points, segment, frame.obstacles);
    }
  }
  ClipToNodes(points, frame);
  RemoveCollinearPoints(points);
  TrimStartToNode(points, frame);
  TrimEndToNode(points, frame);
  // Trimming replaces the end points after the first clipping, so the ends are fitted to the
  // borders once more.
  ClipToNodes(points, frame);
}

void GPath::Straighten() { StraightenWith(false); }

void GPath::StraightenAll() { StraightenWith(true); }

// Uses the node's own rectangle even when the path starts at a connector.
void GPath::RouteLoop(int32_t s) { points = LoopAround(startNode->rect, s); }

namespace {

// The squared distance from a point of a segment to the nearest point with integer coordinates,
// at most.
constexpr double kOnSegment = 0.5;

}  // namespace

// Projects the point onto each segment and keeps the nearest candidate; on a tie the earlier
// segment wins. An empty route returns the point itself, a route of one point returns that point.
GPoint GPath::getClosestPoint(int32_t x, int32_t y) const {
  if (points.empty()) return {x, y};
  GPoint best = points.front();
  int64_t bestDistance = -1;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const GPoint a = points[i];
    const GPoint b = points[i + 1];
    const double sx = b.x - a.x;
    const double sy = b.y - a.y;
    const double lengthSquared = sx * sx + sy * sy;
    const double along = lengthSquared == 0 ? 0 : ((x - a.x) * sx + (y - a.y) * sy) / lengthSquared;
    // Clamping keeps the foot on the segment: for (0, 0) to (10, 0) and the point (13, 4), 1.3
    // becomes 1 and the foot is (10, 0). A segment without length uses its first point.
    const double t = std::clamp(along, 0.0, 1.0);
    const double nearestX = a.x + t * sx;
    const double nearestY = a.y + t * sy;
    // A point as near the segment as the rounding of one of its points can be is on it already:
    // it stays, so that an end put on the path keeps its place at every later finish.
    const double offX = nearestX - x;
    const double offY = nearestY - y;
    // Rounding moves each coordinate by at most 0.5, which gives 0.25 + 0.25 = 0.5 squared. For
    // the segment (0, 0) to (3, 1) the point (1, 0) has its foot at (0.9, 0.3), a squared distance
    // of 0.1, and stays.
    const GPoint candidate = offX * offX + offY * offY <= kOnSegment
                                 ? GPoint{x, y}
                                 : GPoint{static_cast<int32_t>(std::lround(nearestX)),
                                          static_cast<int32_t>(std::lround(nearestY))};
    const int64_t dx = candidate.x - x;
    const int64_t dy = candidate.y - y;
    const int64_t distance = dx * dx + dy * dy;
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

std::vector<GRectangle> GPath::GetNodeRect() const {
  std::vector<GRectangle> obstacles;
  for (TmyCollection* objects : {diagram->nodes, diagram->supports}) {
    for (int32_t i = 0; i < objects->Count(); ++i) {
      const auto* object = static_cast<const GBaseNode*>(objects->Get(i));
      // Swimlanes never block a path. The kind is checked first because only objects of kind node
      // may be cast to GNode.
      if (object->kind == ObjectKind::node && static_cast<const GNode*>(object)->swimlane) continue;
      if (blocks(object, *this)) obstacles.push_back(object->rect);
    }
  }
  return obstacles;
}

// Checks the rules of a finished rectilinear route and throws at the first one broken: segments
// are horizontal or vertical, neighbouring points differ, and no three points in a row share a
// coordinate. Other shapes pass unchecked.
void GPath::Test() const {
  if (shape != pathtype::rectilinear) return;
  auto anySegment = [this](auto test) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      if (test(points[i], points[i + 1])) return true;
    }
    return false;
  };
  auto anyTriple = [this](auto coordinate) {
    for (size_t i = 0; i + 2 < points.size(); ++i) {
      // For (0, 0), (0, 5), (0, 9) all three x values agree, so the middle point is no corner and
      // the route is rejected.
      if (coordinate(points[i]) == coordinate(points[i + 1]) && coordinate(points[i + 1]) == coordinate(points[i + 2])) {
        return true;
      }
    }
    return false;
  };
  if (anySegment([](GPoint a, GPoint b) { return a.x != b.x && a.y != b.y; })) throw GLayoutError("nav ortog");
  if (anySegment([](GPoint a, GPoint b) { return a == b; })) throw GLayoutError("sakrit punkti");
  if (anyTriple([](GPoint p) { return p.x; })) throw GLayoutError("turpinajums X");
  if (anyTriple([](GPoint p) { return p.y; })) throw GLayoutError("turpinajums Y");
}
