#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "consolidation/prototypes.h"
#include "main_test_kit/tool_fixture.h"
#include "plano/igewindow.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::TMyMDIForm;

// A member of the control answering through its last parameter.
template <typename... Params, typename... Args>
int32_t Out(IGEWindow& control, HRESULT (IGEWindow::*member)(Params...), Args... args) {
  int32_t result = 0;
  (control.*member)(args..., &result);
  return result;
}

// A diagram window on the registered control, and the repository elements it shows by name.
class Scene {
 public:
  Scene(TMyMDIForm* window, int32_t diagram, const std::map<std::string, int32_t>& styles)
      : window_(window), diagram_(diagram), styles_(styles) {}

  TMyMDIForm& window() { return *window_; }
  host::EditorControl& control() { return window_->Control(); }
  IGEWindow& ge() { return *host::planoInterface(window_->Control()); }
  int32_t editorDiagram() const { return window_->EditorDiagram; }

  int32_t style(const std::string& name) const { return name.empty() ? 0 : styles_.at(name); }

  int32_t node(const std::string& name, const std::string& styleName, const std::string& container = "") {
    const int32_t node = element("Node", name, styleName);
    if (!container.empty()) link("Node", "container", node, at(container));
    return node;
  }
  int32_t edge(const std::string& name, const std::string& start, const std::string& end, const std::string& styleName) {
    const int32_t edge = element("Edge", name, styleName);
    link("Edge", "start", edge, at(start));
    link("Edge", "end", edge, at(end));
    return edge;
  }
  int32_t port(const std::string& name, const std::string& owner, const std::string& styleName) {
    const int32_t port = createObject("Port");
    elements_[name] = port;
    link("Node", "port", at(owner), port);
    if (!styleName.empty()) link("Element", "elemStyle", port, style(styleName));
    return port;
  }
  int32_t compartment(const std::string& owner, const std::string& input, int32_t compartStyle) {
    const int32_t compartment = createObject("Compartment");
    setAttr(compartment, "input", input);
    link("Element", "compartment", at(owner), compartment);
    if (compartStyle != 0) link("Compartment", "compartStyle", compartment, compartStyle);
    return compartment;
  }
  void restyle(const std::string& name, const std::string& styleName) {
    DeleteLinkB(roleId("Element", "elemStyle"), at(name));
    link("Element", "elemStyle", at(name), style(styleName));
  }
  void erase(const std::string& name) { DeleteObjectHard(at(name)); }

  void reconcile() { host::ReconcileEditorDiagram(*window_); }

  int32_t at(const std::string& name) const { return elements_.at(name); }
  // The symbol showing the element: a box, a pin of a box or a line; 0 when none does.
  int32_t symbolOf(const std::string& name) {
    const int32_t element = at(name);
    for (const int32_t symbol : symbols()) {
      if (extIds(symbol).first == element) return symbol;
    }
    return 0;
  }
  std::pair<int32_t, int32_t> extIds(int32_t symbol) {
    int32_t first = 0;
    int32_t second = 0;
    control().GESymbolGetExtId(symbol, first, second);
    return {first, second};
  }
  std::vector<int32_t> boxes() {
    std::vector<int32_t> boxes;
    for (int32_t index = 0, count = control().GEDiagramGetBoxCount(editorDiagram()); index < count; ++index) {
      boxes.push_back(control().GEDiagramGetBox(editorDiagram(), index));
    }
    return boxes;
  }
  std::vector<int32_t> pinsOf(int32_t box) {
    std::vector<int32_t> pins;
    for (int32_t index = 0, count = control().GEBoxGetPinCount(box); index < count; ++index) {
      pins.push_back(control().GEBoxGetPin(box, index));
    }
    return pins;
  }
  std::vector<int32_t> lines() {
    std::vector<int32_t> lines;
    for (int32_t index = 0, count = control().GEDiagramGetLineCount(editorDiagram()); index < count; ++index) {
      lines.push_back(control().GEDiagramGetLine(editorDiagram(), index));
    }
    return lines;
  }
  std::vector<std::string> compartmentTexts(int32_t symbol) {
    std::vector<std::string> texts;
    for (int32_t index = 0, count = control().GESymbolGetCompartmentCount(symbol); index < count; ++index) {
      texts.push_back(platform::toUtf8(control().GECompartmentGetText(control().GESymbolGetCompartment(symbol, index))));
    }
    return texts;
  }

  // Symbols remembered between the two consolidations of a case.
  std::map<std::string, int32_t> remembered;

 private:
  int32_t element(const std::string& className, const std::string& name, const std::string& styleName) {
    const int32_t element = createObject(className);
    elements_[name] = element;
    link("Element", "graphDiagram", element, diagram_);
    if (!styleName.empty()) link("Element", "elemStyle", element, style(styleName));
    return element;
  }
  std::vector<int32_t> symbols() {
    std::vector<int32_t> all;
    for (const int32_t box : boxes()) {
      all.push_back(box);
      for (const int32_t pin : pinsOf(box)) all.push_back(pin);
    }
    for (const int32_t line : lines()) all.push_back(line);
    return all;
  }

  TMyMDIForm* window_;
  int32_t diagram_;
  const std::map<std::string, int32_t>& styles_;
  std::map<std::string, int32_t> elements_;
};

class ConsolidationTest : public HostProjectTest {
 protected:
  ToolTable toolTable() const override {
    ToolTable table = HostProjectTest::toolTable();
    table.elemTypes.push_back({"PortType", "Port", "classDiagram", {}, {}});
    table.styles = {{"Class", "Plain"}, {"Class", "Wide"}, {"Association", "Solid"}, {"Association", "Dashed"},
                    {"Port", "Square"}};
    return table;
  }

  void SetUp() override {
    HostProjectTest::SetUp();
    setAttr(tool.styles["Wide"], "shapeCode", "2");
    setAttr(tool.styles["Wide"], "width", "140");
    setAttr(tool.styles["Wide"], "height", "60");
    setAttr(tool.styles["Dashed"], "lineType", "2");
    setAttr(tool.styles["Dashed"], "startShapeCode", "3");
  }

  // A window on a new diagram in the registered control.
  Scene scene(const std::string& caption) {
    host::setEditorControlFactory(nullptr);
    TMyMDIForm* window = open(newDiagram(caption));
    return Scene(window, window->DiagramId, tool.styles);
  }
};

struct ConsolidationCase {
  const char* name;
  std::function<void(Scene&)> arrange;  // the repository before the first consolidation
  std::function<void(Scene&)> change;   // what the transformations change before the second
  std::function<void(Scene&)> check;    // the editor diagram after the second
};

const ConsolidationCase kCases[] = {
    {"RestyleKeepsThePositionAndTheCompartments",
     [](Scene& s) {
       s.node("A", "Plain");
       s.compartment("A", "Alpha", 0);
     },
     [](Scene& s) {
       const int32_t box = s.symbolOf("A");
       s.remembered["box"] = box;
       s.ge().GESymbolSetPosition(box, 300, 200);
       s.restyle("A", "Wide");
     },
     [](Scene& s) {
       const int32_t box = s.symbolOf("A");
       EXPECT_EQ(box, s.remembered["box"]);
       EXPECT_EQ(s.extIds(box).second, s.style("Wide"));
       EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetPositionX, box), 300);
       EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetPositionY, box), 200);
       EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetShapeCode, box, 1), 2);
       EXPECT_EQ(s.compartmentTexts(box), std::vector<std::string>{"Alpha"});
     }},
    {"ADeletedNodeAndABoxWithoutElementAreRemoved",
     [](Scene& s) {
       s.node("A", "Plain");
       s.node("B", "Plain");
     },
     [](Scene& s) {
       s.erase("A");
       s.control().GEDiagramCreateBox(s.editorDiagram(), 0);
     },
     [](Scene& s) { EXPECT_EQ(s.boxes(), std::vector<int32_t>{s.symbolOf("B")}); }},
    {"ABoxWhoseContainerIsRemovedIsDetachedAndStays",
     [](Scene& s) {
       s.node("P", "Plain");
       s.node("C", "Plain", "P");
     },
     [](Scene& s) {
       EXPECT_EQ(s.control().GESymbolGetFather(s.symbolOf("C")), s.symbolOf("P"));
       s.erase("P");
     },
     [](Scene& s) {
       const int32_t child = s.symbolOf("C");
       ASSERT_NE(child, 0);
       EXPECT_EQ(s.control().GESymbolGetFather(child), 0);
       EXPECT_EQ(s.boxes(), std::vector<int32_t>{child});
     }},
    {"AnEdgeToAnEdgeGetsItsLineInTheSecondPass",
     [](Scene& s) {
       s.node("A", "Plain");
       s.node("B", "Plain");
       s.edge("E1", "A", "B", "Solid");
       s.edge("E2", "A", "E1", "Dashed");
     },
     [](Scene& s) { EXPECT_EQ(s.lines().size(), 2u); },
     [](Scene& s) {
       const int32_t line = s.symbolOf("E2");
       ASSERT_NE(line, 0);
       EXPECT_EQ(s.control().GELineGetStartPin(line), s.symbolOf("A"));
       EXPECT_EQ(s.control().GELineGetEndPin(line), s.symbolOf("E1"));
       EXPECT_EQ(Out(s.ge(), &IGEWindow::GELineGetType, line), 2);
       EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetShapeCode, line, 3), 3);
       EXPECT_EQ(s.lines().size(), 2u);
     }},
    {"PinsFollowThePortOrderAndLinesEndAtThem",
     [](Scene& s) {
       s.node("A", "Plain");
       s.node("B", "Plain");
       for (const char* port : {"P1", "P2", "P3"}) s.port(port, "A", "Square");
       s.edge("E", "B", "P3", "Solid");
     },
     [](Scene& s) {
       EXPECT_EQ(s.pinsOf(s.symbolOf("A")),
                 (std::vector<int32_t>{s.symbolOf("P1"), s.symbolOf("P2"), s.symbolOf("P3")}));
       s.erase("P2");
     },
     [](Scene& s) {
       const int32_t box = s.symbolOf("A");
       EXPECT_EQ(s.pinsOf(box), (std::vector<int32_t>{s.symbolOf("P1"), s.symbolOf("P3")}));
       EXPECT_EQ(s.extIds(s.symbolOf("P3")).second, s.style("Square"));
       EXPECT_EQ(s.control().GELineGetEndPin(s.symbolOf("E")), s.symbolOf("P3"));
     }},
    {"ElementsWithoutStyleShareOnePrototype",
     [](Scene& s) {
       s.node("A", "");
       s.node("B", "");
     },
     [](Scene& s) { s.node("C", ""); },
     [](Scene& s) {
       EXPECT_EQ(s.boxes().size(), 3u);
       EXPECT_EQ(s.extIds(s.symbolOf("C")), std::make_pair(s.at("C"), 0));
       EXPECT_EQ(s.window().Prototypes.Count(), 1);
       // The compartment holder and the one prototype.
       EXPECT_EQ(s.control().GEDiagramGetBoxCount(s.window().TemplateDiagram), 2);
     }},
    {"CompartmentsFollowTheirElement",
     [](Scene& s) {
       s.node("A", "Plain");
       s.compartment("A", "One", 0);
       s.remembered["dropped"] = s.compartment("A", "Two", 0);
     },
     [](Scene& s) {
       DeleteObjectHard(s.remembered["dropped"]);
       setAttr(partnersOf(s.at("A"), "compartment").front(), "input", "First");
     },
     [](Scene& s) { EXPECT_EQ(s.compartmentTexts(s.symbolOf("A")), std::vector<std::string>{"First"}); }},
};

void PrintTo(const ConsolidationCase& test, std::ostream* out) { *out << test.name; }

class ConsolidationCases : public ConsolidationTest, public ::testing::WithParamInterface<ConsolidationCase> {};

TEST_P(ConsolidationCases, BringsTheEditorDiagramInLineWithTheRepository) {
  Scene s = scene(GetParam().name);
  GetParam().arrange(s);
  s.reconcile();
  GetParam().change(s);
  s.reconcile();
  GetParam().check(s);
  EXPECT_EQ(s.window().Rebuilding, 0);
  EXPECT_EQ(s.window().PendingAction, 0);
  EXPECT_TRUE(boxCaptions().empty()) << boxCaptions().front();
}

INSTANTIATE_TEST_SUITE_P(Table, ConsolidationCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host_testing
