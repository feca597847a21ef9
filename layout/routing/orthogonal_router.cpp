// Routing rectilinear paths around the node rectangles with a search over the routing grid,
// and the diagram-wide re-routing.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "darvik/diagram.h"
#include "model/lists.h"
#include "darvik/error.h"
#include "geometry/segments.h"
#include "routing/route_reshaping.h"
#include "routing/route_search.h"
#include "routing/route_structure.h"
#include "routing/row_gap_routes.h"
#include "routing/routing_rollback.h"
#include "search/z_order.h"

namespace {

// Where a connector's centre lies on its object: a side code and a position along it.
struct SidePosition {
  int32_t side;
  int32_t position;
};

SidePosition connectorPlace(const GConnector* c, const GRectangle& r) {
  int32_t x = 0;
  int32_t y = 0;
  c->getCenter(x, y);
  const bool withinX = r.Left() <= x && x <= r.Right();
  const bool withinY = r.Top() <= y && y <= r.Bottom();
  if (withinX && (y == r.Top() || y == r.Bottom())) {
    return {y == r.Top() ? kTop : kBottom, x == r.Right() ? x - 1 : x};
  }
  if (withinY && (x == r.Left() || x == r.Right())) return {x == r.Left() ? kLeft : kRight, y};
  throw GLayoutError("nav uz malas");
}

GNode* lowestCommonFather(const GBaseNode* a, const GBaseNode* b) {
  for (GNode* f = a->father; f != nullptr; f = f->father) {
    if (b->HasAncestor(f)) return f;
  }
  return nullptr;
}

uint8_t fixedSupportMask(const GBaseNode* support, const GBaseNode* other, uint8_t withOther) {
  if (static_cast<const GSupport*>(support)->orientation == orientations::vertical) return kMaskTop | kMaskBottom;
  const bool alongOther = support->PathCount() <= 2 && other->rect.Left() <= support->rect.x &&
                          support->rect.x <= other->rect.Right();
  return alongOther ? withOther : kMaskLeft | kMaskRight;
}

bool hasFixedOrientation(const GBaseNode* object) {
  return object->kind == ObjectKind::support &&
         static_cast<const GSupport*>(object)->orientation != orientations::any;
}

int32_t bendPenalty(const GRectangle& a, const GRectangle& b) {
  const int64_t d = std::llabs(int64_t{a.x} - b.x) + std::llabs(int64_t{a.y} - b.y);
  if (d < 800) return 200;
  return static_cast<int32_t>(std::min<int64_t>(d / 4, 10000));
}

}  // namespace

namespace {

// Between two nodes in different rows a route runs from row to row: out of the facing sides,
// unless the nodes' own side choices leave no such side.
void keepToRows(const GBaseNode* begin, const GBaseNode* end, uint8_t& beginMask, uint8_t& endMask) {
  if (begin->kind != ObjectKind::node || end->kind != ObjectKind::node) return;
  uint8_t beginSide = 0, endSide = 0;
  if (begin->rect.Bottom() <= end->rect.y) {
    beginSide = kMaskBottom;
    endSide = kMaskTop;
  } else if (end->rect.Bottom() <= begin->rect.y) {
    beginSide = kMaskTop;
    endSide = kMaskBottom;
  }
  if ((beginMask & beginSide) == 0 || (endMask & endSide) == 0) return;
  beginMask = beginSide;
  endMask = endSide;
}

// The paths in the order their searches run: by the centre of the end object, where a search
// starts, along a Z-order curve. A search joins again what it cut and leaves the grid as it found
// it, so the routes do not depend on the order; on a large drawing, a search that starts near the
// last one finds much of the grid it walks still in the cache.
std::vector<int32_t> searchOrder(TmyCollection* paths) {
  std::vector<std::pair<int64_t, int64_t>> starts;
  starts.reserve(static_cast<size_t>(paths->Count()));
  for (int32_t i = 0; i < paths->Count(); ++i) {
    const GBaseNode* end = itemAt<GPath>(paths, i)->endNode;
    const GRectangle r = end != nullptr ? end->rect : GRectangle{};
    starts.emplace_back(int64_t{r.x} + r.l / 2, int64_t{r.y} + r.h / 2);
  }
  return AlongZOrderCurve(starts);
}

}  // namespace

int32_t GDiagram::ObjectNumber(const GBaseNode* object) const {
  return object->kind == ObjectKind::node ? object->index : nodes->Count() + object->index;
}

void GDiagram::MarkPassable(traserect* structure, const GBaseNode* begin, const GBaseNode* end, uint8_t mark,
                            uint8_t beginMarked) {
  const auto sidesOf = [&](const GBaseNode* object) {
    return object == begin ? static_cast<uint8_t>(kMaskAll & ~beginMarked) : kMaskAll;
  };
  const GNode* common = lowestCommonFather(begin, end);
  for (const GBaseNode* from : {begin, end}) {
    for (GNode* a = from->father; a != nullptr && a != common; a = a->father) {
      structure->MarkSides(ObjectNumber(a), mark, sidesOf(a));
    }
  }
  if (!structure->AnySwimlane()) return;
  std::deque<const GBaseNode*> queue;
  if (common != nullptr) {
    queue.insert(queue.end(), common->sons.begin(), common->sons.end());
  } else {
    for (int32_t i = 0; i < nodes->Count(); ++i) {
      if (itemAt<GNode>(nodes, i)->father == nullptr) queue.push_back(itemAt<GNode>(nodes, i));
    }
  }
  while (!queue.empty()) {
    const GBaseNode* visited = queue.front();
    queue.pop_front();
    if (visited->kind != ObjectKind::node) continue;
    const auto* node = static_cast<const GNode*>(visited);
    if (node->swimlane != 0) structure->MarkSides(ObjectNumber(node), mark, sidesOf(node));
    queue.insert(queue.end(), node->sons.begin(), node->sons.end());
  }
}

bool GDiagram::RoutePath(traserect* structure, int32_t pathIndex) {
  GPath* path = itemAt<GPath>(pathList, pathIndex);
  GBaseNode* begin = path->startNode;
  GBaseNode* end = path->endNode;
  path->DelPoint();
  if (begin == end && path->beginConnector == path->endConnector) {
    path->RouteLoop(IsManual() ? delta : 1);
    return true;
  }
  const int32_t beginIndex = ObjectNumber(begin);
  const int32_t endIndex = ObjectNumber(end);
  uint8_t endMask = end->inPathDir;
  uint8_t beginMask = begin->outPathDir;
  if (hasFixedOrientation(end)) {
    endMask = fixedSupportMask(end, begin, kMaskLeft | kMaskRight | kMaskTop);
    beginMask = kMaskBottom;
  }
  if (hasFixedOrientation(begin)) beginMask = fixedSupportMask(begin, end, kMaskLeft | kMaskRight | kMaskBottom);
  if (layeredRoutes) keepToRows(begin, end, beginMask, endMask);
  // The goal's sides are marked as the goal and walled again when the search ends: opening them
  // first and walling them twice would change nothing but cost a walk over all their pieces each,
  // many on a box that holds the ends of many lines, when the goal holds the other end.
  const bool wholeSidesGoal = path->beginConnector == nullptr;
  MarkPassable(structure, begin, end, kOpenWall, wholeSidesGoal ? beginMask : 0);
  structure->SetBendPenalty(bendPenalty(begin->rect, end->rect));

  if (path->beginConnector != nullptr) {
    const SidePosition at = connectorPlace(path->beginConnector, begin->rect);
    structure->SetGoalPoint(beginIndex, at.side, at.position, begin->rect);
  } else {
    structure->SetGoalSides(begin->rect, beginIndex, beginMask);
  }
  if (path->endConnector != nullptr) {
    const SidePosition at = connectorPlace(path->endConnector, end->rect);
    structure->StartFromPoint(endIndex, at.side, at.position);
  } else {
    structure->StartFromSides(endIndex, endMask);
  }
  std::vector<GPoint> route = structure->FindRoute();
  structure->EndSearch();
  MarkPassable(structure, begin, end, kWall, wholeSidesGoal ? kMaskAll : 0);
  if (route.empty()) throw GLayoutError("nevar notraset");
  path->points = std::move(route);
  return true;
}

void GDiagram::Reroute() {
  ++keepPlacement;
  const RoutingRollback rollback(*this);
  traserect* structure = nullptr;
  try {
    for (int32_t i = 0; i < pathList->Count(); ++i) {
      GPath* path = itemAt<GPath>(pathList, i);
      for (GLabel* label : path->labels) label->x = label->y = 30000;
      path->DelPoint();
    }
    InitRouteStructSpec_s();
    // The routing grid is built for the first line a search routes, as the finishing does: a
    // diagram whose lines all go through row gaps, or one without lines, needs none. The bounds
    // it would have set are set all the same.
    BoundingRect(false);
    std::optional<RowGapRoutes> gapRoutes;
    if (layeredRoutes && !rowGaps.empty()) gapRoutes.emplace(*this);
    const bool throughGaps = gapRoutes && gapRoutes->Usable();
    for (const int32_t i : searchOrder(pathList)) {
      GPath* path = itemAt<GPath>(pathList, i);
      if (path->shape != pathtype::rectilinear || (throughGaps && gapRoutes->Route(*path))) continue;
      if (structure == nullptr) structure = BuildRouteStruct(*this);
      RoutePath(structure, i);
    }
    for (int32_t i = 0; i < nodes->Count(); ++i) NodeReroute(itemAt<GBaseNode>(nodes, i));
    for (int32_t i = 0; i < supports->Count(); ++i) NodeReroute(itemAt<GBaseNode>(supports, i));
    OptimizePaths();
    ReshapeCrossedRoutes(*this, structure != nullptr ? structure->EntriesTaken() : 0);
    DoneRouteStruct(std::exchange(structure, nullptr));
  } catch (...) {
    delete structure;
    rollback.Restore();
    --keepPlacement;
    throw;
  }
  --keepPlacement;
}

namespace {

struct EndSegment {
  GPoint* near;  // the point on the node
  GPoint* far;
  GPoint* next;  // the far end of the following segment
};

EndSegment endSegmentAt(GPath* path, const GBaseNode* node) {
  std::vector<GPoint>& p = path->points;
  const size_t n = p.size();
  if (path->startNode == node) return {&p[0], &p[1], n > 2 ? &p[2] : nullptr};
  return {&p[n - 1], &p[n - 2], n > 2 ? &p[n - 3] : nullptr};
}

// The box two points span, for the test of two segments' boxes that a strict crossing passes.
struct SpanBox {
  int32_t xLow, xHigh, yLow, yHigh;
};

SpanBox spanOf(GPoint a, GPoint b) {
  return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

bool strictlyOverlap(const SpanBox& a, const SpanBox& b) {
  return a.xLow < b.xHigh && b.xLow < a.xHigh && a.yLow < b.yHigh && b.yLow < a.yHigh;
}

}  // namespace

// A node with hundreds of lines compares every pair of them: their end segments' boxes, and the
// box of the segment beyond a line's end segment, are kept in step with the moves, so that a pair
// whose boxes do not overlap is passed over at once.
void GDiagram::OptimizePaths() {
  std::vector<SpanBox> ends;
  std::vector<bool> routedEnd;
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    GNode* node = itemAt<GNode>(nodes, i);
    auto routed = [this](const GPath* path) {
      return path->shape == pathtype::rectilinear && path->diagram == this && path->points.size() >= 2;
    };
    const std::vector<GPath*>& paths = node->paths;
    ends.assign(paths.size(), {});
    routedEnd.assign(paths.size(), false);
    for (size_t k = 0; k < paths.size(); ++k) {
      routedEnd[k] = routed(paths[k]);
      if (!routedEnd[k]) continue;
      const EndSegment end = endSegmentAt(paths[k], node);
      ends[k] = spanOf(*end.near, *end.far);
    }
    for (GPath* p : paths) {
      if (!routed(p) || p->points.size() <= 2) continue;
      const EndSegment mine = endSegmentAt(p, node);
      SpanBox beyond = spanOf(*mine.far, *mine.next);
      for (size_t k = 0; k < paths.size(); ++k) {
        GPath* q = paths[k];
        if (!strictlyOverlap(beyond, ends[k]) || q == p || !routedEnd[k]) continue;
        const EndSegment other = endSegmentAt(q, node);
        const auto corner = StrictCrossingCorner(*mine.far, *mine.next, *other.near, *other.far);
        if (!corner) continue;
        if (mine.near->x == mine.far->x) {
          mine.near->x = mine.far->x = corner->x;
        } else {
          mine.near->y = mine.far->y = corner->y;
        }
        beyond = spanOf(*mine.far, *mine.next);
        for (size_t m = 0; m < paths.size(); ++m) {
          if (paths[m] == p) ends[m] = spanOf(*mine.near, *mine.far);
        }
      }
    }
  }
}
