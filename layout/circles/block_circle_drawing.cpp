/*
 * Turns a graph into circle positions in stages: the input edges become a graph, its block tree is
 * built, each tree node gets a radius from the sizes of its members, the tree is placed, and each
 * vertex is put on the circle of its node. The graph library reports failures through a pending
 * error, so the stages check it before going on. Coordinates are written back only at the end, and
 * overlap removal then runs on whatever positions stand.
 */
#include "circles/block_circle_drawing.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "circles/block_tree.h"
#include "circles/block_tree_placement.h"
#include "darvik/error.h"
#include "engines/overlap_removal.h"

namespace {

// Owns the input graph of one call.
struct InputGraph {
  explicit InputGraph(int n) : graph(EmptyAGraph(n)) {}
  InputGraph(const InputGraph&) = delete;
  InputGraph& operator=(const InputGraph&) = delete;
  ~InputGraph() {
    if (graph != nullptr) DelAGraph(graph);
  }
  AGraph* graph;
};

// FirstDArc restarts the walk over t's arcs that NextDArc continues, so the two calls belong
// together.
std::vector<int> membersOf(DGraph* members, int t) {
  std::vector<int> result;
  FirstDArc(t, members);
  int v = 0;
  while (NextDArc(t, members, &v)) result.push_back(v);
  return result;
}

// A ringRank of 0 or more marks a node that stands for a single graph vertex, whose size and
// number are kept directly. For other nodes, which are blocks, the members are listed with their
// search numbers.
TreeRings ringsOf(const BlockTree& bt, const std::vector<int>& size) {
  const int count = AVertexNumb(bt.tree);
  TreeRings rings{bt.ringRank, std::vector<double>(count, 0), std::vector<int>(count, -1),
                  std::vector<std::vector<RingVertex>>(count), bt.blockEdges};
  for (int t = 0; t < count; ++t) {
    for (int v : membersOf(bt.members, t)) {
      if (bt.ringRank[t] >= 0) {
        rings.size[t] = size[v];
        rings.vertex[t] = v;
      } else {
        rings.members[t].push_back({v, static_cast<double>(size[v]), bt.searchNumber[v]});
      }
    }
  }
  return rings;
}

// A circle holds its members side by side around its rim, a block's circle also the vertex
// nodes next to it (in a band of tracks when they are many); a node without members is a point.
std::vector<double> radiiOf(const BlockTree& bt, const TreeRings& rings) {
  const int count = AVertexNumb(bt.tree);
  std::vector<double> radius(count, 4);
  for (int t = 0; t < count; ++t) {
    if (DVertexDegree(t, bt.members) == 0) continue;
    double largest = rings.size[t];
    double sum = rings.size[t];
    for (const RingVertex& v : rings.members[t]) {
      largest = std::max(largest, v.size);
      sum += v.size;
    }
    if (bt.ringRank[t] >= 0) {
      // Such a node has one member and no list, so a vertex of size 20 gets the radius 25.
      radius[t] = std::max(largest, sum / kPi) + 5;
      continue;
    }
    FirstANeighbour(t, bt.tree);
    int w = 0;
    while (NextANeighbour(t, bt.tree, &w)) {
      largest = std::max(largest, rings.size[w]);
      sum += rings.size[w];
    }
    const int tracks = RingTracks(static_cast<int>(rings.members[t].size()) + AVertexDegree(t, bt.tree),
                                  static_cast<int>(rings.members[t].size()), static_cast<int>(rings.edges[t].size()));
    // The sum of sizes stands for the rim length needed, and the largest one is the lower bound.
    // With one track, ten vertices of size 20 give 200 / pi, about 63.7, plus 5; three of them
    // give only 19.1, so the largest wins and the radius is 25.
    radius[t] = std::max(largest, sum / (kPi * tracks) + (tracks - 1) * TrackSpacing(largest)) + 5;
  }
  return radius;
}

int drawOnCircles(int32_t n, const std::vector<std::pair<int, int>>& edges, const std::vector<int>& size,
                  int32_t* x, int32_t* y) {
  ClearGraphError();
  if (n < 2) return 2;
  InputGraph input(n);
  if (GraphErrorPending()) return 0;
  for (const auto& [a, b] : edges) {
    // Parallel edges are entered once, so a doubled edge does not keep a bridge from being
    // recognised.
    if (!IsAEdge(a, b, input.graph)) AddAEdge(a, b, input.graph);
  }
  BlockTree bt;
  BuildBlockTree(input.graph, bt);
  if (GraphErrorPending()) return 0;
  const TreeRings rings = ringsOf(bt, size);
  std::vector<double> radius = radiiOf(bt, rings);
  // Connected with exactly one node more than edges means a tree, which the placement relies on.
  if (AConnected(bt.tree) != 1 || AVertexNumb(bt.tree) != AEdgeNumb(bt.tree) + 1) {
    if (!GraphErrorPending()) GraphFail("Nav koks 3....");
    return 0;
  }
  std::vector<RimSpot> memberSpot(n);
  const std::vector<Vec> centre = PlaceBlockTree(bt.tree, radius, rings, memberSpot);
  if (GraphErrorPending()) return 0;
  // Working on copies leaves the caller's x and y untouched when an error shows up later; a vertex
  // that belongs to no node also keeps its old coordinates.
  std::vector<int32_t> newX(x, x + n);
  std::vector<int32_t> newY(y, y + n);
  for (int t = AVertexNumb(bt.tree) - 1; t >= 0; --t) {
    for (int v : membersOf(bt.members, t)) {
      const RimSpot spot = bt.ringRank[t] < 0 ? memberSpot[v] : RimSpot{};
      // The vertex sits 10 inside the rim, and further in by its depth: at angle 0 and depth 0 on
      // a circle of radius 68 it lies 58 to the right of the centre.
      newX[v] = static_cast<int32_t>(std::cos(spot.angle) * (radius[t] - 10 - spot.depth) + centre[t].x);
      newY[v] = static_cast<int32_t>(std::sin(spot.angle) * (radius[t] - 10 - spot.depth) + centre[t].y);
    }
  }
  if (GraphErrorPending()) return 0;
  std::copy(newX.begin(), newX.end(), x);
  std::copy(newY.begin(), newY.end(), y);
  return 1;
}

}  // namespace

int DrawBlockTree(int32_t n, const std::vector<std::pair<int, int>>& edges, const std::vector<int>& size,
                  int32_t* x, int32_t* y) {
  try {
    return drawOnCircles(n, edges, size, x, y);
  } catch (const std::bad_alloc&) {
    // An error already pending is kept, as it names the earlier cause.
    if (!GraphErrorPending()) GraphFail("GetMemory : trukst atminas - list");
    return 0;
  }
}

int BlockCircleDrawing(int32_t delta, int32_t n, int32_t m, int32_t* x, int32_t* y, int32_t* widths,
                       int32_t* heights, int32_t* begins, int32_t* ends) {
  std::vector<std::pair<int, int>> edges;
  for (int32_t e = 0; e < m; ++e) {
    if (begins[e] != ends[e]) edges.emplace_back(begins[e], ends[e]);
  }
  std::vector<int> size(std::max(n, 0));
  for (int32_t v = 0; v < n; ++v) {
    // The halving is done in integers, so a width of 25 counts as 12. A box of 60 by 80 gives 30
    // and 40, hence the size 50.
    const double halfWidth = widths[v] / 2;
    const double halfHeight = heights[v] / 2;
    size[v] = static_cast<int>(std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight));
  }
  const int result = DrawBlockTree(n, edges, size, x, y);
  try {
    // Runs whatever the drawing answered, including 0 and 2. If it throws, the result is 0 even
    // after a successful drawing.
    RemoveOverlaps(delta, n, x, widths, y, heights);
  } catch (const GLayoutError&) {
    return 0;
  }
  return result;
}
