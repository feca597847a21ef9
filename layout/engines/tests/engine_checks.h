#pragma once
// Boxes and graphs for the engine tests: the no-overlap check every engine must pass, and
// reproducible random graphs.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

struct Boxes {
  explicit Boxes(size_t n, int32_t width = 40, int32_t height = 30) : x(n), y(n), w(n, width), h(n, height) {}
  std::vector<int32_t> x, y, w, h;
  size_t size() const { return x.size(); }
};

struct Graph {
  int32_t n = 0;
  std::vector<int32_t> from, to;
  int32_t m() const { return static_cast<int32_t>(from.size()); }
  void Add(int32_t a, int32_t b) {
    from.push_back(a);
    to.push_back(b);
  }
};

inline Graph graphOf(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges) {
  Graph g;
  g.n = n;
  for (auto [a, b] : edges) g.Add(a, b);
  return g;
}

inline void expectSamePlaces(const Boxes& a, const Boxes& b, const char* what = "") {
  EXPECT_EQ(a.x, b.x) << what;
  EXPECT_EQ(a.y, b.y) << what;
}

// Every two boxes lie at least `gap` apart along x or along y.
inline void expectGapKept(const Boxes& b, int32_t gap) {
  for (size_t i = 0; i < b.size(); ++i) {
    for (size_t j = i + 1; j < b.size(); ++j) {
      const bool apartX = b.x[i] + b.w[i] + gap <= b.x[j] || b.x[j] + b.w[j] + gap <= b.x[i];
      const bool apartY = b.y[i] + b.h[i] + gap <= b.y[j] || b.y[j] + b.h[j] + gap <= b.y[i];
      EXPECT_TRUE(apartX || apartY) << "boxes " << i << " and " << j << " at (" << b.x[i] << ", " << b.y[i]
                                    << ") and (" << b.x[j] << ", " << b.y[j] << ")";
    }
  }
}

// Lays out twice: the same places both times, and the gap between every two boxes.
template <typename Engine>
void expectSameTwiceTheGapApart(Engine layout, int32_t gap) {
  const Boxes first = layout();
  expectGapKept(first, gap);
  expectSamePlaces(first, layout());
}

// A spanning tree in random order plus random extra edges up to 1.5 edges per node.
inline Graph randomConnectedGraph(int32_t n, uint32_t seed) {
  std::mt19937 random(seed);
  Graph g;
  g.n = n;
  for (int32_t v = 1; v < n; ++v) g.Add(static_cast<int32_t>(random() % v), v);
  while (g.m() < n * 3 / 2) {
    const auto a = static_cast<int32_t>(random() % n);
    const auto b = static_cast<int32_t>(random() % n);
    if (a != b) g.Add(a, b);
  }
  return g;
}
