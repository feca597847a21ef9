// The property form of a box type with 200 rows on four tabs (input fields, check boxes, combo
// boxes, text areas and input fields with a button in turn, the last a multi-line row), made and
// filled for a box with a compartment per row and 100 lines in the multi-line row, as the
// property procedure does before the dialog engine opens it. Each form is deleted untimed.
// Goal: under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "common/instruction_count.h"
#include "platform/wide_string.h"
#include "property_form_project.h"
#include "repository/oxu_rep.h"
#include "rounds/benchmark_rounds.h"

namespace {

using main_property_form_bench::PropertyFormProject;

constexpr int kRows = 200;
constexpr int kTabs = 4;
constexpr int kLines = 100;

PropertyFormProject* gProject = nullptr;

void BM_GenerateAndFillPropertyForm(benchmark::State& state) {
  if (!gProject->failure().empty()) {
    state.SkipWithError(gProject->failure().c_str());
    return;
  }
  int32_t shown = 0;
  InstructionCount counted(state);
  for (auto _ : state) {
    const int32_t form = gProject->generateAndFill();
    counted.pause();
    state.PauseTiming();
    shown = PropertyFormProject::shownCompartments(form);
    DeleteObjectHard(form);
    state.ResumeTiming();
    counted.resume();
  }
  if (shown != kRows - 1 + kLines) state.SkipWithError("not every compartment was shown");
}
BENCHMARK(BM_GenerateAndFillPropertyForm)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  auto project = std::make_unique<PropertyFormProject>(kRows, kTabs, kLines);
  gProject = project.get();
  RunBenchmarkRounds();
  for (const auto& message : project->ui().messages()) {
    std::fprintf(stderr, "message box: %s\n", platform::toUtf8(message.text).c_str());
  }
  benchmark::Shutdown();
  return 0;
}
