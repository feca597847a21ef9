// The HTML export of a project with 20 diagrams of 200 boxes each: every diagram rebuilt,
// pictured and paged, and the contents page. Goal: under 5 s.
#include <QApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/instruction_count.h"
#include "fake_main_window.h"
#include "htmlexport/pexo.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "support/test_project.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"
#include "rounds/benchmark_rounds.h"

namespace {

using namespace main_test_kit;

constexpr int kDiagrams = 20;
constexpr int kColumns = 20;
constexpr int kRows = 10;

// Boxes in a grid, each with a caption; every tenth links to the next diagram's page.
void fillDiagram(int32_t diagram, int32_t next) {
  // Boxes go row by row: box 45 is in column 5, row 2, so it stands at x = 720, y = 200.
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int32_t node = createObject("Node");
    const int x = 20 + (i % kColumns) * 140, y = 20 + (i / kColumns) * 90;
    setAttr(node, "location", "120;60;" + std::to_string(x) + ";" + std::to_string(y) + ";120;60;0;");
    link("Element", "graphDiagram", node, diagram);
    const int32_t compartment = createObject("Compartment");
    const std::string text = "Box " + std::to_string(i);
    // Boxes 0, 10, 20 and so on carry the id of the next diagram inside the link markup, which
    // makes 20 links in each diagram and 400 in the project.
    setAttr(compartment, "input",
            i % 10 == 0 ? "<L LREF=\"a</>" + std::to_string(next) + "</>c\">" + text + "</L>" : text);
    link("Element", "compartment", node, compartment);
  }
}

// All diagrams are created before any is filled, because the link texts of one need the id of the
// next. The diagrams form a ring: the last, 19, links back to diagram 0.
void fillProject() {
  const int32_t type = createObject("GraphDiagramType");
  setAttr(type, "caption", "Process");
  std::vector<int32_t> diagrams;
  for (int d = 0; d < kDiagrams; ++d) {
    diagrams.push_back(createObject("GraphDiagram"));
    setAttr(diagrams.back(), "caption", "Diagram " + std::to_string(d));
    link("GraphDiagram", "graphDiagramType", diagrams.back(), type);
  }
  for (int d = 0; d < kDiagrams; ++d) fillDiagram(diagrams[size_t(d)], diagrams[size_t((d + 1) % kDiagrams)]);
}

// A fresh folder for the project, the repository's log and the export.
std::filesystem::path enterWorkFolder() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("html_export_bench." + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "out");
  // Files written under relative names land in this folder from here on, so it is entered before
  // the project is connected.
  std::filesystem::current_path(folder);
  return folder;
}

void BM_ExportProject(benchmark::State& state) {
  const std::filesystem::path folder = enterWorkFolder();
  head::testing::FakeMainWindow window;
  window.repository = (folder / "Project").string();
  head::setMainWindow(&window, qApp, QGuiApplication::primaryScreen());
  platform::testing::RecordingUi ui;
  platform::setUiServices(&ui);
  if (!head::testing::connectEmptyProject()) {
    state.SkipWithError("the project could not be connected");
    return;
  }
  // The project starts out empty, so the metamodel is built before fillProject() creates objects
  // of its classes.
  toolmm::buildInRepository(toolmm::toolMetamodel());
  fillProject();
  VL_Pexo_Init();
  VL_Pexo_OpenProject();

  InstructionCount counted(state);
  for (auto _ : state) {
    // The folder question is answered ahead of each export, so no round waits for a user. All
    // rounds name the same folder, so later ones export over the pages of the first.
    ui.answerFolder(platform::fromUtf8((folder / "out").string()));
    VL_Pexo_ExportProjectToHTML();
  }

  VL_Pexo_Release();
  head::testing::disconnectProject();
  platform::setUiServices(nullptr);
  head::setMainWindow(nullptr, nullptr, nullptr);
  // The process steps out of the folder before deleting it, since some systems refuse to remove a
  // current directory.
  std::filesystem::current_path(folder.parent_path());
  std::filesystem::remove_all(folder);
}
// With a fixed count the library makes no trial runs to find one, so the costly project setup is
// not repeated for them.
BENCHMARK(BM_ExportProject)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The widgets need an application object that lives on the stack of main.
int main(int argc, char** argv) {
  // Qt reads this variable while the application object is constructed, so it has to be set first;
  // the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // QApplication has already taken its own options out of argc and argv, leaving the rest for the
  // benchmark options.
  InitializeBenchmarkRounds(&argc, argv);
  RunBenchmarkRounds();
  benchmark::Shutdown();
  return 0;
}
