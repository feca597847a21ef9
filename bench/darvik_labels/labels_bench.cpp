// Label placement as it runs after every edit: nodes on a grid, random labelled lines between
// them routed once by ReroutePaths in semi-automatic mode, then AdjustPathLabels alone. The
// second case adds a label outside every node, placed by the cost-based assignment. No other
// tool places labels this way, so there is nothing to compare with.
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

DiagramPtr labelledGrid(int32_t nodeCount, int32_t lineCount, bool nodeLabels) {
  DiagramPtr d(CreDiagram(10, 100, 2));
  d->SetLayoutStyle_noUpdate(layoutMode::manual);
  int32_t side = 1;
  while (side * side < nodeCount) ++side;
  std::vector<GNode*> nodes;
  for (int32_t i = 0; i < nodeCount; ++i) {
    const int32_t x = (i % side) * 160;
    const int32_t y = (i / side) * 120;
    nodes.push_back(d->AddNodeXY_D(x, y, x + 50, y + 30));
    if (nodeLabels) d->AddNodeOutsideLabel_D(nodes.back(), 30, 10, nodelabel_adj::any);
  }
  std::mt19937 random(7);
  for (int32_t lines = 0; lines < lineCount;) {
    const auto a = random() % static_cast<uint32_t>(nodeCount);
    const auto b = random() % static_cast<uint32_t>(nodeCount);
    if (a == b) continue;
    GPath* path = d->addPath_D(nodes[a], nodes[b]);
    d->AddPathLabel_D(path, 30, 10, lines % 3 == 0 ? label_adj::middle : label_adj::any);
    ++lines;
  }
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  d->ReroutePaths();
  return d;
}

void BM_AdjustPathLabels(benchmark::State& state) {
  DiagramPtr d = labelledGrid(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), false);
  InstructionCount counted(state);
  for (auto _ : state) d->AdjustPathLabels();
}
BENCHMARK(BM_AdjustPathLabels)->Args({200, 300})->Args({1000, 1500})->Unit(benchmark::kMillisecond);

void BM_AdjustPathLabelsWithNodeLabels(benchmark::State& state) {
  DiagramPtr d = labelledGrid(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), true);
  for (auto _ : state) d->AdjustPathLabels();
}
BENCHMARK(BM_AdjustPathLabelsWithNodeLabels)->Args({200, 300})->Args({1000, 1500})->Unit(benchmark::kMillisecond);

}  // namespace
