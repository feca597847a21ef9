#pragma once
// Figures of a laid-out diagram that a reader sees at once: how many rows its nodes take and
// how often its paths cross. Shared by the layout tests and the benchmarks beside Graphviz.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "darvik/darvik.h"

namespace drawing_measures {

// Distinct top edges of the top-level nodes.
inline int32_t rowCount(const GDiagram& d) {
  std::set<int32_t> tops;
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    const auto* node = static_cast<const GNode*>(d.nodes->Get(i));
    if (node->father == nullptr) tops.insert(node->rect.y);
  }
  return static_cast<int32_t>(tops.size());
}

struct Segment {
  GPoint a, b;
  int32_t path;
};

inline int64_t side(GPoint a, GPoint b, GPoint c) {
  const int64_t cross = int64_t{b.x - a.x} * (c.y - a.y) - int64_t{b.y - a.y} * (c.x - a.x);
  return (cross > 0) - (cross < 0);
}

// Points where two segments of different paths cross, each strictly inside both segments.
inline int32_t pathCrossings(const GDiagram& d) {
  std::vector<Segment> segments;
  for (int32_t i = 0; i < d.pathList->Count(); ++i) {
    const auto* path = static_cast<const GPath*>(d.pathList->Get(i));
    for (size_t k = 1; k < path->points.size(); ++k) segments.push_back({path->points[k - 1], path->points[k], i});
  }
  int32_t crossings = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    for (size_t j = i + 1; j < segments.size(); ++j) {
      const Segment& s = segments[i];
      const Segment& t = segments[j];
      if (s.path == t.path) continue;
      if (side(s.a, s.b, t.a) * side(s.a, s.b, t.b) < 0 && side(t.a, t.b, s.a) * side(t.a, t.b, s.b) < 0) ++crossings;
    }
  }
  return crossings;
}

// A graph as a diagram in the text format: nodes of 40 x 30 at the given top left corners, or on
// a loose grid without them; one path per edge.
inline std::string diagramText(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges,
                               const std::vector<GPoint>& corners = {}) {
  std::string text;
  for (int32_t v = 0; v < n; ++v) {
    const GPoint at = corners.empty() ? GPoint{v % 40 * 80, v / 40 * 60} : corners[static_cast<size_t>(v)];
    text += "n" + std::to_string(v) + ": node {x=" + std::to_string(at.x) + " y=" + std::to_string(at.y) +
            " l=40 h=30 minrect={x=0 y=0 l=40 h=30}}\n";
  }
  for (size_t k = 0; k < edges.size(); ++k) {
    text += "p" + std::to_string(k) + ": path {startnode=n" + std::to_string(edges[k].first) + " endnode=n" +
            std::to_string(edges[k].second) + "}\n";
  }
  return text;
}

// A cycle numbered the way a breadth-first cut of a component numbers it: 0, 1, k - 1, 2, ...;
// with `leaves`, one more node hangs on each corner.
inline std::vector<std::pair<int32_t, int32_t>> cycleEdges(int32_t corners, bool leaves) {
  std::vector<int32_t> number(corners);
  for (int32_t step = 0, next = 0; step <= corners / 2; ++step) {
    number[step] = next++;
    if (step != 0 && corners - step != step) number[corners - step] = next++;
  }
  std::vector<std::pair<int32_t, int32_t>> edges;
  for (int32_t i = 0; i < corners; ++i) edges.emplace_back(number[i], number[(i + 1) % corners]);
  for (int32_t i = 0; leaves && i < corners; ++i) edges.emplace_back(number[i], corners + i);
  return edges;
}

// A cycle of `corners` cut by chords that do not cross each other, its nodes numbered at random:
// a breadth-first search meets the nodes along the chords, yet a ring drawn round the outer cycle
// needs no crossing.
inline std::vector<std::pair<int32_t, int32_t>> chordedCycleEdges(int32_t corners, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::pair<int32_t, int32_t>> edges;
  for (int32_t i = 0; i < corners; ++i) edges.emplace_back(i, (i + 1) % corners);
  std::vector<std::pair<int32_t, int32_t>> pieces{{0, corners - 1}};
  while (!pieces.empty()) {
    const auto [a, b] = pieces.back();
    pieces.pop_back();
    if (b - a < 2) continue;
    const int32_t c = a + 1 + static_cast<int32_t>(random() % static_cast<uint32_t>(b - a - 1));
    if (b - a < corners - 1) edges.emplace_back(a, b);
    pieces.push_back({a, c});
    pieces.push_back({c, b});
  }
  std::vector<int32_t> number(static_cast<size_t>(corners));
  std::iota(number.begin(), number.end(), 0);
  std::shuffle(number.begin(), number.end(), random);
  for (auto& [a, b] : edges) {
    a = number[static_cast<size_t>(a)];
    b = number[static_cast<size_t>(b)];
  }
  return edges;
}

}  // namespace drawing_measures
