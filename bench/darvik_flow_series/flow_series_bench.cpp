// Diagrams laid out in the flow style one after another in one process, as a user lays out one
// drawing after another: five different connected random graphs of 200 nodes (1.5 lines per
// node, boxes 40 x 30) in a row. A mid-size layout solves a few hundred small problems, and
// whatever one solve costs beyond its own work weighs most there: memory given back to the
// system and taken again spends the time in the kernel. Goal: under 2 ms of it per layout.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "darvik/darvik.h"
#include "tests/drawing_measures.h"

namespace {

using Edges = std::vector<std::pair<int32_t, int32_t>>;

// A random tree of n nodes and further random lines up to 1.5 lines per node; the seed tells the
// graphs of one size apart.
Edges randomConnectedEdges(int32_t n, uint32_t seed) {
  std::mt19937 random(seed);
  Edges edges;
  for (int32_t v = 1; v < n; ++v) edges.emplace_back(static_cast<int32_t>(random() % v), v);
  while (static_cast<int32_t>(edges.size()) < n * 3 / 2) {
    const auto a = static_cast<int32_t>(random() % n), b = static_cast<int32_t>(random() % n);
    if (a != b) edges.emplace_back(a, b);
  }
  return edges;
}

// The diagram texts of `count` graphs of n nodes, their boxes on a loose grid.
std::vector<std::string> diagramTexts(int32_t count, int32_t n) {
  std::vector<std::string> texts;
  for (int32_t k = 0; k < count; ++k) {
    texts.push_back(drawing_measures::diagramText(n, randomConnectedEdges(n, static_cast<uint32_t>(n + k))));
  }
  return texts;
}

// Processor time this thread has spent in the kernel, in milliseconds.
double kernelMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_stime.tv_sec) * 1e3 + static_cast<double>(usage.ru_stime.tv_usec) / 1e3;
}

// Each iteration opens the diagrams (not timed) and lays each out in the flow style in turn.
// Beside the time, the time the layouts spent in the kernel, per layout.
void BM_FlowLayoutsInARow(benchmark::State& state) {
  const std::vector<std::string> texts =
      diagramTexts(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
  double kernel = 0;
  for (auto _ : state) {
    for (const std::string& text : texts) {
      state.PauseTiming();
      GDiagram* d = CreDiagram(10, 100, 2);
      std::string copy = text;
      d->Load(copy.data(), static_cast<int32_t>(copy.size()));
      d->SetLayoutStyle_noUpdate(layoutMode::automatic);
      state.ResumeTiming();
      const double before = kernelMilliseconds();
      d->Layout(2);
      kernel += kernelMilliseconds() - before;
      state.PauseTiming();
      DelDiagram(d);
      state.ResumeTiming();
    }
  }
  state.counters["kernel_ms_per_layout"] = kernel / static_cast<double>(state.iterations() * texts.size());
}

BENCHMARK(BM_FlowLayoutsInARow)
    ->Args({5, 200})
    ->ArgNames({"graphs", "n"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
