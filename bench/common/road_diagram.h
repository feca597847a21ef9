#pragma once
// A project of the host tests' road tool whose "Process" boxes show two compartments, made in a
// fresh folder and opened as the user opens it, its project diagram filled with boxes in a grid
// (and, when asked, a ring of "Flow" lines between them) and shown as a complete load: the
// registered editor control, the window's callback bridge and the runtime folder's main
// transformations, as the program has them. Built once for all runs of a benchmark program:
// building it takes far longer than a run.
#include <QApplication>
#include <QPoint>
#include <QSize>
#include <QToolButton>

#include <filesystem>
#include <string>
#include <vector>

#include "host/trovi.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace bench_support {

class RoadDiagram final : public host_testing::RoadTest {
 public:
  static constexpr int kColumns = 40;
  static constexpr int kCellWidth = 160;
  static constexpr int kCellHeight = 100;
  // The boxes lie below this line; a box drawn above it stands apart from them.
  static constexpr int kGridTop = 300;

  RoadDiagram(const char* name, int boxes, bool withLines)
      : boxes_(boxes),
        withLines_(withLines),
        folder_(std::filesystem::temp_directory_path() /
                (std::string(name) + "." + std::to_string(QCoreApplication::applicationPid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    platform::setUiServices(&platform::testing::testUi());
    createProjectFrom(tool());
    if (host::EditorWindows().empty()) {
      failure_ = "the project was not created";
      return;
    }
    fill();
  }
  ~RoadDiagram() override {
    TearDown();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder_);
  }

  void TestBody() override {}

  const std::string& failure() const { return failure_; }
  host::TMyMDIForm& window() const { return *window_; }
  int32_t diagram() const { return diagram_; }
  QToolButton* boxButton() const { return window_->PaletteButtons()[1]; }
  int boxCount() const { return window_->Control().GEDiagramGetBoxCount(window_->EditorDiagram); }
  // The left button pressed and released at the place of the editor.
  void drawAt(QPoint at) const { drag(window_, at, at); }

  // The window closed, which saves the diagram, and opened again and painted, as the user sees
  // it before drawing.
  void reopen() {
    VL_Trovi_CloseEditor(0, diagram_);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_ = static_cast<host::TMyMDIForm*>(VL_Trovi_OpenEditor(0, diagram_, 0));
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }

  static QPoint cellCentre(int index) {
    return {(index % kColumns) * kCellWidth + kCellWidth / 2,
            kGridTop + (index / kColumns) * kCellHeight + kCellHeight / 2};
  }

 private:
  static constexpr const char* kCompartments[] = {"Name", "Note"};

  // The main road's box type with two compartments.
  static main_test_kit::ToolTable tool() {
    main_test_kit::ToolTable table = host_testing::roadTool();
    for (const char* compartment : kCompartments) table.compartTypes.push_back({"Process", compartment, {}});
    return table;
  }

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
    for (int i = 1; i < boxes_; ++i) nodes.push_back(node(first, i));
    for (int i = 0; i < boxes_; ++i) {
      setCompartmentTexts(nodes[static_cast<size_t>(i)], i);
      if (withLines_) edge(nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>((i + 1) % boxes_)]);
    }
    EnableUndo();
    CreateCheckPoint();
    reopen();
    reopen();
    checkShown();
  }

  int32_t element(const char* className, const char* typeId) const {
    using namespace main_test_kit;
    const int32_t made = createObject(className);
    link("Element", "elemType", made, objectsById("ElemType").at(typeId));
    link("Element", "elemStyle", made, objectsById("ElemStyle").at(std::string(typeId) + "Style"));
    link("Element", "graphDiagram", made, diagram_);
    return made;
  }

  // A box of the first one's look and size, with compartments of its compartments' looks, in
  // the grid's cell.
  int32_t node(int32_t first, int index) const {
    using namespace main_test_kit;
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
    const std::string location = main_test_kit::attrOf(box, "location");
    return {std::stoi(location), std::stoi(location.substr(location.find(';') + 1))};
  }

  static void setCompartmentTexts(int32_t node, int index) {
    const std::vector<int32_t> compartments = main_test_kit::partnersOf(node, "compartment");
    for (size_t c = 0; c < compartments.size(); ++c) {
      const std::string text = std::string(kCompartments[c % 2]) + " " + std::to_string(index);
      main_test_kit::setAttr(compartments[c], "input", text);
      main_test_kit::setAttr(compartments[c], "value", text);
    }
  }

  void edge(int32_t start, int32_t end) const {
    const int32_t made = element("Edge", "Flow");
    main_test_kit::link("Edge", "start", made, start);
    main_test_kit::link("Edge", "end", made, end);
  }

  void checkShown() {
    const int lines = withLines_ ? boxes_ : 0;
    if (!window_ || window_->IncompleteLoad || boxCount() != boxes_ ||
        window_->Control().GEDiagramGetLineCount(window_->EditorDiagram) != lines) {
      failure_ = "the diagram does not show its boxes and lines";
      return;
    }
    host::EditorControl& control = window_->Control();
    for (int i = 0; i < boxes_; ++i) {
      if (control.GESymbolGetCompartmentCount(control.GEDiagramGetBox(window_->EditorDiagram, i)) < 2) {
        failure_ = "a box shows fewer than two compartments";
        return;
      }
    }
  }

  int boxes_;
  bool withLines_;
  std::filesystem::path folder_;
  std::string failure_;
  host::TMyMDIForm* window_ = nullptr;
  int32_t diagram_ = 0;
};

}  // namespace bench_support
