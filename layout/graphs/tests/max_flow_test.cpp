/*
 * Checks the maximum flow and the cut tree against a slow, independent reference. Small fixed
 * graphs pin exact values and sides; random graphs from fixed seeds compare the flow with
 * augmentingPathFlow and the marked side with the capacity that crosses it. The tree test compares
 * the least cut on each tree path with a direct flow between its two ends.
 */
#include "graphs/max_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <queue>
#include <random>
#include <vector>

namespace {

struct Edge {
  int u, v;
  double capacity;
};

// Edmonds-Karp on a capacity matrix: the reference value.
double augmentingPathFlow(int n, const std::vector<Edge>& edges, int source, int sink) {
  std::vector<std::vector<double>> residual(n, std::vector<double>(n, 0.0));
  for (const Edge& e : edges) {
    // A loop carries nothing between two vertices, while parallel edges add up in the matrix.
    if (e.u == e.v) continue;
    residual[e.u][e.v] += e.capacity;
    residual[e.v][e.u] += e.capacity;
  }
  double total = 0;
  for (;;) {
    std::vector<int> from(n, -1);
    // The source is its own predecessor, which marks it as visited and keeps the search from
    // entering it again.
    from[source] = source;
    std::queue<int> queue;
    queue.push(source);
    while (!queue.empty() && from[sink] < 0) {
      const int u = queue.front();
      queue.pop();
      for (int v = 0; v < n; ++v) {
        // The tolerance keeps rounding remnants from counting as usable capacity.
        if (from[v] < 0 && residual[u][v] > 1e-12) {
          from[v] = u;
          queue.push(v);
        }
      }
    }
    if (from[sink] < 0) return total;
    double bottleneck = std::numeric_limits<double>::max();
    for (int v = sink; v != source; v = from[v]) bottleneck = std::min(bottleneck, residual[from[v]][v]);
    for (int v = sink; v != source; v = from[v]) {
      residual[from[v]][v] -= bottleneck;
      residual[v][from[v]] += bottleneck;
    }
    total += bottleneck;
  }
}

std::vector<Edge> randomEdges(std::mt19937& random, int n, int m, bool unit) {
  std::uniform_int_distribution<int> vertex(0, n - 1);
  std::uniform_int_distribution<int> capacity(1, 9);
  std::vector<Edge> edges;
  // Loops, parallel edges and separate components may all occur. Braces fix the order of the
  // draws: u, v, then the capacity, which is not drawn for unit edges.
  for (int e = 0; e < m; ++e) edges.push_back({vertex(random), vertex(random), unit ? 1.0 : double(capacity(random))});
  return edges;
}

racejs networkOf(int n, const std::vector<Edge>& edges) {
  racejs network(n, static_cast<int>(edges.size()));
  for (const Edge& e : edges) network.AddEdge(e.u, e.v, e.capacity);
  return network;
}

double capacityAcross(const std::vector<Edge>& edges, const std::vector<uint8_t>& side) {
  double sum = 0;
  for (const Edge& e : edges) {
    if (side[e.u] != side[e.v]) sum += e.capacity;
  }
  return sum;
}

TEST(MaxFlow, ParallelEdgesAddUp) {
  // The edge entered as 1-0 counts like the others, since each edge carries its capacity both
  // ways.
  racejs network = networkOf(2, {{0, 1, 1}, {0, 1, 1}, {1, 0, 1}});
  EXPECT_DOUBLE_EQ(network.MaxFlow(0, 1), 3.0);
}

TEST(MaxFlow, PendantVertexIsCutAlone) {
  const std::vector<Edge> edges{{0, 1, 1}, {1, 2, 1}, {2, 0, 1}, {2, 3, 1}};
  racejs network = networkOf(4, edges);
  EXPECT_DOUBLE_EQ(network.MaxFlow(3, 0), 1.0);
  std::vector<uint8_t> side(4);
  network.MarkItemsByGroup(side.data());
  // The whole side can be compared here because the cut around vertex 3 is the only one of value
  // 1.
  EXPECT_EQ(side, (std::vector<uint8_t>{0, 0, 0, 1}));
}

TEST(MaxFlow, SeparateComponentsGiveNoFlow) {
  racejs network = networkOf(5, {{0, 1, 1}, {1, 2, 1}, {3, 4, 1}});
  EXPECT_DOUBLE_EQ(network.MaxFlow(0, 3), 0.0);
  std::vector<uint8_t> side(5);
  network.MarkItemsByGroup(side.data());
  EXPECT_EQ(side, (std::vector<uint8_t>{1, 1, 1, 0, 0}));
}

// The marked side is a minimum cut: it holds the source, not the sink, and what crosses it
// equals the flow. Sides are not compared with the reference, minimum cuts are not unique.
TEST(MaxFlow, RandomGraphsMatchAugmentingPaths) {
  std::mt19937 random(25);
  for (int round = 0; round < 60; ++round) {
    const int n = 2 + round % 12;
    const std::vector<Edge> edges = randomEdges(random, n, n * (1 + round % 4), round % 2 == 0);
    racejs network = networkOf(n, edges);
    const int source = round % n;
    // The offset runs from 1 to n - 1, so the sink is never the source. Round 13 has n = 3, source
    // 1 and offset 2, which gives sink 0.
    const int sink = (source + 1 + round % (n - 1)) % n;
    // Run twice on the same network: each run starts from the full capacities.
    for (int run = 0; run < 2; ++run) {
      const double flow = network.MaxFlow(source, sink);
      ASSERT_NEAR(flow, augmentingPathFlow(n, edges, source, sink), 1e-9) << "round " << round;
      std::vector<uint8_t> side(n);
      network.MarkItemsByGroup(side.data());
      EXPECT_EQ(side[source], 1) << "round " << round;
      EXPECT_EQ(side[sink], 0) << "round " << round;
      EXPECT_NEAR(capacityAcross(edges, side), flow, 1e-9) << "round " << round;
    }
  }
}

// Least cut on the tree path between a and b, walking both up to their common ancestor.
int leastCutOnPath(const std::vector<int>& parent, const std::vector<int>& cut, int a, int b) {
  std::vector<int> depth(parent.size(), 0);
  for (size_t v = 1; v < parent.size(); ++v) {
    for (int w = static_cast<int>(v); w != 0; w = parent[w]) ++depth[v];
  }
  int least = std::numeric_limits<int>::max();
  while (a != b) {
    // The deeper vertex climbs; at equal depth a goes first and b follows after a swap. For parent
    // {0, 0, 1}, the pair 0 and 2 climbs 2 -> 1 -> 0 and reads cut[2] and cut[1].
    if (depth[a] < depth[b]) std::swap(a, b);
    least = std::min(least, cut[a]);
    a = parent[a];
  }
  return least;
}

TEST(CutTree, LeastEdgeOnPathIsTheMaximumFlow) {
  std::mt19937 random(7);
  for (int round = 0; round < 25; ++round) {
    const int n = 2 + round % 10;
    const std::vector<Edge> edges = randomEdges(random, n, n + round % 7, true);
    std::vector<int> first, second;
    for (const Edge& e : edges) {
      first.push_back(e.u);
      second.push_back(e.v);
    }
    std::vector<int> parent(n), cut(n);
    GomoryHuTree(n, static_cast<int>(edges.size()), first.data(), second.data(), parent.data(), cut.data());
    // Every pair is checked although the tree came from n - 1 flows: with n = 11, 10 flows answer
    // for 55 pairs.
    for (int a = 0; a < n; ++a) {
      for (int b = a + 1; b < n; ++b) {
        EXPECT_EQ(leastCutOnPath(parent, cut, a, b), int(augmentingPathFlow(n, edges, a, b)))
            << "round " << round << " pair " << a << "," << b;
      }
    }
  }
}

}  // namespace
