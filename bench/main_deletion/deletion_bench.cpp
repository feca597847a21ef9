// A chain of lines each ending on the line before, as a project file or a script may hold it,
// through the main library's entry T7_LibMain: deleted from its first line by the editor's
// Delete, and left out when the project opens after its first line lost its end. Each has
// linear work: a chain twice as long takes no more than 2.5 times as long. A project opened
// with the chain whole beside a ring of lines takes as long as without the ring.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "deletion_project.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "rounds/benchmark_rounds.h"

namespace {

using main_deletion_bench::DeletionProject;

DeletionProject* gProject = nullptr;

bool skippedWithoutProject(benchmark::State& state) {
  if (gProject->failure().empty()) return false;
  state.SkipWithError(gProject->failure().c_str());
  return true;
}

bool leftLines(benchmark::State& state) {
  if (main_test_kit::objectCount("Edge") == 0) return false;
  state.SkipWithError("lines were left");
  return true;
}

void BM_DeleteChainOfLinesOnLines(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    const int32_t first = gProject->drawChainOfLines(static_cast<int>(state.range(0)), false).front();
    state.ResumeTiming();
    gProject->deleteSelected(first);
  }
  leftLines(state);
}
BENCHMARK(BM_DeleteChainOfLinesOnLines)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LeaveOutChainOnALineMissingAnEnd(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    gProject->drawChainOfLines(static_cast<int>(state.range(0)), true);
    state.ResumeTiming();
    gProject->reopen(1);
  }
  leftLines(state);
}
BENCHMARK(BM_LeaveOutChainOnALineMissingAnEnd)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The chain kept whole beside a ring of two lines, of which the project leaves out one closing
// the ring and the other then missing its end; the open takes no longer than without the ring.
void BM_OpenWithOneRing(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  const bool withRing = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (withRing) gProject->drawRingOfTwoLines();
    const int32_t first = gProject->drawChainOfLines(static_cast<int>(state.range(0)), false).front();
    state.ResumeTiming();
    gProject->reopen(withRing ? 2 : 0);
    state.PauseTiming();
    gProject->deleteSelected(first);
    state.ResumeTiming();
  }
  leftLines(state);
}
// Six opens each: an open takes a few tens of milliseconds, which vary from one to the next.
BENCHMARK(BM_OpenWithOneRing)
    ->ArgNames({"lines", "ring"})
    ->ArgsProduct({{10000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Freed memory stays with the allocator, so that a benchmark does not take back from the
  // system, in some rounds and not others, what the deletion of the chain before handed back.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  InitializeBenchmarkRounds(&argc, argv);
  auto project = std::make_unique<DeletionProject>();
  gProject = project.get();
  RunBenchmarkRounds();
  for (const auto& message : project->ui().messages()) {
    const std::string text = platform::toUtf8(message.text);
    if (!text.starts_with("Left out ")) std::fprintf(stderr, "message box: %s\n", text.c_str());
  }
  benchmark::Shutdown();
  return 0;
}
