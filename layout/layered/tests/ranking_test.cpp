// The ranks of the flow layout on small acyclic graphs, compared with the least total edge span
// found by trying every rank assignment.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "layered/tests/layered_checks.h"

namespace {

struct Dag {
  int32_t n = 0;
  std::vector<std::pair<int32_t, int32_t>> edges;  // always from the lower number to the higher
};

Dag randomDag(std::mt19937& random) {
  Dag g;
  g.n = std::uniform_int_distribution<int32_t>(1, 7)(random);
  std::bernoulli_distribution joined(0.4);
  for (int32_t a = 0; a < g.n; ++a) {
    for (int32_t b = a + 1; b < g.n; ++b) {
      if (joined(random)) g.edges.emplace_back(a, b);
    }
  }
  return g;
}

// Ranks below n suffice for a least assignment; vertices are tried in topological order.
int32_t leastSpanSum(const Dag& g) {
  std::vector<int32_t> rank(g.n, 0);
  int32_t best = INT32_MAX;
  std::function<void(int32_t)> assign = [&](int32_t v) {
    if (v == g.n) {
      int32_t sum = 0;
      for (const auto& [a, b] : g.edges) sum += rank[b] - rank[a];
      best = std::min(best, sum);
      return;
    }
    int32_t lowest = 0;
    for (const auto& [a, b] : g.edges) {
      if (b == v) lowest = std::max(lowest, rank[a] + 1);
    }
    for (rank[v] = lowest; rank[v] < g.n; ++rank[v]) assign(v + 1);
  };
  assign(0);
  return best;
}

// Nodes of height 0 put layer g at y = 3 delta g.
std::vector<int32_t> placedRanks(const Dag& g) {
  LayeredCase c;
  for (int32_t v = 0; v < g.n; ++v) c.Node(20, 0);
  for (const auto& [a, b] : g.edges) c.Edge(a, b);
  c.Flow();
  std::vector<int32_t> rank;
  for (const GRectangle& r : c.rects) rank.push_back(r.y / (3 * kDelta));
  return rank;
}

TEST(FlowRanks, EveryEdgeSpansARankAndTheTotalSpanIsLeast) {
  std::mt19937 random(24);
  for (int round = 0; round < 200; ++round) {
    const Dag g = randomDag(random);
    const std::vector<int32_t> rank = placedRanks(g);
    int32_t sum = 0;
    for (const auto& [a, b] : g.edges) {
      EXPECT_GE(rank[b] - rank[a], 1) << "round " << round << " edge " << a << "->" << b;
      sum += rank[b] - rank[a];
    }
    EXPECT_EQ(sum, leastSpanSum(g)) << "round " << round << " with " << g.n << " vertices";
  }
}

}  // namespace
