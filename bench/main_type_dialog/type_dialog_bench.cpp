// "Box Properties" built for a box type with 300 compartment types on three levels (20, each
// with 2 below it, each of those with 6 below it), as its double click builds it; then a
// compartment type's node selected and its tab rebuilt. Each form is deleted untimed.
// Goals: opening under 300 ms, the selection under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "platform/wide_string.h"
#include "rounds/benchmark_rounds.h"
#include "type_dialog_project.h"

namespace {

using main_type_dialog_bench::TypeDialogProject;

constexpr int kTop = 20;
constexpr int kMiddle = 2;
constexpr int kBottom = 6;
constexpr int kNodes = 1 + kTop + kTop * kMiddle + kTop * kMiddle * kBottom;

TypeDialogProject* gProject = nullptr;

void BM_OpenBoxProperties(benchmark::State& state) {
  if (!gProject->failure().empty()) {
    state.SkipWithError(gProject->failure().c_str());
    return;
  }
  int32_t nodes = 0;
  for (auto _ : state) {
    const int32_t form = gProject->open();
    state.PauseTiming();
    nodes = TypeDialogProject::treeNodes();
    gProject->close(form);
    state.ResumeTiming();
  }
  if (nodes != kNodes) state.SkipWithError("the tree does not show every type");
}
BENCHMARK(BM_OpenBoxProperties)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SelectCompartmentType(benchmark::State& state) {
  if (!gProject->failure().empty()) {
    state.SkipWithError(gProject->failure().c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    const int32_t form = gProject->open();
    state.ResumeTiming();
    gProject->selectCompartmentNode();
    state.PauseTiming();
    gProject->close(form);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectCompartmentType)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  auto project = std::make_unique<TypeDialogProject>(kTop, kMiddle, kBottom);
  gProject = project.get();
  RunBenchmarkRounds();
  for (const auto& message : project->ui().messages()) {
    std::fprintf(stderr, "message box: %s\n", platform::toUtf8(message.text).c_str());
  }
  benchmark::Shutdown();
  return 0;
}
