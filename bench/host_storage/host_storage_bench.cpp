// A diagram of 1,000 boxes with two compartments each and 1,000 lines, stored in the repository's
// texts: opened (texts to host block to editor diagram) and saved (editor diagram to host block
// to texts). Goals: open under 1 s, save under 0.5 s.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "common/instruction_count.h"
#include "common/plano_box_grid.h"
#include "host/editor_metamodel.h"
#include "host/stored_diagram.h"
#include "main_test_kit/tool_fixture.h"
#include "plano/diagram.h"
#include "plano/host_format.h"
#include "plano/session.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"

namespace {

using namespace main_test_kit;

constexpr int kBoxes = 1000;
constexpr int kLines = 1000;
constexpr int kColumns = 40;
const host::ProjectFont kFont{u"Arial", 186};

// Owns a project folder in the temp directory and the repository connection to it: the constructor
// writes, connects and fills it, the destructor takes it all away again. The folder name carries
// the process id, so two runs at the same time do not share a folder.
class StoredProject {
 public:
  StoredProject()
      : folder_(std::filesystem::temp_directory_path() /
                ("host_storage_bench." + std::to_string(QCoreApplication::applicationPid()))) {
    // A process id can come round again, so a folder left under the same name is cleared before
    // anything is written.
    std::filesystem::remove_all(folder_);
    SetSoftwareRootForTesting(platform::fromUtf8(folder_.string()));
    ToolTable table;
    table.diagramTypes.push_back({"classDiagram", "Classes"});
    writeToolFolder(folder_ / "Tool", {});
    copyToolIntoProject(folder_ / "Tool", folder_ / "Project");
    ConnectRepository4(platform::fromUtf8((folder_ / "Project").string()).c_str());
    // The key must be the one put into the table above; the id found under it is what fill() links
    // every element to, so it is set before fill() runs.
    diagram = buildToolDefinition(table).diagrams["classDiagram"];
    host::BindEditorMetamodelIds();
    fill();
  }
  ~StoredProject() {
    SaveRequest(12);
    // The repository is disconnected before its folder is removed.
    DisconnectRepository4();
    SetSoftwareRootForTesting(u"");
    std::filesystem::remove_all(folder_);
  }

  int32_t diagram = 0;

 private:
  void fill() {
    const int32_t nodeStyle = createObject("NodeStyle");
    const int32_t edgeStyle = createObject("EdgeStyle");
    const int32_t compartStyle = createObject("CompartStyle");
    std::vector<int32_t> nodes;
    for (int i = 0; i < kBoxes; ++i) {
      const int32_t node = element("Node", nodeStyle, "[[1;0;1;0;0;0;16777215;0;][;]]");
      // Box 41 falls in column 1, row 1 and gets "150;60;200;100;150;60;0;"; the last box, 999, in
      // column 39, row 24, gets 7800 and 2400 in the third and fourth fields.
      setAttr(node, "location",
              "150;60;" + std::to_string(i % kColumns * 200) + ";" + std::to_string(i / kColumns * 100) + ";150;60;0;");
      for (const char* text : {"Name of the class", "attribute: Integer"}) {
        const int32_t compartment = createObject("Compartment");
        link("Element", "compartment", node, compartment);
        link("Compartment", "compartStyle", compartment, compartStyle);
        setAttr(compartment, "input", text);
        setAttr(compartment, "style", "[Name;0;0;[0;0;0;0;0;0;16777215;0;]142;17;4;2;1;[186;0;-16;0;0;Arial;][;]]");
      }
      nodes.push_back(node);
    }
    for (int i = 0; i < kLines; ++i) {
      const int32_t edge = element(
          "Edge", edgeStyle,
          "[[0;0;1;0;0;0;16777215;0;]1;[0;0;1;0;0;0;16777215;0;][0;0;1;0;0;0;16777215;0;][0;0;0;0;0;0;16777215;0;]]");
      link("Edge", "start", edge, nodes[size_t(i)]);
      link("Edge", "end", edge, nodes[size_t((i * 7 + 1) % kBoxes)]);
      setAttr(edge, "location", "2\\" + std::to_string(i) + ",0\\" + std::to_string(i) + ",100\\");
    }
  }

  int32_t element(const char* cls, int32_t style, const std::string& look) {
    const int32_t id = createObject(cls);
    link("Element", "graphDiagram", id, diagram);
    link("Element", "elemStyle", id, style);
    setAttr(id, "style", look);
    return id;
  }

  std::filesystem::path folder_;
};

// The project is built at the first call, after the application object has been asked for, and
// then shared by both benchmarks until the program ends.
StoredProject& Project() {
  bench_support::OffscreenApp();
  static StoredProject project;
  return project;
}

void BM_OpenDiagram(benchmark::State& state) {
  const int32_t diagram = Project().diagram;
  InstructionCount counted(state);
  for (auto _ : state) {
    // A fresh session each round keeps one opening from building on another; the opened diagram is
    // a temporary that goes before the session does, and its destruction is timed too.
    GESession session;
    host::LoadBlock load = host::BuildLoadBlock(diagram, kFont);
    benchmark::DoNotOptimize(LoadDiagramForVL(session, std::move(load.block)));
  }
}
BENCHMARK(BM_OpenDiagram)->Unit(benchmark::kMillisecond);

void BM_SaveDiagram(benchmark::State& state) {
  const int32_t diagram = Project().diagram;
  GESession session;
  // Opened once, outside the timed loop, so that only saving is measured. The session is declared
  // first and therefore outlives the diagram.
  const std::unique_ptr<GEDiagram> opened = LoadDiagramForVL(session, host::BuildLoadBlock(diagram, kFont).block);
  state.counters["boxes"] = double(opened->Boxes().size());
  state.counters["lines"] = double(opened->Lines().size());
  InstructionCount counted(state);
  for (auto _ : state) benchmark::DoNotOptimize(host::StoreDiagramTexts(diagram, SaveDiagramForVL(*opened)));
}
BENCHMARK(BM_SaveDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
