// The block-tree circle drawing beside Graphviz's circo and the cluster layout beside fdp, on the
// same connected random graphs (1.5 edges per node, boxes 40 x 30), and the organisation tree on
// a tree of 1,000 nodes. Goals: each under 2 s at 300 nodes (1,000 for the tree); the circle
// drawing faster than circo. The ratios (ours / Graphviz) are printed after the run; the cluster
// layout also runs at other sizes to show where it stops being interactive.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "circles/block_circle_drawing.h"
#include "clusters/cluster_layout.h"
#include "trees/org_tree.h"

namespace {

struct Graph {
  int32_t n = 0;
  std::vector<int32_t> from, to;
};

const Graph& graphOf(int32_t n) {
  static std::map<int32_t, Graph> graphs;
  auto it = graphs.find(n);
  if (it != graphs.end()) return it->second;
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
  return graphs.emplace(n, g).first->second;
}

struct Arrays {
  explicit Arrays(const Graph& g) : x(g.n), y(g.n), w(g.n, 40), h(g.n, 30), from(g.from), to(g.to) {}
  std::vector<int32_t> x, y, w, h, from, to;
  int32_t m() const { return static_cast<int32_t>(from.size()); }
};

void BM_BlockCircleDrawing(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    Arrays a(g);
    if (BlockCircleDrawing(10, g.n, a.m(), a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(),
                           a.to.data()) != 1) {
      state.SkipWithError("the circle drawing failed");
      break;
    }
  }
}

void BM_ClusterLayout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    Arrays a(g);
    clusterLayout layout(g.n, a.m());
    layout.Layout(10, a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(), a.to.data());
    benchmark::DoNotOptimize(a.x.data());
  }
}

// A random tree of nodes, each father's sons hanging from one horizontal support below it.
void BM_OrgTree(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  std::mt19937 random(7);
  std::vector<int32_t> x(n), y(n), w(n, 40), h(n, 30), supportOf(n, -1), sx, sy, vertical, from, to;
  for (int32_t v = 1; v < n; ++v) {
    const auto father = static_cast<int32_t>(random() % v);
    if (supportOf[father] < 0) {
      supportOf[father] = n + static_cast<int32_t>(sx.size());
      sx.push_back(static_cast<int32_t>(random() % 1000));
      sy.push_back(0);
      vertical.push_back(0);
      from.push_back(father);
      to.push_back(supportOf[father]);
    }
    from.push_back(supportOf[father]);
    to.push_back(v);
    x[v] = static_cast<int32_t>(random() % 1000);
  }
  const auto s = static_cast<int32_t>(sx.size());
  const auto e = static_cast<int32_t>(from.size());
  for (auto _ : state) {
    OrgTree tree;
    if (!tree.Layout(10, n, s, e, x.data(), y.data(), w.data(), h.data(), sx.data(), sy.data(), vertical.data(),
                     from.data(), to.data())) {
      state.SkipWithError("the tree was refused");
      break;
    }
  }
}

// Runs a Graphviz layout program on the graph; the time includes starting the program.
void runGraphviz(benchmark::State& state, const char* program) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  const std::string file = std::string("trees_bench_") + program + ".dot";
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

void BM_Circo(benchmark::State& state) { runGraphviz(state, "circo"); }
void BM_Fdp(benchmark::State& state) { runGraphviz(state, "fdp"); }

BENCHMARK(BM_BlockCircleDrawing)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Circo)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClusterLayout)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fdp)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrgTree)->Arg(1000)->Unit(benchmark::kMillisecond);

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
    printRatio("BlockCircleDrawing / circo", "BM_BlockCircleDrawing/300", "BM_Circo/300/real_time");
    printRatio("clusterLayout / fdp", "BM_ClusterLayout/300", "BM_Fdp/300/real_time");
  }

 private:
  void printRatio(const char* what, const std::string& ours, const std::string& peer) const {
    const auto a = times.find(ours), b = times.find(peer);
    if (a == times.end() || b == times.end() || b->second <= 0) return;
    std::printf("%-28s %.3f\n", what, a->second / b->second);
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
