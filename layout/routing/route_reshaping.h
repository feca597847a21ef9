#pragma once
// The router finds each route alone: of two routes that cost the same, one corner or the other,
// it takes either, and a route may leave its box on a side that makes it cross the routes beside
// it. This gives such routes the plain shape that crosses fewest others.

class GDiagram;

// Gives a route between two top-level nodes another shape of at most two bends (out of another
// side of its boxes) where that crosses fewer routes and runs clear of every other node; the
// diagram's lengths are those of the routing structure. Passes over the routes until none changes.
void ReshapeCrossedRoutes(GDiagram& d);
