// The automatic layout of whole diagrams (styles 2, 3, 4 and 5) on connected random graphs
// (1.5 edges per node, boxes 40 x 30), beside Graphviz on the same graphs: dot for style 2,
// neato for styles 3 and 5, twopi for style 4. Goals: style 5 faster than neato at 1,000 nodes;
// every style under 2 s at 1,000 nodes. The ratios (ours / Graphviz) are printed after the run.
#include <string>

#include "common/instruction_count.h"
#include "common/layout_bench_support.h"
#include "darvik/darvik.h"

namespace {

using layout_bench::Graph;
using layout_bench::graphOf;
using layout_bench::runGraphviz;

// The graph as a diagram in the text format, its boxes on a loose grid.
std::string diagramText(const Graph& g) {
  std::string text;
  for (int32_t v = 0; v < g.n; ++v) {
    text += "n" + std::to_string(v) + ": node {x=" + std::to_string(v % 40 * 80) + " y=" +
            std::to_string(v / 40 * 60) + " l=40 h=30 minrect={x=0 y=0 l=40 h=30}}\n";
  }
  for (size_t k = 0; k < g.from.size(); ++k) {
    text += "p" + std::to_string(k) + ": path {startnode=n" + std::to_string(g.from[k]) + " endnode=n" +
            std::to_string(g.to[k]) + "}\n";
  }
  return text;
}

void BM_Layout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(1)));
  const std::string text = diagramText(g);
  InstructionCount counted(state);
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    GDiagram* d = CreDiagram(10, 100, 2);
    std::string copy = text;
    d->Load(copy.data(), static_cast<int32_t>(copy.size()));
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
    state.ResumeTiming();
    counted.resume();
    d->Layout(static_cast<int32_t>(state.range(0)));
    counted.pause();
    state.PauseTiming();
    DelDiagram(d);
    state.ResumeTiming();
    counted.resume();
  }
}

void BM_Dot(benchmark::State& state) { runGraphviz(state, "dot"); }
void BM_Neato(benchmark::State& state) { runGraphviz(state, "neato"); }
void BM_Twopi(benchmark::State& state) { runGraphviz(state, "twopi"); }

BENCHMARK(BM_Layout)
    ->ArgsProduct({{2, 3, 4, 5}, {200, 1000}})
    ->ArgNames({"style", "n"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// dot takes over a minute on the random graph of 1,000 nodes, a round, and no goal rests on it: flow
// and dot are compared at 1,000 nodes on layered graphs in the layered layouts' benchmark.
BENCHMARK(BM_Dot)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Neato)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Twopi)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  struct Peer {
    std::string style, program, benchmark;
  };
  const Peer peers[] = {{"2", "dot", "BM_Dot"}, {"3", "neato", "BM_Neato"}, {"4", "twopi", "BM_Twopi"},
                        {"5", "neato", "BM_Neato"}};
  std::vector<BenchRatio> ratios;
  for (const std::string n : {"200", "1000"}) {
    for (const Peer& p : peers) {
      if (p.program == "dot" && n == "1000") continue;
      ratios.push_back({"style " + p.style + " / " + p.program, "BM_Layout/style:" + p.style + "/n:" + n + "/real_time",
                        p.benchmark + "/" + n + "/real_time"});
    }
  }
  return RunWithRatios(argc, argv, ratios);
}
