// Each group's members on a circle of their own, then the groups where the tree layout put them.
#include "engines/radial_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engines/input_checks.h"
#include "engines/overlap_removal.h"
#include "engines/radial_parts.h"

namespace {

double halfDiagonal(const int32_t* w, const int32_t* h, int32_t v) {
  return 0.5 * std::sqrt(double(w[v]) * w[v] + double(h[v]) * h[v]);
}

// A block's own members stand at their places in its ring, the places of its cut vertices left
// free, so that each cut vertex can stand just outside the circle beside its neighbours.
struct GroupCircles {
  std::vector<double> disc;
  std::vector<double> radius;  // per group, 0 for a single member at the centre
  std::vector<double> turn;    // per group, the angle of the ring's first place
};

GroupCircles measureCircles(int32_t gap, const int32_t* w, const int32_t* h, const RadialGroups& groups) {
  GroupCircles circles{std::vector<double>(groups.count, 0.0), std::vector<double>(groups.count, 0.0),
                       std::vector<double>(groups.count, 0.0)};
  for (size_t v = 0; v < groups.groupOf.size(); ++v) {
    const int32_t g = groups.groupOf[v];
    if (g >= groups.blockCount) circles.disc[g] = halfDiagonal(w, h, static_cast<int32_t>(v));  // a cut vertex
  }
  for (int32_t g = 0; g < groups.blockCount; ++g) {
    const std::vector<int32_t>& ring = groups.rings[g];
    std::vector<int32_t> places;
    for (size_t i = 0; i < ring.size(); ++i) {
      if (groups.groupOf[ring[i]] == g) places.push_back(static_cast<int32_t>(i));
    }
    const auto k = static_cast<int32_t>(places.size());
    if (k == 0) continue;
    if (k == 1) {
      circles.disc[g] = halfDiagonal(w, h, ring[places[0]]);
      continue;
    }
    const auto slots = static_cast<double>(ring.size());
    double radius = 0, largest = 0;
    for (int32_t i = 0; i < k; ++i) {
      const int32_t a = ring[places[i]], b = ring[places[(i + 1) % k]];
      const int32_t apart = (places[(i + 1) % k] - places[i] + static_cast<int32_t>(ring.size())) %
                            static_cast<int32_t>(ring.size());
      const double chord = 2 * std::sin(std::numbers::pi * (apart == 0 ? slots : apart) / slots);
      radius = std::max(radius, (halfDiagonal(w, h, a) + halfDiagonal(w, h, b) + gap) / chord);
      largest = std::max(largest, halfDiagonal(w, h, a));
    }
    circles.radius[g] = std::max(radius, gap + largest);
    circles.disc[g] = circles.radius[g] + largest;
  }
  return circles;
}

// Turns each block's ring so that its places of cut vertices face, on average, where the tree
// layout put those cut vertices.
void turnRings(const RadialGroups& groups, const std::vector<int32_t>& cx, const std::vector<int32_t>& cy,
               GroupCircles& circles) {
  for (int32_t g = 0; g < groups.blockCount; ++g) {
    const std::vector<int32_t>& ring = groups.rings[g];
    double sumX = 0, sumY = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
      const int32_t c = groups.groupOf[ring[i]];
      if (c == g) continue;
      const double place = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(ring.size());
      const double towards = std::atan2(double(cy[c]) - cy[g], double(cx[c]) - cx[g]);
      sumX += std::cos(towards - place);
      sumY += std::sin(towards - place);
    }
    if (sumX != 0 || sumY != 0) circles.turn[g] = std::atan2(sumY, sumX);
  }
}

// What the tree layout needs to know of each block's ring.
BlockRings blockRings(const int32_t* w, const int32_t* h, const RadialGroups& groups) {
  BlockRings blocks{std::vector<std::vector<int32_t>>(groups.count), std::vector<std::vector<double>>(groups.count),
                    std::vector<int32_t>(groups.count, 1)};
  for (int32_t g = 0; g < groups.blockCount; ++g) {
    int32_t members = 0;
    for (const int32_t v : groups.rings[g]) {
      const bool own = groups.groupOf[v] == g;
      blocks.groups[g].push_back(own ? -1 : groups.groupOf[v]);
      blocks.sizes[g].push_back(own ? halfDiagonal(w, h, v) : 0);
      members += own;
    }
    blocks.tracks[g] = BandTracks(members, static_cast<int32_t>(groups.rings[g].size()), groups.edgeCounts[g]);
  }
  return blocks;
}

// Each node's offset from its group's centre: a block's own members round its circle, the root
// block's where its rim put them.
void placeMembers(const RadialGroups& groups, const GroupCircles& circles, const RootRim& rim, std::vector<int32_t>& nx,
                  std::vector<int32_t>& ny) {
  for (int32_t g = 0; g < groups.blockCount; ++g) {
    const std::vector<int32_t>& ring = groups.rings[g];
    const double step = 2 * std::numbers::pi / static_cast<double>(ring.size());
    for (size_t i = 0; i < ring.size(); ++i) {
      const int32_t v = ring[i];
      if (groups.groupOf[v] != g) continue;
      const double angle = g == rim.block ? rim.angle[i] : circles.turn[g] + step * static_cast<double>(i);
      const double radius = g == rim.block ? rim.radius[i] : circles.radius[g];
      nx[v] += RoundedCoordinate(radius * std::cos(angle));
      ny[v] += RoundedCoordinate(radius * std::sin(angle));
    }
  }
}

}  // namespace

void RadialLayout(int32_t gap, int32_t n, int32_t m, int32_t* x, int32_t* y, int32_t* w, int32_t* h, int32_t* from,
                  int32_t* to) {
  if (n <= 0) return;
  const int32_t* arrays[] = {w, h};
  CheckLayoutInput(n, m, from, to, arrays, 2);
  CheckGap(gap);
  const RadialGroups groups = FindGroups(CleanAdjacency(n, m, from, to));
  GroupCircles circles = measureCircles(gap, w, h, groups);
  std::vector<int32_t> cx, cy;
  const RootRim rim = RadialTreeLayout(gap, groups.count, groups.treeFirst, groups.treeSecond, circles.disc,
                                       blockRings(w, h, groups), cx, cy);
  turnRings(groups, cx, cy, circles);
  std::vector<int32_t> nx(n), ny(n);
  for (int32_t v = 0; v < n; ++v) {
    nx[v] = cx[groups.groupOf[v]] - w[v] / 2;
    ny[v] = cy[groups.groupOf[v]] - h[v] / 2;
  }
  placeMembers(groups, circles, rim, nx, ny);
  RemoveOverlaps(gap, n, nx.data(), w, ny.data(), h);
  std::copy(nx.begin(), nx.end(), x);
  std::copy(ny.begin(), ny.end(), y);
}
