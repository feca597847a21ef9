// The metamodel window of the default tool's metamodel opened with the registered editor
// control, and the undo of a step that deleted 500 elements shown in an open diagram.
// Goals: each under 0.5 s.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/instruction_count.h"
#include "common/offscreen_app.h"
#include "host/trovi.h"
#include "main_test_kit/tool_fixture.h"
#include "repository/oxu_rep.h"
#include "platform/testing/recording_ui.h"
#include "support/host_project.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace {

// The host tests' project, set up once in a fresh folder, with the registered control.
class Project final : public host_testing::HostProjectTest {
 public:
  Project() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("host_views_bench." + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    platform::setUiServices(&platform::testing::testUi());
    SetUp();
    host::setEditorControlFactory(nullptr);
  }
  ~Project() override { TearDown(); }

  void TestBody() override {}

  // The window of the project's class diagram, announced.
  host::TMyMDIForm* openClasses() {
    host::TMyMDIForm* window = open(classes);
    QCoreApplication::processEvents();
    return window;
  }
  int32_t diagram() const { return classes; }
};

void BM_OpenMetamodelWindow(benchmark::State& state) {
  bench_support::OffscreenApp();
  Project project;
  InstructionCount counted(state);
  for (auto _ : state) {
    VL_Trovi_OpenMetaModel();
    counted.pause();
    state.PauseTiming();
    if (!host::FindEditorWindow(host::kMetamodelDiagram)) {
      state.SkipWithError("no metamodel window");
      break;
    }
    VL_Trovi_CloseEditor(0, host::kMetamodelDiagram);
    state.ResumeTiming();
    counted.resume();
  }
}
BENCHMARK(BM_OpenMetamodelWindow)->Unit(benchmark::kMillisecond);

constexpr int kDeleted = 500;

// One step draws the elements' boxes, the next deletes elements and boxes together, as a
// deletion by the transformations and the consolidation that follows it do.
void fillAndDelete(host::TMyMDIForm& window) {
  host::EditorControl& control = window.Control();
  std::vector<int32_t> elements;
  std::vector<int32_t> boxes;
  for (int i = 0; i < kDeleted; ++i) {
    elements.push_back(main_test_kit::createObject("Node"));
    boxes.push_back(control.GEDiagramCreateBox(window.EditorDiagram, 0));
    control.GESymbolSetExtId(boxes.back(), elements.back(), 0);
    control.GESymbolSetPosition(boxes.back(), (i % 25) * 120, (i / 25) * 60);
  }
  control.GESaveForUndo(1);
  CreateCheckPoint();
  window.RecordUndoSteps = false;
  for (int i = 0; i < kDeleted; ++i) {
    DeleteObjectHard(elements[static_cast<size_t>(i)]);
    control.GEDiagramRemoveSymbol(window.EditorDiagram, boxes[static_cast<size_t>(i)]);
  }
  control.GESaveForUndo(1);
  window.RecordUndoSteps = true;
}

void BM_UndoADeletionOf500Elements(benchmark::State& state) {
  bench_support::OffscreenApp();
  Project project;
  host::TMyMDIForm* window = project.openClasses();
  fillAndDelete(*window);
  InstructionCount counted(state);
  for (auto _ : state) {
    VL_Trovi_MakeUndo(project.diagram());
    counted.pause();
    state.PauseTiming();
    if (window->Control().GEDiagramGetBoxCount(window->EditorDiagram) != kDeleted) {
      state.SkipWithError("the boxes did not come back");
      break;
    }
    VL_Trovi_MakeRedo(project.diagram());
    state.ResumeTiming();
    counted.resume();
  }
}
BENCHMARK(BM_UndoADeletionOf500Elements)->Unit(benchmark::kMillisecond);

}  // namespace
