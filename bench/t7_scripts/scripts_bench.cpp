// A script whose one text value runs over very many lines, checked whole and then carried out into
// an empty project, as the imports read a script: the time should grow with the script's size,
// not with its square.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/repository_bench_project.h"
#include "t7/script_natives.h"

namespace {

constexpr const char* kProjectFolder = "t7_scripts_bench";
constexpr int32_t kDiscardChanges = 12;

// One object of a new class, whose value is lines of a few words each up to the size asked.
std::string scriptOfSize(int64_t bytes) {
  std::string script =
      "transformation T;\n\nmain procedure p();\nbegin;\n addClass Note;\n addAttr Note.text:String;\n"
      " addObj pp_1:Note;\n setAttr pp_1.text=\"";
  while (static_cast<int64_t>(script.size()) < bytes) script += "one of the many lines of a long note\n";
  return script + "\";\nend;\n";
}

std::string writtenScript(int64_t bytes) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "t7_scripts_bench_script.txt";
  std::ofstream(file, std::ios::binary) << scriptOfSize(bytes);
  return file.string();
}

// Each run reads into a project of its own, so that no run stores its value beside the others'.
void connectEmptyProject() {
  SaveRequest(kDiscardChanges);
  DisconnectRepository4();
  ConnectFreshProject(kProjectFolder);
}

void BM_ValueOverManyLines(benchmark::State& state) {
  const std::string file = writtenScript(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    connectEmptyProject();
    state.ResumeTiming();
    if (!T7_Func_check_script_file(file).empty()) {
      state.SkipWithError("the script does not read");
      break;
    }
    if (T7_Func_import_metamodel_and_data(file) != 1) {
      state.SkipWithError("the object was not made");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ValueOverManyLines)->Arg(524288)->Arg(1048576)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLogWindow(argc, argv); }
