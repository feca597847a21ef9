#pragma once
// The router finds each route alone: of two routes that cost the same, one corner or the other,
// it takes either, and a route may leave its box on a side that makes it cross the routes beside
// it. This gives such routes the plain shape that crosses fewest others.

#include <cstdint>

class GDiagram;

// Gives each route between two top-level nodes, in turn, the shape of at most two bends (out of
// other sides of its boxes, along other lines) that crosses fewest other routes, where that is
// fewer than it crosses now and the shape runs clear of every other box; the diagram's lengths
// are those of the routing structure. Then, in diagrams of not too many routes, each route that
// still crosses others takes the detour through the gaps near its boxes that crosses fewest, where
// that is fewer, unless the routes are drafts to be routed again. Layered drawings and diagrams with
// swimlanes are left alone.
void ReshapeCrossedRoutes(GDiagram& d, int64_t routingWork);
