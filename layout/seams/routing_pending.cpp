// Stand-ins for the orthogonal router and the path-label placement until they join the library.
// Without a routing structure a rectilinear path that lost its points stays without points.
// Replacing this file replaces them all.
#include "darvik/diagram.h"

traserect* GDiagram::InitRouteStruct() { return nullptr; }

bool GDiagram::RoutePath(traserect*, int32_t) { return false; }

void GDiagram::OptimizePaths() {}

void GDiagram::DoneRouteStruct(traserect*) { BoundingRect(true); }

void GDiagram::Reroute() {}

void GDiagram::AdjustPathLabels() {}
