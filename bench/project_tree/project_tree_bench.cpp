// The tree of a project with 100 diagram types and 5,000 diagrams rebuilt as after every edit
// that queues an OkCmd, up to the one repaint that follows. Goal: under 16 ms.
#include <QApplication>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/instruction_count.h"
#include "fake_main_window.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/project_objects.h"
#include "support/test_project.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"
#include "tree/vl_tree.h"
#include "rounds/benchmark_rounds.h"

namespace {

constexpr int kDiagramTypes = 100;
constexpr int kDiagramsPerType = 50;

void fillProject() {
  for (int t = 0; t < kDiagramTypes; ++t) {
    const int32_t type = vltree::testing::addDiagramType(u"Diagram type " + platform::fromUtf8(std::to_string(t)));
    for (int d = 0; d < kDiagramsPerType; ++d) {
      vltree::testing::addDiagram(type, u"Diagram " + platform::fromUtf8(std::to_string(t) + "." + std::to_string(d)));
    }
  }
}

// A fresh folder for the project and the repository's log.
void enterWorkFolder() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("project_tree_bench." + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
}

void BM_RebuildAfterOkCmd(benchmark::State& state) {
  enterWorkFolder();
  head::testing::FakeMainWindow window;
  new QVBoxLayout(&window.firstLeftPanel);
  window.firstLeftPanel.resize(250, 700);
  window.firstLeftPanel.show();
  head::setMainWindow(&window, qApp, QGuiApplication::primaryScreen());
  if (!head::testing::connectEmptyProject()) {
    state.SkipWithError("the project could not be connected");
    return;
  }
  toolmm::buildInRepository(toolmm::toolMetamodel());
  fillProject();
  VL_Tree_Init();
  VL_Tree_OpenProject();
  const int32_t okCmd = GetObjectTypeIdByName(u"OkCmd");
  QCoreApplication::processEvents();

  InstructionCount counted(state);
  for (auto _ : state) {
    VL_Tree_Continue(okCmd);
    QCoreApplication::processEvents();
  }

  VL_Tree_Close();
  head::testing::disconnectProject();
  head::setMainWindow(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_RebuildAfterOkCmd)->Unit(benchmark::kMillisecond);

}  // namespace

// The widgets need an application object that lives on the stack of main.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  RunBenchmarkRounds();
  benchmark::Shutdown();
  return 0;
}
