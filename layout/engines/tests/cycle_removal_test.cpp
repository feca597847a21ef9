// The kept edges of the greedy cycle removal form no cycle, and only as few edges as needed go.
#include "engines/cycle_removal.h"

#include <gtest/gtest.h>

#include <numeric>
#include <queue>
#include <random>

#include "engines/tests/engine_checks.h"

namespace {

std::vector<char> keptEdges(const Graph& g) {
  std::vector<char> keep(g.from.size(), 7);
  GreedyCycleRemoval(g.n, g.m(), g.from.data(), g.to.data()).Run(keep.data());
  return keep;
}

// Kahn's algorithm over the kept edges.
bool acyclic(const Graph& g, const std::vector<char>& keep) {
  std::vector<int32_t> in(g.n, 0);
  std::vector<std::vector<int32_t>> out(g.n);
  for (int32_t e = 0; e < g.m(); ++e) {
    if (keep[e] == 0) continue;
    out[g.from[e]].push_back(g.to[e]);
    ++in[g.to[e]];
  }
  std::queue<int32_t> ready;
  for (int32_t v = 0; v < g.n; ++v) {
    if (in[v] == 0) ready.push(v);
  }
  int32_t seen = 0;
  for (; !ready.empty(); ready.pop(), ++seen) {
    for (int32_t w : out[ready.front()]) {
      if (--in[w] == 0) ready.push(w);
    }
  }
  return seen == g.n;
}

struct SmallCase {
  const char* name;
  int32_t n;
  std::vector<std::pair<int32_t, int32_t>> edges;
  int32_t dropped;
};

TEST(GreedyCycleRemoval, SmallGraphsLoseOnlyWhatTheyMust) {
  const SmallCase cases[] = {
      {"three-cycle", 3, {{0, 1}, {1, 2}, {2, 0}}, 1},
      {"chain", 4, {{0, 1}, {1, 2}, {2, 3}}, 0},
      {"diamond", 4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, 0},
      {"self-loop", 2, {{0, 0}, {0, 1}}, 1},
      {"opposite pair", 2, {{0, 1}, {1, 0}}, 1},
      {"two cycles sharing a vertex", 5, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}}, 2},
      {"no edges", 3, {}, 0},
  };
  for (const SmallCase& c : cases) {
    Graph g;
    g.n = c.n;
    for (auto [a, b] : c.edges) g.Add(a, b);
    const std::vector<char> keep = keptEdges(g);
    EXPECT_EQ(std::count(keep.begin(), keep.end(), 0), c.dropped) << c.name;
    EXPECT_TRUE(acyclic(g, keep)) << c.name;
    for (int32_t e = 0; e < g.m(); ++e) {
      if (g.from[e] == g.to[e]) {
        EXPECT_EQ(keep[e], 0) << c.name;
      }
    }
  }
}

// Which edges go follows from the order in which the buckets hand out vertices; each case was
// ordered by hand.
TEST(GreedyCycleRemoval, DropsTheEdgesTheGreedyOrderMakesBackward) {
  struct Exact {
    const char* name;
    int32_t n;
    std::vector<std::pair<int32_t, int32_t>> edges;
    std::vector<int32_t> dropped;
  };
  const Exact cases[] = {
      // All three vertices enter bucket 0 at once, 2 ends at its head: order 2, 0, 1.
      {"three-cycle", 3, {{0, 1}, {1, 2}, {2, 0}}, {1}},
      // Order 4, 2, 0, 1, 3.
      {"two cycles sharing a vertex", 5, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}}, {1, 4}},
      // The source 3 goes left and its successors 1 and 2 are bucketed although they never were:
      // order 3, 1, 2, 0. Without that, 0 would follow 3 and the edge (2, 0) would go instead.
      {"successors of a left-placed vertex",
       4,
       {{3, 2}, {0, 1}, {1, 2}, {1, 2}, {3, 1}, {2, 0}, {3, 2}, {3, 1}, {0, 0}, {0, 1}},
       {1, 8, 9}},
  };
  for (const Exact& c : cases) {
    const Graph g = graphOf(c.n, c.edges);
    const std::vector<char> keep = keptEdges(g);
    std::vector<int32_t> dropped;
    for (int32_t e = 0; e < g.m(); ++e) {
      if (keep[e] == 0) dropped.push_back(e);
    }
    EXPECT_EQ(dropped, c.dropped) << c.name;
  }
}

TEST(GreedyCycleRemoval, RandomGraphsKeepNoCycle) {
  std::mt19937 random(3);
  for (int round = 0; round < 50; ++round) {
    Graph g;
    g.n = 1 + static_cast<int32_t>(random() % 40);
    const auto m = static_cast<int32_t>(random() % (3 * g.n + 1));
    for (int32_t e = 0; e < m; ++e) {
      g.Add(static_cast<int32_t>(random() % g.n), static_cast<int32_t>(random() % g.n));
    }
    const std::vector<char> keep = keptEdges(g);
    EXPECT_TRUE(acyclic(g, keep)) << "round " << round;
    EXPECT_EQ(keep, keptEdges(g));
  }
}

TEST(GreedyCycleRemoval, AnAcyclicGraphKeepsEveryEdge) {
  std::mt19937 random(9);
  Graph g;
  g.n = 60;
  std::vector<int32_t> rank(g.n);
  std::iota(rank.begin(), rank.end(), 0);
  std::shuffle(rank.begin(), rank.end(), random);
  for (int32_t e = 0; e < 150; ++e) {
    const auto a = static_cast<int32_t>(random() % g.n), b = static_cast<int32_t>(random() % g.n);
    if (rank[a] < rank[b]) g.Add(a, b);
  }
  const std::vector<char> keep = keptEdges(g);
  EXPECT_EQ(std::count(keep.begin(), keep.end(), 0), 0);
}

}  // namespace
