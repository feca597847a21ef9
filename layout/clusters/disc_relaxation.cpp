#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "clusters/cluster_layout.h"
#include "clusters/vertex_grid.h"

namespace {

constexpr int kSteps = 100;
// The first step goes at most this share of the drawing's radius; later ones go less and less.
constexpr double kFirstStride = 0.5;
// The relaxations tried, each from the same start: the length a line settles at, in touching
// distances of the largest vertices, and how many such lengths apart vertices still push each
// other.
struct Shape {
  double length;
  double reach;
};
constexpr Shape kShapes[] = {{2.0, 3}, {2.0, 5}, {2.0, 8}, {2.5, 3}, {2.5, 5}, {1.5, 5}};
// A vertex left on another looks for a free place on rings this far apart (in its radius),
// in this many directions, out to this many rings.
constexpr double kRingStep = 0.5;
constexpr int kRingDirections = 24;
constexpr int kRings = 40;

using Place = GridPoint;

}  // namespace

// Lines pull their ends together and nearby vertices push each other apart, the way a spring
// drawing untangles, while each vertex stays inside its cluster's disc. Vertices pass through
// each other while they settle, which lets a tangle undo itself; each then takes the nearest free
// place inside its disc.
class clusterLayout::DiscRelaxation {
 public:
  DiscRelaxation(clusterLayout& layout, const int* first, const int* second, Shape shape)
      : layout_(layout),
        length_(2 * layout.largestVertexRadius() * shape.length),
        reach_(length_ * shape.reach),
        grid_(reach_) {
    const int n = layout.n_;
    place_.resize(n);
    neighbours_.resize(n);
    for (int v = 0; v < n; ++v) {
      place_[v] = {layout.absoluteX(v), layout.absoluteY(v)};
      start_.push_back(place_[v]);
    }
    for (int e = 0; e < layout.m_; ++e) {
      if (first[e] == second[e]) continue;
      neighbours_[first[e]].push_back(second[e]);
      neighbours_[second[e]].push_back(first[e]);
    }
  }

  void run() {
    for (int v = 0; v < layout_.n_; ++v) grid_.file(v, place_[v]);
    for (int step = 0; step < kSteps; ++step) {
      const double most = kFirstStride * layout_.radius_[layout_.root()] * (1.0 - static_cast<double>(step) / kSteps);
      for (int v = 0; v < layout_.n_; ++v) moveVertex(v, std::max(most, 1.0));
    }
    separate();
    for (int v = 0; v < layout_.n_; ++v) {
      const int cluster = layout_.clusterParent_[v];
      layout_.relativeX_[v] = place_[v].x - layout_.absoluteX(cluster);
      layout_.relativeY_[v] = place_[v].y - layout_.absoluteY(cluster);
    }
  }

 private:
  void moveVertex(int v, double most) {
    const Place at = place_[v];
    Place force;
    for (int u : neighbours_[v]) {
      const double dx = place_[u].x - at.x, dy = place_[u].y - at.y;
      const double d = std::hypot(dx, dy);
      force.x += dx * d / length_;
      force.y += dy * d / length_;
    }
    grid_.forEachNear(at, [&](int u) {
      const double dx = at.x - place_[u].x, dy = at.y - place_[u].y;
      const double d2 = std::max(dx * dx + dy * dy, 1.0);
      if (u != v && d2 <= reach_ * reach_) {
        force.x += dx * length_ * length_ / d2;
        force.y += dy * length_ * length_ / d2;
      }
      return true;
    });
    const double size = std::hypot(force.x, force.y);
    if (size < 1e-9) return;
    const double stride = std::min(size, most) / size;
    moveTo(v, insideDisc(v, {at.x + force.x * stride, at.y + force.y * stride}));
  }

  Place insideDisc(int v, Place p) const {
    const int cluster = layout_.clusterParent_[v];
    const Place centre{layout_.absoluteX(cluster), layout_.absoluteY(cluster)};
    const double room = std::max(layout_.radius_[cluster] - layout_.radius_[v], 0.0);
    const double out = std::hypot(p.x - centre.x, p.y - centre.y);
    if (out <= room) return p;
    return {centre.x + (p.x - centre.x) * room / out, centre.y + (p.y - centre.y) * room / out};
  }

  void moveTo(int v, Place to) {
    grid_.unfile(v, place_[v]);
    grid_.file(v, to);
    place_[v] = to;
  }

  // Cluster by cluster, the smallest discs first, each vertex keeps its place when it is clear of
  // those already placed, else takes the nearest clear one on rings around it. When one of a
  // cluster's vertices finds none, all of them go back to their places on the turned rings: those
  // are clear of each other and of the discs of the cluster's members, and every vertex placed
  // before lies in the disc of a smaller cluster, which is one of those or lies apart from this
  // cluster's disc.
  void separate() {
    const std::vector<Place> wanted = place_;
    grid_.clear();
    std::vector<std::vector<int>> members(layout_.nodeCount_);
    for (int v = 0; v < layout_.n_; ++v) members[layout_.clusterParent_[v]].push_back(v);
    std::vector<int> clusters;
    for (int c = layout_.n_; c < layout_.nodeCount_; ++c) {
      if (!members[c].empty()) clusters.push_back(c);
    }
    std::stable_sort(clusters.begin(), clusters.end(),
                     [this](int a, int b) { return layout_.radius_[a] < layout_.radius_[b]; });
    for (int c : clusters) {
      size_t placed = 0;
      while (placed < members[c].size() && placeNear(members[c][placed], wanted[members[c][placed]])) ++placed;
      if (placed == members[c].size()) continue;
      for (size_t i = 0; i < placed; ++i) grid_.unfile(members[c][i], place_[members[c][i]]);
      for (int v : members[c]) {
        place_[v] = start_[v];
        grid_.file(v, place_[v]);
      }
    }
  }

  bool placeNear(int v, Place wanted) {
    const double step = kRingStep * layout_.radius_[v];
    for (int ring = 0; ring <= kRings; ++ring) {
      for (int k = 0; k < (ring == 0 ? 1 : kRingDirections); ++k) {
        const double angle = 2 * M_PI * k / kRingDirections;
        const double out = ring * step;
        const Place to = insideDisc(v, {wanted.x + out * std::cos(angle), wanted.y + out * std::sin(angle)});
        if (!clear(v, to)) continue;
        place_[v] = to;
        grid_.file(v, to);
        return true;
      }
    }
    return false;
  }

  // Clear of the vertices filed in the grid.
  bool clear(int v, Place to) const {
    return grid_.forEachNear(to, [&](int u) {
      return u == v || AtLeastApart(place_[u], to, layout_.radius_[v] + layout_.radius_[u]);
    });
  }

  clusterLayout& layout_;
  std::vector<Place> place_;
  std::vector<Place> start_;
  std::vector<std::vector<int>> neighbours_;
  double length_;
  // How far apart vertices still push each other; also the grid's cell, which is no less than two
  // vertex radii, so that the grid finds every overlap.
  double reach_;
  VertexGrid grid_;
};

void clusterLayout::relaxInDiscs(const int* first, const int* second) {
  int least = countCrossings(first, second);
  const std::vector<double> startX = relativeX_;
  const std::vector<double> startY = relativeY_;
  std::vector<double> bestX = startX;
  std::vector<double> bestY = startY;
  for (const Shape& shape : kShapes) {
    relativeX_ = startX;
    relativeY_ = startY;
    DiscRelaxation(*this, first, second, shape).run();
    const int crossings = countCrossings(first, second);
    if (crossings < least) {
      least = crossings;
      bestX = relativeX_;
      bestY = relativeY_;
    }
  }
  relativeX_ = std::move(bestX);
  relativeY_ = std::move(bestY);
}

// The search stops where no single move lowers the count, often at a knot that only several
// moves together would undo. Relaxed again, the lines pull the knot apart while most of the
// drawing keeps its shape, and the search goes on from there; each shape pulls differently.
int clusterLayout::shakeAndSearch(const int* first, const int* second, int least) {
  for (const Shape& shape : kShapes) {
    if (least <= 0) break;
    const std::vector<double> keptX = relativeX_;
    const std::vector<double> keptY = relativeY_;
    DiscRelaxation(*this, first, second, shape).run();
    const int crossings = reduceCrossings(first, second, false);
    if (crossings < least) {
      least = crossings;
    } else {
      relativeX_ = keptX;
      relativeY_ = keptY;
    }
  }
  return least;
}
