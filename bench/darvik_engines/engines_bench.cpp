// The placements of automatic layout on connected random graphs (1.5 edges per node, boxes
// 40 x 30), the spring embedder and the radial layout beside Graphviz's neato and twopi on the
// same graphs. Goals: the spring embedder faster than neato at 1,000 nodes; every engine under
// 1 s at 1,000 nodes. The ratios (ours / Graphviz) are printed after the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engines/grid_layout.h"
#include "engines/radial_layout.h"
#include "engines/spring_layout.h"

namespace {

struct Graph {
  int32_t n = 0;
  std::vector<int32_t> from, to;
};

Graph randomConnectedGraph(int32_t n) {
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

const Graph& graphOf(int32_t n) {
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

void BM_SpringLayout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    Arrays a(g);
    TSpringLay spring(g.n, a.m());
    spring.Layout(10, a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(), a.to.data(), nullptr, false);
    benchmark::DoNotOptimize(a.x.data());
  }
}

void BM_RadialLayout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    Arrays a(g);
    RadialLayout(10, g.n, a.m(), a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(), a.to.data());
    benchmark::DoNotOptimize(a.x.data());
  }
}

void BM_GridLayout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    Arrays a(g);
    TGridLay grid;
    grid.Layout(10, g.n, a.m(), a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(), a.to.data(), nullptr,
                nullptr, nullptr, nullptr, nullptr, false);
    benchmark::DoNotOptimize(a.x.data());
  }
}

// The same graph as a DOT file of fixed-size 40 x 30 boxes (72 points per inch).
std::string writeDot(int32_t n) {
  const Graph& g = graphOf(n);
  const std::string file = "engines_bench_" + std::to_string(n) + ".dot";
  std::ofstream out(file);
  out << "graph G {\nnode [shape=box, fixedsize=true, width=0.5556, height=0.4167, label=\"\"];\n";
  for (size_t k = 0; k < g.from.size(); ++k) out << g.from[k] << " -- " << g.to[k] << ";\n";
  out << "}\n";
  return file;
}

// Runs a Graphviz layout program on the graph; the time includes starting the program.
void runGraphviz(benchmark::State& state, const char* program) {
  const std::string file = writeDot(static_cast<int32_t>(state.range(0)));
  const std::string command = std::string(program) + " -Tplain -o /dev/null " + file;
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("Graphviz not available (Debian package graphviz)");
      break;
    }
  }
  std::remove(file.c_str());
}

void BM_Neato(benchmark::State& state) { runGraphviz(state, "neato"); }
void BM_Twopi(benchmark::State& state) { runGraphviz(state, "twopi"); }

BENCHMARK(BM_SpringLayout)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Neato)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RadialLayout)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Twopi)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridLayout)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// Keeps each run's real time per iteration so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (const char* n : {"200", "1000"}) {
      printRatio("TSpringLay / neato", std::string("BM_SpringLayout/") + n, std::string("BM_Neato/") + n + "/real_time");
      printRatio("RadialLayout / twopi", std::string("BM_RadialLayout/") + n,
                 std::string("BM_Twopi/") + n + "/real_time");
    }
  }

 private:
  void printRatio(const char* what, const std::string& ours, const std::string& peer) const {
    const auto a = times.find(ours), b = times.find(peer);
    if (a == times.end() || b == times.end() || b->second <= 0) return;
    std::printf("%-22s %-22s %.3f\n", what, ours.c_str(), a->second / b->second);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
