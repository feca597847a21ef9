// The placements of automatic layout on connected random graphs (1.5 edges per node, boxes
// 40 x 30), the spring embedder and the radial layout beside Graphviz's neato and twopi on the
// same graphs. Goals: the spring embedder faster than neato at 1,000 nodes; every engine under
// 1 s at 1,000 nodes. The ratios (ours / Graphviz) are printed after the run.
#include "common/instruction_count.h"
#include "engines/grid_layout.h"
#include "engines/radial_layout.h"
#include "engines/spring_layout.h"
#include "common/layout_bench_support.h"

namespace {

using layout_bench::Arrays;
using layout_bench::Graph;
using layout_bench::graphOf;
using layout_bench::runGraphviz;

void BM_SpringLayout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  InstructionCount counted(state);
  for (auto _ : state) {
    Arrays a(g);
    TSpringLay spring(g.n, a.m());
    spring.Layout(10, a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(), a.to.data(), nullptr, false);
    benchmark::DoNotOptimize(a.x.data());
  }
}

void BM_RadialLayout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  InstructionCount counted(state);
  for (auto _ : state) {
    Arrays a(g);
    RadialLayout(10, g.n, a.m(), a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(), a.to.data());
    benchmark::DoNotOptimize(a.x.data());
  }
}

void BM_GridLayout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  InstructionCount counted(state);
  for (auto _ : state) {
    Arrays a(g);
    TGridLay grid;
    grid.Layout(10, g.n, a.m(), a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(), a.to.data(), nullptr,
                nullptr, nullptr, nullptr, nullptr, false);
    benchmark::DoNotOptimize(a.x.data());
  }
}

void BM_Neato(benchmark::State& state) { runGraphviz(state, "neato"); }
void BM_Twopi(benchmark::State& state) { runGraphviz(state, "twopi"); }

BENCHMARK(BM_SpringLayout)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Neato)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RadialLayout)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Twopi)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridLayout)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<BenchRatio> ratios;
  for (const std::string n : {"200", "1000"}) {
    ratios.push_back({"TSpringLay / neato", "BM_SpringLayout/" + n, "BM_Neato/" + n + "/real_time"});
    ratios.push_back({"RadialLayout / twopi", "BM_RadialLayout/" + n, "BM_Twopi/" + n + "/real_time"});
  }
  return RunWithRatios(argc, argv, ratios);
}
