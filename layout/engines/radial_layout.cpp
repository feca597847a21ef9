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

struct GroupCircles {
  std::vector<double> disc;
  std::vector<int32_t> offsetX;  // per node
  std::vector<int32_t> offsetY;
};

GroupCircles placeOnCircles(int32_t gap, int32_t n, const int32_t* w, const int32_t* h, const RadialGroups& groups) {
  GroupCircles circles{std::vector<double>(groups.count, 0.0), std::vector<int32_t>(n), std::vector<int32_t>(n)};
  std::vector<std::vector<int32_t>> members(groups.count);
  for (int32_t v = 0; v < n; ++v) members[groups.groupOf[v]].push_back(v);
  for (std::vector<int32_t>& list : members) {
    std::sort(list.begin(), list.end(), [&](int32_t a, int32_t b) { return groups.ringRank[a] < groups.ringRank[b]; });
  }
  auto halfDiagonal = [w, h](int32_t v) { return 0.5 * std::sqrt(double(w[v]) * w[v] + double(h[v]) * h[v]); };
  for (int32_t g = 0; g < groups.count; ++g) {
    const std::vector<int32_t>& list = members[g];
    const auto k = static_cast<int32_t>(list.size());
    if (k == 1) {
      const int32_t v = list[0];
      circles.disc[g] = halfDiagonal(v);
      circles.offsetX[v] = -(w[v] / 2);
      circles.offsetY[v] = -(h[v] / 2);
    }
    if (k < 2) continue;
    double spacing = 0, largest = 0;
    for (int32_t i = 0; i < k; ++i) {
      spacing = std::max(spacing, halfDiagonal(list[i]) + halfDiagonal(list[(i + 1) % k]) + gap);
      largest = std::max(largest, halfDiagonal(list[i]));
    }
    const double step = 2 * std::numbers::pi / k;
    const double radius = std::max(spacing / (2 * std::sin(step / 2)), gap + largest);
    for (int32_t i = 0; i < k; ++i) {
      const int32_t v = list[i];
      circles.offsetX[v] = RoundedCoordinate(radius * std::cos(i * step)) - w[v] / 2;
      circles.offsetY[v] = RoundedCoordinate(radius * std::sin(i * step)) - h[v] / 2;
    }
    circles.disc[g] = radius + largest;
  }
  return circles;
}

}  // namespace

void RadialLayout(int32_t gap, int32_t n, int32_t m, int32_t* x, int32_t* y, int32_t* w, int32_t* h, int32_t* from,
                  int32_t* to) {
  if (n <= 0) return;
  const int32_t* arrays[] = {w, h};
  CheckLayoutInput(n, m, from, to, arrays, 2);
  CheckGap(gap);
  const RadialGroups groups = FindGroups(CleanAdjacency(n, m, from, to));
  const GroupCircles circles = placeOnCircles(gap, n, w, h, groups);
  std::vector<int32_t> cutRank(groups.count, -1);
  for (int32_t v = 0; v < n; ++v) {
    if (groups.groupOf[v] >= groups.blockCount) cutRank[groups.groupOf[v]] = groups.ringRank[v];
  }
  std::vector<int32_t> cx, cy;
  RadialTreeLayout(gap, groups.count, groups.treeFirst, groups.treeSecond, circles.disc, cutRank, cx, cy);
  std::vector<int32_t> nx(n), ny(n);
  for (int32_t v = 0; v < n; ++v) {
    nx[v] = circles.offsetX[v] + cx[groups.groupOf[v]];
    ny[v] = circles.offsetY[v] + cy[groups.groupOf[v]];
  }
  RemoveOverlaps(gap, n, nx.data(), w, ny.data(), h);
  std::copy(nx.begin(), nx.end(), x);
  std::copy(ny.begin(), ny.end(), y);
}
