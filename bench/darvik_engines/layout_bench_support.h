#pragma once
// What the layout benchmarks share: connected random graphs (1.5 edges per node) with boxes of
// 40 x 30, Graphviz runs on the same graphs, and a reporter that prints ours / Graphviz ratios.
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
  const std::string command = std::string(program) + " -Tplain -o /dev/null " + file;
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("Graphviz not available (Debian package graphviz)");
      break;
    }
  }
  std::remove(file.c_str());
}

// Keeps each run's real time per iteration and prints the named ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Ratio {
    std::string what, ours, peer;
  };
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (const Ratio& r : ratios_) {
      const auto a = times_.find(r.ours), b = times_.find(r.peer);
      if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::printf("%-28s %-24s %.4g\n", r.what.c_str(), r.ours.c_str(), a->second / b->second);
    }
  }

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> times_;
};

inline int runWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

}  // namespace layout_bench
