// One more box drawn end to end on a diagram of 1,000 boxes with two compartments each and
// 1,000 lines, as the user draws it: the palette button pressed and a click on the editor,
// through the registered editor control, the window's callback bridge, the runtime folder's main
// transformations and the commands they queue, until the box is drawn and painted; both while
// the user goes on drawing and as the first box after the diagram was opened. Goal: under 50 ms.
#include <QApplication>
#include <QSize>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/instruction_count.h"
#include "host/trovi.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"
#include "rounds/benchmark_rounds.h"

namespace {

namespace fs = std::filesystem;
using namespace main_test_kit;
using host::TMyMDIForm;

constexpr int kBoxes = 1000;
constexpr int kColumns = 40;
constexpr int kCellWidth = 160;
constexpr int kCellHeight = 100;
// The boxes lie below this line; the new box is drawn above it.
constexpr int kGridTop = 300;
const QPoint kNewBoxAt(150, 120);
const char* const kCompartments[] = {"Name", "Note"};

// The main road's box type with two compartments.
ToolTable flowTool() {
  ToolTable table = host_testing::roadTool();
  for (const char* compartment : kCompartments) table.compartTypes.push_back({"Process", compartment, {}});
  return table;
}

int boxCount(TMyMDIForm& window) { return window.Control().GEDiagramGetBoxCount(window.EditorDiagram); }

// The project created from the tool, its project diagram filled and shown as a complete load.
class LargeDiagram final : public host_testing::RoadTest {
 public:
  LargeDiagram()
      : folder_(fs::temp_directory_path() /
                ("host_bridge_bench." + std::to_string(QCoreApplication::applicationPid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
    platform::setUiServices(&platform::testing::testUi());
    createProjectFrom(flowTool());
    if (host::EditorWindows().empty()) {
      failure_ = "the project was not created";
      return;
    }
    fill();
  }
  ~LargeDiagram() override {
    TearDown();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder_);
  }

  void TestBody() override {}

  const std::string& failure() const { return failure_; }
  TMyMDIForm& window() const { return *window_; }
  int32_t diagram() const { return diagram_; }
  QToolButton* boxButton() const { return window_->PaletteButtons()[1]; }
  // The left button pressed and released at the place of the editor.
  void drawAt(QPoint at) const { drag(window_, at, at); }

  // The window closed, which saves the diagram, and opened again and painted, as the user sees
  // it before drawing.
  void reopen() {
    VL_Trovi_CloseEditor(0, diagram_);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_ = static_cast<TMyMDIForm*>(VL_Trovi_OpenEditor(0, diagram_, 0));
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }

 private:
  // The first box is drawn from the palette and gives the others its look; the rest are made
  // in the repository. The lines are left to the consolidation of the first opening, whose
  // result the second opening loads whole.
  void fill() {
    window_ = host::EditorWindows().front();
    diagram_ = window_->DiagramId;
    const int32_t box = drawBox(window_, boxButton(), cellCentre(0));
    if (box == 0) {
      failure_ = "the first box was not drawn";
      return;
    }
    const int32_t first = window_->Control().GESymbolGetExtId(box);
    reopen();  // stores the first box's look and size
    DisableUndo();
    std::vector<int32_t> nodes{first};
    for (int i = 1; i < kBoxes; ++i) nodes.push_back(node(first, i));
    for (int i = 0; i < kBoxes; ++i) {
      setCompartmentTexts(nodes[static_cast<size_t>(i)], i);
      edge(nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>((i + 1) % kBoxes)]);
    }
    EnableUndo();
    CreateCheckPoint();
    reopen();
    reopen();
    checkShown();
  }

  static QPoint cellCentre(int index) {
    return {(index % kColumns) * kCellWidth + kCellWidth / 2,
            kGridTop + (index / kColumns) * kCellHeight + kCellHeight / 2};
  }

  int32_t element(const char* className, const char* typeId) const {
    const int32_t made = createObject(className);
    link("Element", "elemType", made, objectsById("ElemType").at(typeId));
    link("Element", "elemStyle", made, objectsById("ElemStyle").at(std::string(typeId) + "Style"));
    link("Element", "graphDiagram", made, diagram_);
    return made;
  }

  // A box of the first one's look and size, with compartments of its compartments' looks, in
  // the grid's cell.
  int32_t node(int32_t first, int index) const {
    const int32_t made = element("Node", "Process");
    setAttr(made, "style", attrOf(first, "style"));
    // w;h;x;y;requested w;requested h;alignment;
    const QSize size = sizeOf(first);
    const QPoint corner = cellCentre(index) - QPoint(size.width() / 2, size.height() / 2);
    const std::string w = std::to_string(size.width());
    const std::string h = std::to_string(size.height());
    const std::string x = std::to_string(corner.x());
    const std::string y = std::to_string(corner.y());
    setAttr(made, "location", w + ";" + h + ";" + x + ";" + y + ";" + w + ";" + h + ";0;");
    for (const int32_t model : partnersOf(first, "compartment")) {
      const int32_t compartment = createObject("Compartment");
      link("Compartment", "compartType", compartment, partnersOf(model, "compartType").front());
      for (const int32_t style : partnersOf(model, "compartStyle")) {
        link("Compartment", "compartStyle", compartment, style);
      }
      setAttr(compartment, "style", attrOf(model, "style"));
      link("Element", "compartment", made, compartment);
    }
    return made;
  }

  // The width and height with which a box's stored location begins.
  static QSize sizeOf(int32_t box) {
    const std::string location = attrOf(box, "location");
    return {std::stoi(location), std::stoi(location.substr(location.find(';') + 1))};
  }

  static void setCompartmentTexts(int32_t node, int index) {
    const std::vector<int32_t> compartments = partnersOf(node, "compartment");
    for (size_t c = 0; c < compartments.size(); ++c) {
      const std::string text = std::string(kCompartments[c % 2]) + " " + std::to_string(index);
      setAttr(compartments[c], "input", text);
      setAttr(compartments[c], "value", text);
    }
  }

  void edge(int32_t start, int32_t end) const {
    const int32_t made = element("Edge", "Flow");
    link("Edge", "start", made, start);
    link("Edge", "end", made, end);
  }

  void checkShown() {
    if (!window_ || window_->IncompleteLoad || boxCount(*window_) != kBoxes ||
        window_->Control().GEDiagramGetLineCount(window_->EditorDiagram) != kBoxes) {
      failure_ = "the diagram does not show 1,000 boxes and 1,000 lines";
      return;
    }
    host::EditorControl& control = window_->Control();
    for (int i = 0; i < kBoxes; ++i) {
      if (control.GESymbolGetCompartmentCount(control.GEDiagramGetBox(window_->EditorDiagram, i)) < 2) {
        failure_ = "a box shows fewer than two compartments";
        return;
      }
    }
  }

  fs::path folder_;
  std::string failure_;
  TMyMDIForm* window_ = nullptr;
  int32_t diagram_ = 0;
};

// Built once for all runs and repetitions: building it takes far longer than a run.
LargeDiagram* gDiagram = nullptr;

// The box drawn and shown, timed; then, untimed, taken away again by the undo. False, with the
// run skipped, when either failed.
bool drawThenUndo(benchmark::State& state, InstructionCount& counted, LargeDiagram& diagram) {
  TMyMDIForm& window = diagram.window();
  diagram.boxButton()->click();
  diagram.drawAt(kNewBoxAt);
  QApplication::processEvents();
  counted.pause();
  state.PauseTiming();
  const bool drawn = boxCount(window) == kBoxes + 1;
  VL_Trovi_MakeUndo(diagram.diagram());
  QApplication::processEvents();
  const bool undone = boxCount(window) == kBoxes;
  if (!drawn || !undone) state.SkipWithError(drawn ? "the undo did not take the box away" : "no box was drawn");
  state.ResumeTiming();
  counted.resume();
  return drawn && undone;
}

bool ready(benchmark::State& state, const LargeDiagram& diagram) {
  if (diagram.failure().empty()) return true;
  state.SkipWithError(diagram.failure().c_str());
  return false;
}

// The box drawn while the user goes on drawing in the open diagram.
void BM_DrawOneMoreBoxOn1000Boxes(benchmark::State& state) {
  if (!ready(state, *gDiagram)) return;
  InstructionCount counted(state);
  for (auto _ : state) {
    if (!drawThenUndo(state, counted, *gDiagram)) break;
  }
}
BENCHMARK(BM_DrawOneMoreBoxOn1000Boxes)->Unit(benchmark::kMillisecond);

// The first box drawn after the diagram was opened, when the window has made nothing yet.
void BM_FirstBoxAfterOpening(benchmark::State& state) {
  if (!ready(state, *gDiagram)) return;
  InstructionCount counted(state);
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    gDiagram->reopen();
    state.ResumeTiming();
    counted.resume();
    if (!drawThenUndo(state, counted, *gDiagram)) break;
  }
}
BENCHMARK(BM_FirstBoxAfterOpening)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  auto diagram = std::make_unique<LargeDiagram>();
  gDiagram = diagram.get();
  RunBenchmarkRounds();
  diagram.reset();
  benchmark::Shutdown();
  return 0;
}
