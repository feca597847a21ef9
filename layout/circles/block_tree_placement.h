#pragma once
// Placing the nodes of a block tree as circles that radiate from the tree's centre.
#include <vector>

#include "circles/circle_geometry.h"
#include "graphs/graph_library.h"

constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;

// How far a subtree reaches behind, ahead of, left and right of its root's centre, along the
// root's angle.
struct Extents {
  double back = 0;
  double front = 0;
  double left = 0;
  double right = 0;
};

// A neighbour of a child around their common father, as the clearance of the child sees it.
struct RimNeighbour {
  double angle = 0;
  Extents extents;
  double radius = 0;
  double distance = 0;
  bool placed = false;
};

// Clearance the child (angle, extents) needs from the father's centre toward its right (side 1,
// right neighbour) or its left (side -1, left neighbour). Writes the graph library's error text
// when a tangent does not exist.
double RimClearance(double fatherRadius, double angle, const Extents& extents, const RimNeighbour& nb, int side);
inline double RightCalc(double fatherRadius, double angle, const Extents& extents, const RimNeighbour& nb) {
  return RimClearance(fatherRadius, angle, extents, nb, 1);
}
inline double LeftCalc(double fatherRadius, double angle, const Extents& extents, const RimNeighbour& nb) {
  return RimClearance(fatherRadius, angle, extents, nb, -1);
}

// A vertex of the graph on a block node's circle, with its half diagonal and its search order.
struct RingVertex {
  int vertex = 0;
  double size = 0;
  int rank = 0;
};

// What goes round each block node: its own vertices, and the vertex nodes next to it.
struct TreeRings {
  std::vector<int> rank;                         // per node: a vertex node's search order, -1 for a block node
  std::vector<double> size;                      // per node: a vertex node's half diagonal
  std::vector<int> vertex;                       // per node: a vertex node's vertex
  std::vector<std::vector<RingVertex>> members;  // per node: a block node's own vertices
  std::vector<std::vector<std::pair<int, int>>> edges;  // per node: a block node's edges, as vertices
};

// Where an own vertex of a block node sits: at an angle round the block's centre, and a depth
// inside the block's circle.
struct RimSpot {
  double angle = 0;
  double depth = 0;
};

// A large ring holding its items side by side would grow with the square of their number: its
// items go round in a band of this many tracks instead, one after the other across the band, so
// that the ring's area grows with their number. A block of `members` own vertices and `edges`
// edges takes more tracks the more chords it has.
int RingTracks(int items, int members, int edges);

// The depth between neighbouring tracks of a block whose largest item has this size: boxes on
// neighbouring tracks never touch, whatever their angle.
inline double TrackSpacing(double largest) { return 2 * largest; }

// Centres of the tree's nodes, the tree's centre at (0, 0); empty while an error is pending.
// A block's circle grows where the subtrees round it need room (`radius` is updated). Writes
// where each own vertex of a block node sits (`memberSpot`, by vertex).
std::vector<Vec> PlaceBlockTree(AGraph* tree, std::vector<double>& radius, const TreeRings& rings,
                                std::vector<RimSpot>& memberSpot);

// Slides the two sides of every tree edge together as far as their circles and edge bands allow.
void CompactAlongEdges(AGraph* tree, const std::vector<double>& radius, std::vector<Vec>& centre);

// Neighbours of a node, newest first.
std::vector<int> Neighbours(AGraph* g, int v);
