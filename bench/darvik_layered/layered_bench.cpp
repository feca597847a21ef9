// The layered layouts on layered random graphs (about 1.5 edges per node, boxes 40 x 30), each
// followed by rerouting, beside Graphviz's dot on the same graphs. Goals: style 2 faster than
// dot at 1,000 nodes; style 8 under 2 s at 1,000 nodes. The ratios (ours / dot) are printed
// after the run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/instruction_count.h"
#include "common/ratio_reporter.h"
#include "darvik/darvik.h"
#include "layered/layered_layout.h"

namespace {

struct Graph {
  int32_t n = 0;
  std::vector<int32_t> from, to;
};

// Nodes in layers of about the square root of n; every node below the first layer has a parent
// in the layer above, and extra edges run one or two layers down.
Graph layeredRandomGraph(int32_t n) {
  std::mt19937 random(static_cast<uint32_t>(n));
  int32_t width = 1;
  while (width * width < n) ++width;
  Graph g;
  g.n = n;
  auto layerStart = [&](int32_t v) { return v / width * width; };
  for (int32_t v = width; v < n; ++v) {
    g.from.push_back(layerStart(v) - width + static_cast<int32_t>(random() % width));
    g.to.push_back(v);
  }
  while (static_cast<int32_t>(g.from.size()) < n * 3 / 2) {
    const auto v = static_cast<int32_t>(width + random() % (n - width));
    const int32_t up = v >= 2 * width && random() % 2 == 0 ? 2 : 1;
    g.from.push_back(layerStart(v) - up * width + static_cast<int32_t>(random() % width));
    g.to.push_back(v);
  }
  return g;
}

const Graph& graphOf(int32_t n) {
  static std::map<int32_t, Graph> graphs;
  auto it = graphs.find(n);
  if (it == graphs.end()) it = graphs.emplace(n, layeredRandomGraph(n)).first;
  return it->second;
}

struct DiagramDeleter {
  void operator()(GDiagram* d) const { DelDiagram(d); }
};

std::unique_ptr<GDiagram, DiagramDeleter> diagramOf(const Graph& g) {
  std::unique_ptr<GDiagram, DiagramDeleter> d(CreDiagram(10, 100, 2));
  std::vector<GNode*> nodes;
  for (int32_t v = 0; v < g.n; ++v) {
    nodes.push_back(d->AddNodeXY_D(v * 50, 0, v * 50 + 40, 30));
    d->ResizeNode_D(nodes.back(), {v * 50, 0, 40, 30});
  }
  for (size_t k = 0; k < g.from.size(); ++k) d->addPath_D(nodes[g.from[k]], nodes[g.to[k]]);
  return d;
}

void runLayout(benchmark::State& state, void (*layout)(GDiagram*)) {
  auto d = diagramOf(graphOf(static_cast<int32_t>(state.range(0))));
  InstructionCount counted(state);
  for (auto _ : state) {
    layout(d.get());
    d->Reroute();
  }
}

void BM_FlowLayout(benchmark::State& state) { runLayout(state, FlowLayout); }
void BM_MatrixLayout(benchmark::State& state) { runLayout(state, MatrixLayout); }

// The same graph as a DOT file of fixed-size 40 x 30 boxes (72 points per inch).
std::string writeDot(int32_t n) {
  const Graph& g = graphOf(n);
  const std::string file = "layered_bench_" + std::to_string(n) + ".dot";
  std::ofstream out(file);
  out << "digraph G {\nnode [shape=box, fixedsize=true, width=0.5556, height=0.4167, label=\"\"];\n";
  for (size_t k = 0; k < g.from.size(); ++k) out << g.from[k] << " -> " << g.to[k] << ";\n";
  out << "}\n";
  return file;
}

void BM_Dot(benchmark::State& state) { RunGraphviz(state, "dot", writeDot(static_cast<int32_t>(state.range(0)))); }

BENCHMARK(BM_FlowLayout)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MatrixLayout)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dot)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<BenchRatio> ratios() {
  std::vector<BenchRatio> list;
  for (const std::string n : {"200", "1000"}) {
    const std::string dot = "BM_Dot/" + n + "/real_time";
    list.push_back({"FlowLayout / dot", "BM_FlowLayout/" + n + "/real_time", dot});
    list.push_back({"MatrixLayout / dot", "BM_MatrixLayout/" + n + "/real_time", dot});
  }
  return list;
}

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, ratios()); }
