// Finishing the paths after a batch of edits.
#include <utility>

#include "darvik/diagram.h"
#include "routing/route_search.h"
#include "routing/route_structure.h"
#include "routing/routing_rollback.h"

void GDiagram::FinishOnePath(GPath* path, traserect* structure, int32_t pathIndex) {
  switch (path->shape) {
    case pathtype::rectilinear:
      if (path->invalid) path->NormalizePoint();
      if (path->points.size() >= 2) return;
      if (!IsManual()) {
        RoutePath(structure, pathIndex);
      } else if (path->IsLoop()) {
        path->RouteLoop(delta);
      } else {
        // Without a routing structure a path that lost its points is drawn straight and fitted.
        path->makeStraight();
        path->NormalizePoint();
      }
      return;
    case pathtype::polyline:
    case pathtype::spline:
      if (path->points.size() < 2) {
        path->makeStraight();
        path->RoutePolyline();
      } else if (path->invalid) {
        path->RoutePolyline();
      }
      return;
    default:
      return;
  }
}

namespace {

// A rectilinear path without a route, or one to fit again, may be routed: only then is the
// routing structure over the whole diagram needed.
bool MayBeRouted(const GPath& path) {
  return path.shape == pathtype::rectilinear && (path.points.size() < 2 || path.invalid);
}

}  // namespace

void GDiagram::FinishPath_i() {
  const bool manual = IsManual();
  const RoutingRollback rollback(*this);
  traserect* structure = nullptr;
  try {
    if (!manual) InitRouteStructSpec_s();
    for (int32_t i = 0; i < nodes->Count(); ++i) NodeReroute(static_cast<GBaseNode*>(nodes->Get(i)));
    for (int32_t i = 0; i < supports->Count(); ++i) NodeReroute(static_cast<GBaseNode*>(supports->Get(i)));
    for (int32_t i = 0; i < pathList->Count(); ++i) {
      auto* path = static_cast<GPath*>(pathList->Get(i));
      // Rerouting moves no node, so the structure built now is the one it would have met first.
      if (!manual && !structure && MayBeRouted(*path)) structure = BuildRouteStruct(*this);
      FinishOnePath(path, structure, i);
    }
    if (manual) {
      for (int32_t i = 0; i < supports->Count(); ++i) AdjustSupport(i);
    } else {
      OptimizePaths();
      DoneRouteStruct(std::exchange(structure, nullptr));
    }
    AdjustPathLabels();
  } catch (...) {
    // A failed finish leaves the diagram as it found it, in single units and unnormalised.
    delete structure;
    rollback.Restore();
    throw;
  }
}

void GDiagram::AdjustAssociatedSupports() {
  for (int32_t i = 0; i < supports->Count(); ++i) {
    auto* support = static_cast<GSupport*>(supports->Get(i));
    if (support->associatedPath == nullptr) continue;
    const GPoint at = support->associatedPath->getClosestPoint(support->rect.x, support->rect.y);
    support->rect.x = at.x;
    support->rect.y = at.y;
    if (support->paths.empty()) continue;
    GPath* first = support->paths.front();
    if (first->points.empty()) continue;
    (first->startNode == support ? first->points.front() : first->points.back()) = at;
  }
}
