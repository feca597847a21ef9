#pragma once
// Figures of a laid-out diagram that a reader sees at once: how many rows its nodes take, how
// often its paths cross, lie on each other or stray far from the nodes. Shared by the layout tests
// and the benchmarks beside Graphviz.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <tuple>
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

// Pairs of segments of different paths that lie on one line and share a stretch of it: two lines
// laid on each other, which a reader cannot tell apart there.
inline int32_t stackedSegments(const GDiagram& d) {
  struct Stretch {
    int32_t line, low, high, path;
    bool operator<(const Stretch& o) const { return std::tie(line, low) < std::tie(o.line, o.low); }
  };
  std::vector<Stretch> alongAxis[2];
  for (int32_t i = 0; i < d.pathList->Count(); ++i) {
    const auto* path = static_cast<const GPath*>(d.pathList->Get(i));
    for (size_t k = 1; k < path->points.size(); ++k) {
      const GPoint a = path->points[k - 1], b = path->points[k];
      if (a.y == b.y && a.x != b.x) alongAxis[0].push_back({a.y, std::min(a.x, b.x), std::max(a.x, b.x), i});
      if (a.x == b.x && a.y != b.y) alongAxis[1].push_back({a.x, std::min(a.y, b.y), std::max(a.y, b.y), i});
    }
  }
  int32_t stacked = 0;
  for (std::vector<Stretch>& stretches : alongAxis) {
    std::sort(stretches.begin(), stretches.end());
    std::vector<Stretch> open;  // on the present line, reaching beyond the present start
    for (size_t k = 0; k < stretches.size(); ++k) {
      const Stretch& s = stretches[k];
      if (k > 0 && stretches[k - 1].line != s.line) open.clear();
      std::erase_if(open, [&s](const Stretch& o) { return o.high <= s.low; });
      for (const Stretch& o : open) stacked += o.path != s.path;
      open.push_back(s);
    }
  }
  return stacked;
}

struct Extent {
  int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
};

// The extent of all nodes.
inline Extent nodesExtent(const GDiagram& d) {
  Extent e;
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    const GRectangle& r = static_cast<const GNode*>(d.nodes->Get(i))->rect;
    e.left = std::min<int64_t>(e.left, r.x);
    e.top = std::min<int64_t>(e.top, r.y);
    e.right = std::max<int64_t>(e.right, r.Right());
    e.bottom = std::max<int64_t>(e.bottom, r.Bottom());
  }
  return e;
}

// Paths with a point farther than the diagram's spacing outside the extent of all nodes.
inline int32_t farPaths(const GDiagram& d) {
  const auto [left, top, right, bottom] = nodesExtent(d);
  int32_t far = 0;
  for (int32_t i = 0; i < d.pathList->Count(); ++i) {
    const auto* path = static_cast<const GPath*>(d.pathList->Get(i));
    far += std::any_of(path->points.begin(), path->points.end(), [&](GPoint p) {
      return p.x < left - d.delta || p.x > right + d.delta || p.y < top - d.delta || p.y > bottom + d.delta;
    });
  }
  return far;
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
