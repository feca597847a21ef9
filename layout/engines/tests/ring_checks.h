#pragma once
// Rings for the styles that draw blocks on circles: cycles numbered the way a breadth-first cut of
// a component numbers them, and the crossings of a drawing with straight lines between centres.
#include <cstdint>
#include <string>
#include <vector>

#include "engines/tests/engine_checks.h"

struct RingCase {
  std::string name;
  Graph graph;
};

// A cycle of `corners` nodes numbered breadth-first from one corner (0, 1, k - 1, 2, k - 2, ...);
// with leaves, every corner also gets a leaf of its own, numbered after the corners.
inline Graph ringGraph(int32_t corners, bool leaves) {
  std::vector<int32_t> number(corners);
  for (int32_t step = 0, next = 0; step <= corners / 2; ++step) {
    number[step] = next++;
    if (step != 0 && corners - step != step) number[corners - step] = next++;
  }
  Graph g;
  g.n = leaves ? 2 * corners : corners;
  for (int32_t i = 0; i < corners; ++i) g.Add(number[i], number[(i + 1) % corners]);
  if (leaves) {
    for (int32_t i = 0; i < corners; ++i) g.Add(number[i], corners + i);
  }
  return g;
}

inline std::vector<RingCase> ringCases() {
  std::vector<RingCase> cases;
  for (int32_t corners : {4, 5, 6, 20, 30}) {
    cases.push_back({"cycle of " + std::to_string(corners), ringGraph(corners, false)});
    cases.push_back({"cycle of " + std::to_string(corners) + " with leaves", ringGraph(corners, true)});
  }
  return cases;
}

// Crossings of the straight lines between the given centres; lines that share an end never count.
inline int32_t straightCrossings(const std::vector<double>& cx, const std::vector<double>& cy, const Graph& g) {
  auto side = [&](int32_t a, int32_t b, int32_t c) {
    const double cross = (cx[b] - cx[a]) * (cy[c] - cy[a]) - (cy[b] - cy[a]) * (cx[c] - cx[a]);
    return (cross > 1e-9) - (cross < -1e-9);
  };
  int32_t crossings = 0;
  for (int32_t e = 0; e < g.m(); ++e) {
    for (int32_t f = e + 1; f < g.m(); ++f) {
      const int32_t a = g.from[e], b = g.to[e], c = g.from[f], d = g.to[f];
      if (a == c || a == d || b == c || b == d) continue;
      if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) ++crossings;
    }
  }
  return crossings;
}

inline int32_t straightCrossings(const Boxes& b, const Graph& g) {
  std::vector<double> cx(b.size()), cy(b.size());
  for (size_t v = 0; v < b.size(); ++v) {
    cx[v] = b.x[v] + b.w[v] / 2.0;
    cy[v] = b.y[v] + b.h[v] / 2.0;
  }
  return straightCrossings(cx, cy, g);
}
