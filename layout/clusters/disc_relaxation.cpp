#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "clusters/cluster_layout.h"

namespace {

constexpr int kSteps = 100;
// The first step goes at most this share of the drawing's radius; later ones go less and less.
constexpr double kFirstStride = 0.5;
// The length a line settles at, in touching distances of the largest vertices.
constexpr double kLength = 2.0;
// Vertices further apart than this many settled lengths no longer push each other.
constexpr double kReach = 3.0;
// A disc is crowded when it is less than this many times larger than the discs of the vertices it
// holds: vertices that have passed through each other may find no room again in it.
constexpr double kRoom = 4;
// A vertex left on another looks for a free place on rings this far apart (in its radius),
// in this many directions, out to this many rings.
constexpr double kRingStep = 0.5;
constexpr int kRingDirections = 24;
constexpr int kRings = 40;

struct Place {
  double x = 0;
  double y = 0;
};

}  // namespace

// Lines pull their ends together and nearby vertices push each other apart, the way a spring
// drawing untangles, while each vertex stays inside its cluster's disc. Vertices pass through
// each other while they settle, which lets a tangle undo itself; each then takes the nearest free
// place inside its disc. When one finds none, the vertices of crowded discs stay where they are and
// the others try again; when one still finds none, the drawing stays as it was.
class clusterLayout::DiscRelaxation {
 public:
  // `crowdedStay`: vertices in crowded discs keep their places.
  DiscRelaxation(clusterLayout& layout, const int* first, const int* second, bool crowdedStay) : layout_(layout) {
    const int n = layout.n_;
    place_.resize(n);
    neighbours_.resize(n);
    double largest = 0;
    for (int v = 0; v < n; ++v) {
      place_[v] = {layout.absoluteX(v), layout.absoluteY(v)};
      largest = std::max(largest, layout.radius_[v]);
    }
    for (int e = 0; e < layout.m_; ++e) {
      if (first[e] == second[e]) continue;
      neighbours_[first[e]].push_back(second[e]);
      neighbours_[second[e]].push_back(first[e]);
    }
    length_ = 2 * largest * kLength;
    std::vector<double> filled(layout.nodeCount_, 0);
    for (int v = 0; v < n; ++v) {
      for (int c = layout.clusterParent_[v]; c >= 0; c = layout.clusterParent_[c]) filled[c] += layout.radius_[v] * layout.radius_[v];
    }
    movable_.resize(n);
    for (int v = 0; v < n; ++v) {
      const int cluster = layout.clusterParent_[v];
      movable_[v] = !crowdedStay || layout.radius_[cluster] * layout.radius_[cluster] >= kRoom * filled[cluster];
    }
    cell_ = length_ * kReach;
  }

  bool run() {
    for (int v = 0; v < layout_.n_; ++v) grid_[cellOf(place_[v])].push_back(v);
    for (int step = 0; step < kSteps; ++step) {
      const double most = kFirstStride * layout_.radius_[layout_.root()] * (1.0 - static_cast<double>(step) / kSteps);
      for (int v = 0; v < layout_.n_; ++v) moveVertex(v, std::max(most, 1.0));
    }
    if (!separate()) return false;
    for (int v = 0; v < layout_.n_; ++v) {
      const int cluster = layout_.clusterParent_[v];
      layout_.relativeX_[v] = place_[v].x - layout_.absoluteX(cluster);
      layout_.relativeY_[v] = place_[v].y - layout_.absoluteY(cluster);
    }
    return true;
  }

 private:
  int64_t cellOf(Place p, int columnStep = 0, int rowStep = 0) const {
    const auto column = static_cast<int64_t>(std::floor(p.x / cell_)) + columnStep;
    const auto row = static_cast<int64_t>(std::floor(p.y / cell_)) + rowStep;
    return column * (int64_t{1} << 32) + row;
  }

  template <typename Visit>
  void forEachNear(Place p, Visit visit) const {
    for (int column = -1; column <= 1; ++column) {
      for (int row = -1; row <= 1; ++row) {
        const auto found = grid_.find(cellOf(p, column, row));
        if (found == grid_.end()) continue;
        for (int u : found->second) visit(u);
      }
    }
  }

  void moveVertex(int v, double most) {
    if (!movable_[v]) return;
    const Place at = place_[v];
    Place force;
    for (int u : neighbours_[v]) {
      const double dx = place_[u].x - at.x, dy = place_[u].y - at.y;
      const double d = std::hypot(dx, dy);
      force.x += dx * d / length_;
      force.y += dy * d / length_;
    }
    forEachNear(at, [&](int u) {
      if (u == v) return;
      const double dx = at.x - place_[u].x, dy = at.y - place_[u].y;
      const double d2 = std::max(dx * dx + dy * dy, 1.0);
      if (d2 > cell_ * cell_) return;
      force.x += dx * length_ * length_ / d2;
      force.y += dy * length_ * length_ / d2;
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
    std::vector<int>& from = grid_[cellOf(place_[v])];
    from.erase(std::find(from.begin(), from.end(), v));
    grid_[cellOf(to)].push_back(v);
    place_[v] = to;
  }

  // Each vertex in turn keeps its place when it is clear of those already kept, else takes the
  // nearest clear one on rings around it.
  bool separate() {
    std::vector<Place> wanted = place_;
    grid_.clear();
    std::vector<int> order(layout_.n_);
    std::iota(order.begin(), order.end(), 0);
    std::stable_partition(order.begin(), order.end(), [this](int v) { return !movable_[v]; });
    for (int v : order) {
      const double step = kRingStep * layout_.radius_[v];
      bool placed = false;
      for (int ring = 0; ring <= kRings && !placed; ++ring) {
        for (int k = 0; k < (ring == 0 ? 1 : kRingDirections) && !placed; ++k) {
          const double angle = 2 * M_PI * k / kRingDirections;
          const Place to = insideDisc(v, {wanted[v].x + ring * step * std::cos(angle),
                                          wanted[v].y + ring * step * std::sin(angle)});
          if (!clear(v, to)) continue;
          place_[v] = to;
          grid_[cellOf(to)].push_back(v);
          placed = true;
        }
      }
      if (!placed) return false;
    }
    return true;
  }

  // Clear of the vertices filed in the grid.
  bool clear(int v, Place to) const {
    bool clear = true;
    forEachNear(to, [&](int u) {
      if (u != v && std::hypot(place_[u].x - to.x, place_[u].y - to.y) < layout_.radius_[v] + layout_.radius_[u]) {
        clear = false;
      }
    });
    return clear;
  }

  clusterLayout& layout_;
  std::vector<Place> place_;
  std::vector<std::vector<int>> neighbours_;
  std::vector<char> movable_;
  double length_ = 1;
  double cell_ = 1;  // also no less than two vertex radii, so that the grid finds every overlap
  std::unordered_map<int64_t, std::vector<int>> grid_;
};

bool clusterLayout::relaxInDiscs(const int* first, const int* second) {
  return DiscRelaxation(*this, first, second, false).run() || DiscRelaxation(*this, first, second, true).run();
}
