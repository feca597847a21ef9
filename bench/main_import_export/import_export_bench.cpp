// The export of 20,000 objects of ten classes with their links as "OK" of the "Specific Export"
// dialog writes them, the import of that file into the project, and the instances list of the
// dialog for a class of 10,000 objects, through the test build of the main library.
// Goal: each under 2 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "export_project.h"
#include "platform/wide_string.h"
#include "rounds/benchmark_rounds.h"

namespace {

using main_import_export_bench::ExportProject;
using main_import_export_bench::kBigObjects;
using main_import_export_bench::kObjectsPerClass;

ExportProject* gProject = nullptr;

bool skippedWithoutProject(benchmark::State& state) {
  if (gProject->failure().empty()) return false;
  state.SkipWithError(gProject->failure().c_str());
  return true;
}

void BM_ExportTenClassesOf2000Objects(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  for (auto _ : state) gProject->exportChoice();
  if (std::filesystem::file_size("ExportResult.txt") < 20000 * 40) state.SkipWithError("the export is too short");
}
BENCHMARK(BM_ExportTenClassesOf2000Objects)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportTenClassesOf2000Objects(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  if (!std::filesystem::exists("ExportResult.txt")) gProject->exportChoice();
  for (auto _ : state) {
    gProject->importFile();
    state.PauseTiming();
    if (ExportProject::ownObjectCount("C9") != 2 * kObjectsPerClass) state.SkipWithError("not all were imported");
    gProject->deleteImported();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportTenClassesOf2000Objects)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InstancesListOf10000Objects(benchmark::State& state) {
  if (skippedWithoutProject(state)) return;
  for (auto _ : state) {
    if (gProject->listBigInstances() != kBigObjects) state.SkipWithError("not every instance was listed");
  }
}
BENCHMARK(BM_InstancesListOf10000Objects)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  auto project = std::make_unique<ExportProject>();
  gProject = project.get();
  RunBenchmarkRounds();
  for (const auto& message : project->ui().messages()) {
    std::fprintf(stderr, "message box: %s\n", platform::toUtf8(message.text).c_str());
  }
  benchmark::Shutdown();
  return 0;
}
