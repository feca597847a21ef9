/*
 * Makes a tool folder and a project from it in the current folder for each test, connects the
 * repository, binds the editor host to a test main window and undoes all of this in reverse order
 * afterwards. The fixture's tool table is both the source of the definition and the key to it:
 * SetUp looks up the type and the diagram under "classDiagram". The main window object is handed
 * over by pointer, so it stays registered just between SetUp and TearDown.
 */
#include "support/host_project.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <filesystem>

#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "platform/path.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "window/diagram_window.h"

namespace host_testing {

using namespace main_test_kit;

HostMainWindow::HostMainWindow() {
  controlBar = new QWidget(&window);
  auto* row = new QHBoxLayout(controlBar);
  row->addStretch();
  window.setMenuWidget(controlBar);
  area = new QMdiArea(&window);
  window.setCentralWidget(area);
  window.resize(1000, 700);
  window.show();
}

// A test class that overrides this must keep the id "classDiagram", because SetUp takes the type
// and its diagram from the built definition under that key.
ToolTable HostProjectTest::toolTable() const {
  ToolTable table;
  table.diagramTypes.push_back({"classDiagram", "Classes"});
  table.elemTypes.push_back({"NodeType", "Class", "classDiagram", {}, {}});
  table.elemTypes.push_back({"EdgeType", "Association", "classDiagram", {}, {}});
  table.palette.push_back({"classDiagram", "Class", "Class"});
  table.palette.push_back({"classDiagram", "Association", "Association"});
  return table;
}

// The order matters: the project folder must exist before the repository connects to it, and the
// main window and the control factory must be in place before the host opens the project.
void HostProjectTest::SetUp() {
  const std::filesystem::path here = std::filesystem::current_path();
  SetSoftwareRootForTesting(platform::fromUtf8(here.string()));
  writeToolFolder(here / "Tool", {});
  copyToolIntoProject(here / "Tool", here / "Project");
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8((here / "Project").string()).c_str()), 1);
  tool = buildToolDefinition(toolTable());
  // The runtime folder's pictures without its libraries: no transformation runs.
  std::filesystem::create_directories(here / "Runtime");
  // Without an overwrite option the copy throws when a picture is there already, so the current
  // folder must not hold one from an earlier test.
  std::filesystem::copy(std::filesystem::path(platform::runtimeFolder()) / "Images", here / "Runtime" / "Images",
                        std::filesystem::copy_options::recursive);
  main.runtime = (here / "Runtime").string();
  main.repository = (here / "Project").string();
  main.tool = (here / "Tool").string();
  head::setMainWindow(&main, qApp, QGuiApplication::primaryScreen());
  host::setEditorControlFactory(&RecordingControl::create);
  // These records are static and outlast a test; emptied here, they show a test just its own
  // controls.
  RecordingControl::made().clear();
  RecordingControl::refuseLoads() = false;
  RecordingControl::destroyedWithActiveDiagram().clear();
  VL_Trovi_Init();
  VL_Trovi_OpenProject();
  classDiagramType = tool.diagramTypes["classDiagram"];
  classes = tool.diagrams["classDiagram"];
  setAttr(classDiagramType, "caption", "Class Diagram");
}

// The host closes while its control factory and main window are still registered, and the
// repository is disconnected after that.
void HostProjectTest::TearDown() {
  VL_Trovi_CloseProject();
  VL_Trovi_Close();
  host::setEditorControlFactory(nullptr);
  head::setMainWindow(nullptr, nullptr, nullptr);
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
}

host::TMyMDIForm* HostProjectTest::open(int32_t diagram, int32_t context) {
  return static_cast<host::TMyMDIForm*>(VL_Trovi_OpenEditor(0, diagram, context));
}

// The cast is unchecked and holds because SetUp made RecordingControl::create the factory; a test
// that sets another factory must not call this.
RecordingControl& HostProjectTest::controlOf(host::TMyMDIForm* window) {
  return static_cast<RecordingControl&>(window->Control());
}

int32_t HostProjectTest::newDiagram(const std::string& caption) {
  const int32_t diagram = createObject("GraphDiagram");
  setAttr(diagram, "caption", caption);
  link("GraphDiagram", "graphDiagramType", diagram, classDiagramType);
  return diagram;
}

std::vector<std::string> HostProjectTest::boxCaptions() const {
  std::vector<std::string> captions;
  for (const auto& message : platform::testing::testUi().messages()) {
    captions.push_back(platform::toUtf8(message.caption) + ": " + platform::toUtf8(message.text));
  }
  return captions;
}

}  // namespace host_testing
