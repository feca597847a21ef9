// The metamodel window of the default tool's metamodel opened with the registered editor
// control. Goal: under 0.5 s.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "host/trovi.h"
#include "platform/testing/recording_ui.h"
#include "support/host_project.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "host_views_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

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
};

void BM_OpenMetamodelWindow(benchmark::State& state) {
  App();
  Project project;
  for (auto _ : state) {
    VL_Trovi_OpenMetaModel();
    state.PauseTiming();
    if (!host::FindEditorWindow(host::kMetamodelDiagram)) {
      state.SkipWithError("no metamodel window");
      break;
    }
    VL_Trovi_CloseEditor(0, host::kMetamodelDiagram);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenMetamodelWindow)->Unit(benchmark::kMillisecond);

}  // namespace
