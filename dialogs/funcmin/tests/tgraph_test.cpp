/*
 * Checks how the graph numbers, links and stores its arcs. An edge goes in as two arcs with
 * neighbouring numbers, so arc k and arc k ^ 1 are its two directions, and each vertex heads a
 * list that runs through next until a negative number. The cases cover pairing and order,
 * clearing, growth, and a start with no room.
 */
#include "funcmin/tgraph.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using funcmin::TGraph;

std::vector<int32_t> walk(const TGraph& graph, int32_t v) {
  std::vector<int32_t> arcs;
  for (int32_t k = graph.head[static_cast<size_t>(v)]; k >= 0; k = graph.arcs[static_cast<size_t>(k)].next) {
    arcs.push_back(k);
  }
  return arcs;
}

TEST(TGraph, EdgesAreArcPairsWalkedNewestFirst) {
  TGraph graph(4, 8);
  for (auto [a, b] : {std::pair{0, 1}, {0, 2}, {3, 0}}) {
    const int32_t edge = graph.arcCount / 2;
    graph.addEdge(a, b);
    EXPECT_EQ(graph.arcs[static_cast<size_t>(2 * edge)].to, b);
    EXPECT_EQ(graph.arcs[static_cast<size_t>((2 * edge) ^ 1)].to, a);
  }
  EXPECT_EQ(graph.arcCount, 6);
  // Arcs 0 and 2 leave vertex 0 directly, and 5 is the reverse of edge (3, 0); each new arc goes
  // in at the head.
  EXPECT_EQ(walk(graph, 0), (std::vector<int32_t>{5, 2, 0}));
  EXPECT_EQ(walk(graph, 1), (std::vector<int32_t>{1}));
  EXPECT_EQ(walk(graph, 3), (std::vector<int32_t>{4}));
}

TEST(TGraph, VertexWithoutArcsAndClearedGraphWalkNothing) {
  TGraph graph(3, 4);
  graph.addArc(0, 1);
  EXPECT_EQ(graph.head[2], -1);
  EXPECT_TRUE(walk(graph, 2).empty());
  graph.clear();
  EXPECT_EQ(graph.arcCount, 0);
  for (int32_t v = 0; v < 3; ++v) EXPECT_TRUE(walk(graph, v).empty());
  EXPECT_EQ(graph.capacity, 4);
}

TEST(TGraph, GrowthKeepsArcNumbersAndDoublesTheStep) {
  TGraph graph(2, 2);
  std::vector<int32_t> capacities;
  for (int32_t k = 0; k < 15; ++k) {
    graph.addArc(k % 2, (k + 1) % 2);
    capacities.push_back(graph.capacity);
  }
  // Room grows only when an arc finds it full: the third lifts 2 to 4, the fifth 4 to 8, the ninth
  // 8 to 16.
  EXPECT_EQ(capacities, (std::vector<int32_t>{2, 2, 4, 4, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16}));
  EXPECT_EQ(walk(graph, 0), (std::vector<int32_t>{14, 12, 10, 8, 6, 4, 2, 0}));
  for (int32_t k = 0; k < 15; ++k) EXPECT_EQ(graph.arcs[static_cast<size_t>(k)].to, (k + 1) % 2);
}

TEST(TGraph, GraphBuiltWithoutRoomStillTakesArcs) {
  TGraph graph(2, 0);
  graph.addEdge(0, 1);
  graph.addEdge(1, 0);
  EXPECT_EQ(graph.arcCount, 4);
  EXPECT_EQ(walk(graph, 0), (std::vector<int32_t>{3, 0}));
}

}  // namespace
