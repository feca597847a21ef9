/*
 * Shortens the edges of a placed tree of circles. Removing an edge splits the nodes into two
 * sides; the sides are tested against each other, and one then slides toward the other as a rigid
 * whole. Centres change in place, so each later edge starts from the slides before it.
 */
#include <algorithm>
#include <utility>

#include "circles/block_tree_placement.h"

namespace {

struct Side {
  std::vector<int> nodes;
  std::vector<int> parent;  // on this side; -1 for the end node
};

// The tree's neighbour lists, read once: every edge walks both its sides.
class TreeWalk {
 public:
  explicit TreeWalk(AGraph* tree) : neighbours_(AVertexNumb(tree)), seen_(neighbours_.size(), 0) {
    for (size_t t = 0; t < neighbours_.size(); ++t) neighbours_[t] = Neighbours(tree, static_cast<int>(t));
  }

  // The nodes reached from `start` without crossing the edge to `other`, breadth-first.
  Side SideOf(int start, int other) {
    Side side;
    side.nodes = {start};
    side.parent = {-1};
    seen_[start] = seen_[other] = 1;
    for (size_t i = 0; i < side.nodes.size(); ++i) {
      for (int w : neighbours_[side.nodes[i]]) {
        if (seen_[w]) continue;
        seen_[w] = 1;
        side.nodes.push_back(w);
        side.parent.push_back(side.nodes[i]);
      }
    }
    // Clearing just the marks set here leaves the shared array all 0 for the next walk, without a
    // pass over the whole tree.
    for (int t : side.nodes) seen_[t] = 0;
    seen_[other] = 0;
    return side;
  }

  const std::vector<int>& NeighboursOf(int t) const { return neighbours_[t]; }

 private:
  std::vector<std::vector<int>> neighbours_;
  std::vector<char> seen_;
};

void slideAlongEdge(TreeWalk& walk, const std::vector<double>& r, std::vector<Vec>& c, int u, int v) {
  const Side sideU = walk.SideOf(u, v);
  const Side sideV = walk.SideOf(v, u);
  const Vec dir = c[v] - c[u];
  const double gap = length(dir) - r[u] - r[v];
  // Shorter slides are dropped: with radii 10 and 30 and centres 140 apart, the gap is 100 and a
  // slide must exceed 10 + 10 = 20.
  const double threshold = 0.1 * gap + std::min(r[u], r[v]);
  const Vec back = -1.0 * dir;
  double s = gap;
  for (size_t i = 0; i < sideU.nodes.size() && s > threshold; ++i) {
    const int a = sideU.nodes[i];
    const int pa = sideU.parent[i];
    for (size_t j = 0; j < sideV.nodes.size() && s > threshold; ++j) {
      const int b = sideV.nodes[j];
      const int pb = sideV.parent[j];
      s = std::min(s, CircleHitDistance(c[a], dir, c[b], r[a] + r[b]));
      // Only the motion between the sides matters, so a moves forward against V's edges here, and
      // b moves back against U's edges below.
      if (pb >= 0) s = std::min(s, BandHitDistance(c[a], dir, c[b], r[b] + r[a], c[pb], r[pb] + r[a]));
      if (pa >= 0) s = std::min(s, BandHitDistance(c[b], back, c[a], r[a] + r[b], c[pa], r[pa] + r[b]));
    }
  }
  // Coincident centres also end here, before the division by a zero length.
  if (s <= threshold) return;
  const Vec shift = (s / length(dir)) * back;
  for (int b : sideV.nodes) c[b] = c[b] + shift;
}

}  // namespace

void CompactAlongEdges(AGraph* tree, const std::vector<double>& radius, std::vector<Vec>& centre) {
  TreeWalk walk(tree);
  std::vector<std::pair<int, int>> edges;
  for (int t = AVertexNumb(tree) - 1; t >= 0; --t) {
    for (int w : walk.NeighboursOf(t)) {
      if (t < w) edges.emplace_back(t, w);
    }
  }
  // Reading the list backwards takes edges by rising lower end; the higher-numbered end's side
  // moves.
  for (auto it = edges.rbegin(); it != edges.rend(); ++it) slideAlongEdge(walk, radius, centre, it->first, it->second);
}
