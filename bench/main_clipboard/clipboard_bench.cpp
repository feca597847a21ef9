// Copy, then paste, of 500 boxes and 300 lines with three compartments each, picked as the pop-up
// items "Copy" and "Paste" through the main library's entry T7_LibMain, each followed by the walk
// of the chain it queued (the editor host answers at once). Every timed copy replaces the copies
// of the one before, as a user's second copy does; every paste goes into a new empty diagram. Each
// round copies from the drawn diagram again.
// Goal: each under 1 s; a chain of lines on lines copied in linear time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "clipboard_project.h"
#include "common/instruction_count.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "rounds/benchmark_rounds.h"

namespace {

using main_clipboard_bench::ClipboardProject;
using main_test_kit::partnersOf;

constexpr int kBoxes = 500;
constexpr int kLines = 300;
constexpr size_t kElements = kBoxes + kLines;

ClipboardProject* gProject = nullptr;

bool skippedWithoutProject(benchmark::State& state) {
  if (gProject->failure().empty()) return false;
  state.SkipWithError(gProject->failure().c_str());
  return true;
}

void BM_CopyBoxesAndLines(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  // The round before left the last diagram pasted into current.
  gProject->makeDrawnCurrent();
  gProject->pick("Copy");
  InstructionCount counted(state);
  for (auto _ : state) gProject->pick("Copy");
  if (partnersOf(gProject->clipboard(), "element").size() != kElements) state.SkipWithError("not all were copied");
}
BENCHMARK(BM_CopyBoxesAndLines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PasteBoxesAndLines(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  if (partnersOf(gProject->clipboard(), "element").empty()) gProject->pick("Copy");
  int32_t target = 0;
  InstructionCount counted(state);
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    target = gProject->newCurrentDiagram();
    state.ResumeTiming();
    counted.resume();
    gProject->pick("Paste");
  }
  if (partnersOf(target, "element").size() != kElements) state.SkipWithError("not all were pasted");
}
BENCHMARK(BM_PasteBoxesAndLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// A chain of lines each ending on the one before, as a file, an import or a script makes them,
// with its two boxes, copied from a diagram of its own; its lines selected in the order made, or
// last line first, so that each line's end waits on the copy of the line before. A chain twice
// as long takes no more than 2.5 times as long.
void BM_CopyChainOfLinesOnLines(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  const int lines = static_cast<int>(state.range(0));
  gProject->drawChainAndSelect(lines, state.range(1) != 0);
  InstructionCount counted(state);
  for (auto _ : state) gProject->pick("Copy");
  if (partnersOf(gProject->clipboard(), "element").size() != static_cast<size_t>(lines) + 2) {
    state.SkipWithError("not all were copied");
  }
}
BENCHMARK(BM_CopyChainOfLinesOnLines)
    ->ArgNames({"lines", "lastFirst"})
    ->ArgsProduct({{1000, 2000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  auto project = std::make_unique<ClipboardProject>();
  if (project->failure().empty()) project->drawAndSelect(kBoxes, kLines);
  gProject = project.get();
  RunBenchmarkRounds();
  for (const auto& message : project->ui().messages()) {
    std::fprintf(stderr, "message box: %s\n", platform::toUtf8(message.text).c_str());
  }
  benchmark::Shutdown();
  return 0;
}
