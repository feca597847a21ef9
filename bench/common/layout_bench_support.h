#pragma once
// What the layout benchmarks share: connected random graphs (1.5 edges per node) with boxes of
// 40 x 30 and Graphviz runs on the same graphs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/ratio_reporter.h"

namespace layout_bench {

struct Graph {
  int32_t n = 0;
  std::vector<int32_t> from, to;
};

inline Graph randomConnectedGraph(int32_t n) {
  std::mt19937 random(static_cast<uint32_t>(n));
  Graph g;
  g.n = n;
  for (int32_t v = 1; v < n; ++v) {
    g.from.push_back(static_cast<int32_t>(random() % v));
    g.to.push_back(v);
  }
  while (static_cast<int32_t>(g.from.size()) < n * 3 / 2) {
    const auto a = static_cast<int32_t>(random() % n), b = static_cast<int32_t>(random() % n);
    if (a == b) continue;
    g.from.push_back(a);
    g.to.push_back(b);
  }
  return g;
}

inline const Graph& graphOf(int32_t n) {
  static std::map<int32_t, Graph> graphs;
  auto it = graphs.find(n);
  if (it == graphs.end()) it = graphs.emplace(n, randomConnectedGraph(n)).first;
  return it->second;
}

struct Arrays {
  explicit Arrays(const Graph& g) : x(g.n), y(g.n), w(g.n, 40), h(g.n, 30), from(g.from), to(g.to) {}
  std::vector<int32_t> x, y, w, h, from, to;
  int32_t m() const { return static_cast<int32_t>(from.size()); }
};

// Runs a Graphviz layout program on the graph of state.range(0) nodes as a DOT file of
// fixed-size 40 x 30 boxes (72 points per inch); the time includes starting the program.
inline void runGraphviz(benchmark::State& state, const char* program) {
  const auto n = static_cast<int32_t>(state.range(0));
  const Graph& g = graphOf(n);
  const std::string file = std::string("bench_") + program + "_" + std::to_string(n) + ".dot";
  {
    std::ofstream out(file);
    out << "graph G {\nnode [shape=box, fixedsize=true, width=0.5556, height=0.4167, label=\"\"];\n";
    for (size_t k = 0; k < g.from.size(); ++k) out << g.from[k] << " -- " << g.to[k] << ";\n";
    out << "}\n";
  }
  RunGraphviz(state, program, file);
}

}  // namespace layout_bench
