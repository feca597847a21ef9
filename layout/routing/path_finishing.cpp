// Finishing the paths after a batch of edits.
#include "darvik/diagram.h"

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

void GDiagram::FinishPath_i() {
  const bool manual = IsManual();
  traserect* structure = manual ? nullptr : InitRouteStruct();
  try {
    for (int32_t i = 0; i < nodes->Count(); ++i) NodeReroute(static_cast<GBaseNode*>(nodes->Get(i)));
    for (int32_t i = 0; i < supports->Count(); ++i) NodeReroute(static_cast<GBaseNode*>(supports->Get(i)));
    for (int32_t i = 0; i < pathList->Count(); ++i) FinishOnePath(static_cast<GPath*>(pathList->Get(i)), structure, i);
    if (manual) {
      for (int32_t i = 0; i < supports->Count(); ++i) AdjustSupport(i);
    } else {
      OptimizePaths();
    }
  } catch (...) {
    // The diagram must not stay in the doubled units of an unfinished routing.
    if (!manual) DoneRouteStruct(structure);
    throw;
  }
  if (!manual) DoneRouteStruct(structure);
  AdjustPathLabels();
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
