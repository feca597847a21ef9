// metamodel::initialize on the tool metamodel: 1789 to 1846 lookups by name. Goal: under 1 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "common/instruction_count.h"
#include "empty_metamodel.h"
#include "metamodel/ids.h"
#include "metamodel/registry.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace {

// A project in a fresh temporary folder with the tool metamodel, connected while it lives.
class ToolProject {
 public:
  ToolProject() : folder_(std::filesystem::temp_directory_path() / "dialog_metamodel_bench") {
    // An aborted run never reaches the destructor and leaves its folder behind. Clearing it first
    // means every run starts from the same bare project.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Project");
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before ConnectRepository4 opens the folder.
    std::ofstream(folder_ / "Project" / "metamodel.xml", std::ios::binary) << toolmm::kEmptyMetamodel;
    SetSoftwareRootForTesting(platform::fromUtf8(folder_.string()));
    // The tool metamodel is built only once the connection has returned 1, and a single refused
    // element is enough to leave connected_ false.
    connected_ = ConnectRepository4(platform::fromUtf8((folder_ / "Project").string()).c_str()) == 1 &&
                 toolmm::buildInRepository(toolmm::toolMetamodel()).refused.empty();
  }
  ~ToolProject() {
    // SaveRequest has to come before the disconnect that it is meant for, and the folder goes
    // last, when the repository no longer uses it.
    SaveRequest(12);
    DisconnectRepository4();
    std::filesystem::remove_all(folder_);
  }
  bool connected() const { return connected_; }

 private:
  std::filesystem::path folder_;
  bool connected_ = false;
};

void BM_Initialize(benchmark::State& state) {
  // Building and removing the project stay outside the measured loop. The destructor also cleans
  // up on the early return below.
  ToolProject project;
  if (!project.connected()) {
    state.SkipWithError("the tool metamodel could not be built");
    return;
  }
  InstructionCount counted(state);
  for (auto _ : state) {
    metamodel::initialize(false);
    benchmark::DoNotOptimize(metamodel::VerticalScrollBoxWrapperIds.container);
  }
}
BENCHMARK(BM_Initialize)->Unit(benchmark::kMicrosecond);

}  // namespace
