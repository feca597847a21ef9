// Normalisation after an edit and compaction of whole routed diagrams: nodes on a grid with
// 1.5 rectilinear lines per node, routed once before timing. Goals: 1,000 nodes normalised in
// under 100 ms, compacted in under 0.5 s.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "common/instruction_count.h"
#include "darvik/darvik.h"

namespace {

struct DiagramDeleter {
  void operator()(GDiagram* d) const { DelDiagram(d); }
};
using DiagramPtr = std::unique_ptr<GDiagram, DiagramDeleter>;

DiagramPtr routedGrid(int32_t nodeCount) {
  DiagramPtr d(CreDiagram(10, 100, 2));
  d->SetLayoutStyle_noUpdate(layoutMode::manual);
  int32_t side = 1;
  while (side * side < nodeCount) ++side;
  std::vector<GNode*> nodes;
  for (int32_t i = 0; i < nodeCount; ++i) {
    const int32_t x = (i % side) * 120;
    const int32_t y = (i / side) * 100;
    nodes.push_back(d->AddNodeXY_D(x, y, x + 40, y + 30));
  }
  std::mt19937 random(7);
  for (int32_t added = 0; added < nodeCount * 3 / 2;) {
    GNode* a = nodes[random() % nodes.size()];
    GNode* b = nodes[random() % nodes.size()];
    if (a == b) continue;
    d->addPath_D(a, b);
    ++added;
  }
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  d->ReroutePaths();
  return d;
}

void BM_NormalizeInternal(benchmark::State& state) {
  DiagramPtr d = routedGrid(static_cast<int32_t>(state.range(0)));
  InstructionCount counted(state);
  for (auto _ : state) d->Normalize_internal(false, false);
}
BENCHMARK(BM_NormalizeInternal)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Compress(benchmark::State& state) {
  InstructionCount counted(state);
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    DiagramPtr d = routedGrid(static_cast<int32_t>(state.range(0)));
    state.ResumeTiming();
    counted.resume();
    d->Compress(static_cast<int32_t>(state.range(1)), 1.0f);
  }
}
// One compaction a round: each iteration first routes a diagram of its own, untimed, which takes
// ten times what the compaction does.
BENCHMARK(BM_Compress)
    ->Args({100, 1})
    ->Args({100, 3})
    ->Args({1000, 1})
    ->Args({1000, 3})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
