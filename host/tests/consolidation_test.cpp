/*
 * Exercises the step that brings the editor's diagram in line with the repository. A Scene holds
 * both sides: it builds nodes, edges, ports and compartments in the repository under names, calls
 * the consolidation, then looks up the symbols that the control shows for them. Table-driven cases
 * arrange, consolidate, change, consolidate again and check, so what survives between two runs is
 * visible. Single tests cover picture sizes, prototypes, style resets, stored locations, undo
 * states and pending user actions. Some of them open the real control and send it mouse events,
 * others read what a recording control was told.
 */
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QAction>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "consolidation/prototypes.h"
#include "main_test_kit/tool_fixture.h"
#include "plano/igewindow.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::TMyMDIForm;
using platform::testing::testUi;

// A member of the control answering through its last parameter.
template <typename... Params, typename... Args>
int32_t Out(IGEWindow& control, HRESULT (IGEWindow::*member)(Params...), Args... args) {
  // The HRESULT is dropped, so a call that writes nothing answers 0. A check against 0 therefore
  // cannot tell a real 0 from a failed call.
  int32_t result = 0;
  (control.*member)(args..., &result);
  return result;
}

// A diagram window on the registered control, and the repository elements it shows by name.
class Scene {
 public:
  // The styles are kept by reference: the map passed in must outlive the scene, and a temporary
  // one would leave it dangling.
  Scene(TMyMDIForm* window, int32_t diagram, const std::map<std::string, int32_t>& styles)
      : window_(window), diagram_(diagram), styles_(styles) {}

  TMyMDIForm& window() { return *window_; }
  host::EditorControl& control() { return window_->Control(); }
  IGEWindow& ge() { return *host::planoInterface(window_->Control()); }
  // The control's own id of the diagram, used in the GEDiagram calls. It is another number than
  // the repository's id in diagram_, to which elements are linked.
  int32_t editorDiagram() const { return window_->EditorDiagram; }

  // An empty name stands for no style and gives 0; an unknown name throws, which fails the test at
  // the place of the misspelling.
  int32_t style(const std::string& name) const { return name.empty() ? 0 : styles_.at(name); }

  // A container has to be created before the node that names it, because at() throws for a name
  // not yet registered.
  int32_t node(const std::string& name, const std::string& styleName, const std::string& container = "") {
    const int32_t node = element("Node", name, styleName);
    if (!container.empty()) link("Node", "container", node, at(container));
    return node;
  }
  // Both ends are looked up among all named elements, so an edge may start or end at a node, a
  // port or another edge, provided that one was created earlier.
  int32_t edge(const std::string& name, const std::string& start, const std::string& end,
               const std::string& styleName) {
    const int32_t edge = element("Edge", name, styleName);
    link("Edge", "start", edge, at(start));
    link("Edge", "end", edge, at(end));
    return edge;
  }
  int32_t port(const std::string& name, const std::string& owner, const std::string& styleName) {
    // A port is linked to its owner and not to the diagram, so it does not go through element().
    // It is still registered by name, which lets edges end at it.
    const int32_t port = createObject("Port");
    elements_[name] = port;
    link("Node", "port", at(owner), port);
    if (!styleName.empty()) link("Element", "elemStyle", port, style(styleName));
    return port;
  }
  // Compartments get no name in elements_. The returned id, or the owner's "compartment" partners,
  // is the way back to one.
  int32_t compartment(const std::string& owner, const std::string& input, int32_t compartStyle) {
    const int32_t compartment = createObject("Compartment");
    setAttr(compartment, "input", input);
    link("Element", "compartment", at(owner), compartment);
    if (compartStyle != 0) link("Compartment", "compartStyle", compartment, compartStyle);
    return compartment;
  }
  void restyle(const std::string& name, const std::string& styleName) {
    // The style hangs on a link, so the old link goes before the new one is made. The element
    // keeps its id, which is what lets a case check that its symbol stays too.
    DeleteLinkB(roleId("Element", "elemStyle"), at(name));
    link("Element", "elemStyle", at(name), style(styleName));
  }
  // The name stays in elements_ with the id of the deleted object, so at() still answers after
  // this and symbolOf() then searches for an id that is gone.
  void erase(const std::string& name) { DeleteObjectHard(at(name)); }
  // The edge's start or end ("start", "end") moved onto another element.
  void rewire(const std::string& name, const std::string& role, const std::string& target) {
    // Only the link of the given role is replaced; the edge's other end and its style stay. The
    // present partner is read first because the link is deleted by both of its ends.
    const int32_t linkType = roleId("Edge", role);
    DeleteLink(linkType, at(name), GetLinkedObjectId(at(name), linkType));
    link("Edge", role, at(name), at(target));
  }

  void reconcile() { host::ReconcileEditorDiagram(*window_); }

  int32_t at(const std::string& name) const { return elements_.at(name); }
  // The symbol showing the element: a box, a pin of a box or a line; 0 when none does.
  int32_t symbolOf(const std::string& name) {
    // Searches boxes with their pins, then lines, and answers the first match. A second symbol for
    // the same element would go unnoticed here, which is why several checks also compare the whole
    // list or its size.
    const int32_t element = at(name);
    for (const int32_t symbol : symbols()) {
      if (extIds(symbol).first == element) return symbol;
    }
    return 0;
  }
  // The control keeps two ids per symbol: the first is the repository element, the second its
  // style, 0 when the element has none.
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
  // The texts come in the control's order and as UTF-8, so that one comparison covers order,
  // number and content of the compartments.
  std::vector<std::string> compartmentTexts(int32_t symbol) {
    std::vector<std::string> texts;
    for (int32_t index = 0, count = control().GESymbolGetCompartmentCount(symbol); index < count; ++index) {
      const int32_t compartment = control().GESymbolGetCompartment(symbol, index);
      texts.push_back(platform::toUtf8(control().GECompartmentGetText(compartment)));
    }
    return texts;
  }

  // Symbols remembered between the two consolidations of a case.
  std::map<std::string, int32_t> remembered;

 private:
  // The link to the diagram is what makes the consolidation find the element. Reusing a name
  // redirects it to the newer object, while the older one stays on the diagram.
  int32_t element(const std::string& className, const std::string& name, const std::string& styleName) {
    const int32_t element = createObject(className);
    elements_[name] = element;
    link("Element", "graphDiagram", element, diagram_);
    if (!styleName.empty()) link("Element", "elemStyle", element, style(styleName));
    return element;
  }
  // Each box is followed directly by its pins, and the lines come last.
  std::vector<int32_t> symbols() {
    std::vector<int32_t> all;
    for (const int32_t box : boxes()) {
      all.push_back(box);
      for (const int32_t pin : pinsOf(box)) all.push_back(pin);
    }
    for (const int32_t line : lines()) all.push_back(line);
    return all;
  }

  // The window is not owned here.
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
    // This assignment replaces the styles of the base table instead of adding to them, so the
    // names used in this file have to be listed here.
    table.styles = {{"Class", "Plain"}, {"Class", "Wide"}, {"Association", "Solid"}, {"Association", "Dashed"},
                    {"Port", "Square"}};
    return table;
  }

  void SetUp() override {
    // The base set-up has to run first: the lines below need the style ids, and operator[] would
    // quietly insert 0 for a name not there yet.
    HostProjectTest::SetUp();
    setAttr(tool.styles["Wide"], "shapeCode", "2");
    setAttr(tool.styles["Wide"], "width", "140");
    setAttr(tool.styles["Wide"], "height", "60");
    setAttr(tool.styles["Dashed"], "lineType", "2");
    setAttr(tool.styles["Dashed"], "startShapeCode", "3");
  }

  // A window on a new diagram in the registered control, laid out by hand only.
  Scene scene(const std::string& caption) {
    // Has to precede open(), as the window gets its control there. With no factory set it is the
    // registered control and not the recording one that other tests read through controlOf().
    host::setEditorControlFactory(nullptr);
    const int32_t diagram = newDiagram(caption);
    setAttr(diagram, "layoutMode", "1");
    TMyMDIForm* window = open(diagram);
    // The id is taken from the window, so that elements are linked to the diagram the window
    // really shows.
    return Scene(window, window->DiagramId, tool.styles);
  }
};

// The three steps get the same Scene, so names and remembered ids carry over from one to the next.
struct ConsolidationCase {
  const char* name;
  std::function<void(Scene&)> arrange;  // the repository before the first consolidation
  std::function<void(Scene&)> change;   // what the transformations change before the second
  std::function<void(Scene&)> check;    // the editor diagram after the second
};

// The names serve as test names as well as diagram captions, so they must be unique and made of
// letters, digits and underscores.
const ConsolidationCase kCases[] = {
    {"RestyleKeepsThePositionAndTheCompartments",
     [](Scene& s) {
       s.node("A", "Plain");
       s.compartment("A", "Alpha", 0);
     },
     [](Scene& s) {
       const int32_t box = s.symbolOf("A");
       s.remembered["box"] = box;
       // The position is set in the control alone. A symbol deleted and built anew would lose it,
       // so finding 300 and 200 again shows that the old one was kept.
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
       // This box is made directly in the control and is given no element, so nothing in the
       // repository accounts for it.
       s.control().GEDiagramCreateBox(s.editorDiagram(), 0);
     },
     [](Scene& s) { EXPECT_EQ(s.boxes(), std::vector<int32_t>{s.symbolOf("B")}); }},
    {"ABoxWhoseContainerIsRemovedIsDetachedAndStays",
     [](Scene& s) {
       s.node("P", "Plain");
       s.node("C", "Plain", "P");
     },
     [](Scene& s) {
       // Confirms that the first consolidation nested the boxes; otherwise the father of 0 found
       // later would prove nothing.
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
       // E2 ends on an edge, so its line can be attached only once the line of E1 exists.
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
    // The model may let edges end on each other; their lines may not, as deleting one would
    // never end: a line keeps the ends it had, and the rest follows the model.
    {"AnEdgeMovedOntoItselfOrOntoAnEdgeEndingOnItKeepsItsLine",
     [](Scene& s) {
       s.node("A", "Plain");
       s.node("B", "Plain");
       s.edge("E1", "A", "B", "Solid");
       s.edge("E2", "A", "E1", "Solid");
       s.edge("E3", "B", "A", "Solid");
     },
     [](Scene& s) {
       // E1 would now end on E2, which itself ends on E1, and E3 would start at itself. Neither
       // can be drawn, so E1 keeps its end at B and E3 its start at B.
       s.rewire("E1", "end", "E2");
       s.rewire("E3", "start", "E3");
       // A harmless move made together with the two impossible ones: it must still be carried out,
       // so the start of E2 goes from A to B.
       s.rewire("E2", "start", "B");
     },
     [](Scene& s) {
       EXPECT_EQ(s.control().GELineGetEndPin(s.symbolOf("E1")), s.symbolOf("B"));
       EXPECT_EQ(s.control().GELineGetStartPin(s.symbolOf("E2")), s.symbolOf("B"));
       EXPECT_EQ(s.control().GELineGetEndPin(s.symbolOf("E2")), s.symbolOf("E1"));
       EXPECT_EQ(s.control().GELineGetStartPin(s.symbolOf("E3")), s.symbolOf("B"));
       EXPECT_EQ(s.lines().size(), 3u);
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
       // Deleting the middle port moves P3 from the third place to the second. The line must stay
       // at the pin of P3 and not at whatever pin now has a certain index.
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
       // The id is remembered because compartments cannot be looked up by name.
       s.remembered["dropped"] = s.compartment("A", "Two", 0);
     },
     [](Scene& s) {
       DeleteObjectHard(s.remembered["dropped"]);
       // With "Two" deleted, the front partner is "One". Its new input and the removal thus have
       // to show in the same run.
       setAttr(partnersOf(s.at("A"), "compartment").front(), "input", "First");
     },
     [](Scene& s) { EXPECT_EQ(s.compartmentTexts(s.symbolOf("A")), std::vector<std::string>{"First"}); }},
    {"AChangedInputIsShownBesideTheUnchangedOnes",
     [](Scene& s) {
       s.node("A", "Plain");
       s.compartment("A", "One", 0);
       s.remembered["second"] = s.compartment("A", "Two", 0);
       s.compartment("A", "Three", 0);
     },
     [](Scene& s) { setAttr(s.remembered["second"], "input", "Zwei \u00FC\u4E2D"); },
     [](Scene& s) {
       EXPECT_EQ(s.compartmentTexts(s.symbolOf("A")),
                 (std::vector<std::string>{"One", "Zwei \u00FC\u4E2D", "Three"}));
     }},
    {"WhatAPasteLeftOutIsPlacedAtItsStoredGeometryLessTheOffset",
     [](Scene& s) { s.node("A", "Plain"); },
     [](Scene& s) {
       // A polyline keeps the points it is given.
       setAttr(s.style("Solid"), "lineType", "16");
       s.ge().GESymbolSetPosition(s.symbolOf("A"), 400, 50);
       // The third and fourth fields are the stored x and y. Less the offset 260, 150 set below,
       // 300 and 200 become the 40 and 50 that are checked.
       setAttr(s.node("N", "Plain"), "location", "100;50;300;200;0;0;0;");
       // Three points, of which the middle one is the bend: 560,400 less 260,150 gives the 300,250
       // looked for in the location saved again.
       setAttr(s.edge("E", "N", "A", "Solid"), "location", "3\\350,210\\560,400\\710,210\\");
       s.window().RightClickX = 260;
       s.window().RightClickY = 150;
       // The pending action makes the next consolidation use the stored geometry. That run uses it
       // up: the test body expects 0 afterwards.
       s.window().PendingAction = 24;
     },
     [](Scene& s) {
       const int32_t box = s.symbolOf("N");
       EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetPositionX, box), 40);
       EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetPositionY, box), 50);
       ASSERT_NE(s.symbolOf("E"), 0);
       // The line bends where its stored bend lies, less the offset.
       host::SaveDiagramToRepository(s.window());
       EXPECT_NE(attrOf(s.at("E"), "location").find("\\300,250\\"), std::string::npos) << attrOf(s.at("E"), "location");
     }},
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of
// ConsolidationCase. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const ConsolidationCase& test, std::ostream* out) { *out << test.name; }

class ConsolidationCases : public ConsolidationTest, public ::testing::WithParamInterface<ConsolidationCase> {};

TEST_P(ConsolidationCases, BringsTheEditorDiagramInLineWithTheRepository) {
  Scene s = scene(GetParam().name);
  GetParam().arrange(s);
  s.reconcile();
  GetParam().change(s);
  s.reconcile();
  GetParam().check(s);
  // Holds for each case: the window has left its rebuilding state, no action is pending and no
  // message box came up.
  EXPECT_EQ(s.window().Rebuilding, 0);
  EXPECT_EQ(s.window().PendingAction, 0);
  // The text after << is evaluated only on failure, when the list has entries, so front() is not
  // called on an empty one.
  EXPECT_TRUE(boxCaptions().empty()) << boxCaptions().front();
}

INSTANTIATE_TEST_SUITE_P(Table, ConsolidationCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture of 30 x 20 pixels in the project's Pictures.
std::string writePicture(const std::string& project, const std::string& name) {
  // The folder is made on demand and may exist already. The format is given as BMP explicitly, so
  // it does not depend on the extension in the name.
  const std::filesystem::path folder = std::filesystem::path(project) / "Pictures";
  std::filesystem::create_directories(folder);
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const std::string file = (folder / name).string();
  picture.save(QString::fromStdString(file), "BMP");
  return file;
}

struct PictureCase {
  const char* name;  // the name the style gives
  bool found;
};

TEST_F(ConsolidationTest, PictureSizesAreReadForNamesWithBlanksButNotWithControlCharacters) {
  writePicture(main.repository, "my picture.bmp");
  // This file is written too, so where the file system takes such a name the refusal comes from
  // the tab and not from a missing file.
  writePicture(main.repository, "tab\tname.bmp");
  const std::string absolute = writePicture(main.repository, "elsewhere.bmp");
  // The case keeps a bare pointer into the string absolute, which therefore has to live until the
  // loop ends.
  const PictureCase cases[] = {{"my picture.bmp", true}, {"tab\tname.bmp", false}, {"missing.bmp", false},
                               {"", false}, {absolute.c_str(), true}};
  for (const PictureCase& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<host::PictureSize> size = host::GetPictureSize(platform::fromUtf8(test.name));
    ASSERT_EQ(size.has_value(), test.found);
    if (!size) continue;
    EXPECT_EQ(size->width, 30);
    EXPECT_EQ(size->height, 20);
  }
}

// Stored tools keep a picture's style in picPos and its position in picStyle; a pin shows its
// picture as its shape.
TEST_F(ConsolidationTest, PrototypesTakeTheirLookFromTheStyleOnce) {
  writePicture(main.repository, "my picture.bmp");
  const int32_t plain = tool.styles["Plain"];
  setAttr(plain, "picture", "my picture.bmp");
  // With picPos 1 and picStyle 4 the control is told style 1, position 4 and the picture's 30 by
  // 20 pixels, in this order. The pin and the compartment, whose styles leave both out, get 2 and
  // 0.
  setAttr(plain, "picPos", "1");
  setAttr(plain, "picStyle", "4");
  setAttr(tool.styles["Square"], "picture", "my picture.bmp");
  const int32_t projectFont = createObject("CompartStyle");
  setAttr(projectFont, "picture", "my picture.bmp");
  setAttr(projectFont, "fontSize", "9");
  const int32_t symbolFont = createObject("CompartStyle");
  setAttr(symbolFont, "fontCharSet", "2");
  // Not a number, but this style names no picture, so no picture may be set for its prototype at
  // all.
  setAttr(symbolFont, "picPos", "x");
  // The styles have to be complete before the first prototype is asked for, since a prototype is
  // built once and then handed out again.
  TMyMDIForm* window = open(classes);
  RecordingControl& control = controlOf(window);

  const int32_t box = host::GetBoxPrototype(*window, plain);
  const int32_t pin = host::GetPinPrototype(*window, tool.styles["Square"]);
  const int32_t compartment = host::GetCompartmentPrototype(*window, projectFont);
  const int32_t symbols = host::GetCompartmentPrototype(*window, symbolFont);

  EXPECT_EQ(control.pictureStyles[box], (std::vector<int32_t>{1, 4, 30, 20}));
  EXPECT_EQ(control.pictureStyles[pin], (std::vector<int32_t>{2, 0, 30, 20}));
  EXPECT_EQ(control.pictureStyles[compartment], (std::vector<int32_t>{2, 0, 30, 20}));
  EXPECT_EQ(control.pictureStyles.count(symbols), 0u);
  // The project's character set replaces any but the symbol set.
  EXPECT_EQ(control.fonts[compartment], std::make_pair(9, 186));
  // No size was given here, so 12 is used, and character set 2 is kept where the other prototype
  // got 186.
  EXPECT_EQ(control.fonts[symbols], std::make_pair(12, 2));
  EXPECT_EQ(host::GetBoxPrototype(*window, plain), box);
  EXPECT_EQ(host::GetCompartmentPrototype(*window, symbolFont), symbols);
  // One box, one pin and two compartments. The two repeated requests above must not have added
  // any.
  EXPECT_EQ(window->Prototypes.Count(), 4);
  EXPECT_EQ(control.boxes[window->TemplateDiagram], (std::vector<int32_t>{window->CompartmentHolder, box}));
}

TEST_F(ConsolidationTest, ReapplyingStylesUndoesTheLooksTheUserChose) {
  Scene s = scene("Restyled");
  s.node("A", "Plain");
  s.node("W", "Wide");
  s.compartment("A", "Alpha", 0);
  s.reconcile();
  const int32_t plain = s.symbolOf("A");
  const int32_t wide = s.symbolOf("W");
  // Set in the control only, as a user would do it. The repository still holds the shapes 0 and 2,
  // to which the menu item has to return.
  s.control().GESymbolSetShapeCode(plain, 1, 5);
  s.control().GESymbolSetShapeCode(wide, 1, 5);

  s.window().MenuItem("SetDefaultStyle")->trigger();

  EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetShapeCode, plain, 1), 0);
  EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetShapeCode, wide, 1), 2);
  EXPECT_EQ(s.compartmentTexts(plain), std::vector<std::string>{"Alpha"});
}

// A view changes a style in place, under the same style object: the redraw shows the style as
// the repository holds it now, not the look built for it before.
TEST_F(ConsolidationTest, ReapplyingStylesShowsAStyleChangedInPlace) {
  Scene s = scene("Changed in place");
  s.node("A", "Plain");
  s.reconcile();
  const int32_t plain = s.symbolOf("A");
  ASSERT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetShapeCode, plain, 1), 0);
  // Changed after the first consolidation built the look of this style. Reusing that look would
  // leave the shape at 0 instead of 2.
  setAttr(tool.styles["Plain"], "shapeCode", "2");

  s.window().MenuItem("SetDefaultStyle")->trigger();

  EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetShapeCode, plain, 1), 2);
}

// Hand-edited locations: a malformed number is reported and what was read is used; a short
// text ends where it ends.
TEST_F(ConsolidationTest, PlacingFromMalformedOrShortStoredTextsReportsTheNumberAndGoesOn) {
  Scene s = scene("Hand-edited");
  // The third field is read up to the x: "3x0" gives 3, which becomes the box's x position, and
  // one message is shown.
  setAttr(s.node("M", "Plain"), "location", "100;50;3x0;70;");
  setAttr(s.node("S", "Plain"), "location", "100;50;");
  // The answer is queued beforehand because the message comes up in the middle of the
  // consolidation.
  testUi().answerMessage(platform::ButtonOk);
  s.window().PendingAction = 24;
  s.reconcile();

  // Exactly one message: the short text of S ends after two fields without being reported, and S
  // still gets its box.
  EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Number error: Number without ending x"});
  EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetPositionX, s.symbolOf("M")), 3);
  EXPECT_NE(s.symbolOf("S"), 0);
}

// Diagram 0 would be the control's active diagram: a window without its own changes nothing.
TEST_F(ConsolidationTest, AWindowWhoseDiagramWasRefusedIsLeftAlone) {
  RecordingControl::refuseLoads() = true;
  testUi().answerMessage(platform::ButtonOk);
  TMyMDIForm* window = open(classes);
  ASSERT_EQ(window->EditorDiagram, 0);
  // Gives the consolidation something it would have to draw, so that the empty lists below are no
  // accident.
  const int32_t node = createObject("Node");
  link("Element", "graphDiagram", node, classes);

  host::ReconcileEditorDiagram(*window);
  host::ReapplyElementStyles(*window);

  RecordingControl& control = controlOf(window);
  EXPECT_TRUE(control.boxes[0].empty());
  // The template diagram holds nothing but the holder made with the window, so no prototype was
  // built either.
  EXPECT_EQ(control.boxes[window->TemplateDiagram], std::vector<int32_t>{window->CompartmentHolder});
  EXPECT_TRUE(control.refreshed.empty());
}

// The stored look already is the style's: nothing is re-shaped, so no prototype is built.
TEST_F(ConsolidationTest, ALoadedDiagramWhoseStylesStayBuildsNoPrototypes) {
  host::setEditorControlFactory(nullptr);
  const int32_t diagram = newDiagram("Stored");
  const int32_t node = createObject("Node");
  link("Element", "graphDiagram", node, diagram);
  link("Element", "elemStyle", node, tool.styles["Plain"]);
  setAttr(node, "style", "[[1;0;1;0;0;0;16777215;0;][;]]");
  setAttr(node, "location", "100;50;40;60;100;50;0;");
  TMyMDIForm* window = open(diagram);
  // The box comes from opening the stored diagram, before any consolidation. Its id is kept to
  // show that the run below leaves this very box in place.
  ASSERT_EQ(window->Control().GEDiagramGetBoxCount(window->EditorDiagram), 1);
  const int32_t box = window->Control().GEDiagramGetBox(window->EditorDiagram, 0);

  host::ReconcileEditorDiagram(*window);

  EXPECT_EQ(window->Control().GEDiagramGetBoxCount(window->EditorDiagram), 1);
  EXPECT_EQ(window->Control().GEDiagramGetBox(window->EditorDiagram, 0), box);
  EXPECT_EQ(window->Prototypes.Count(), 0);
}

// Undo goes back to the last state a consolidation saved; one after an incomplete load saves none.
TEST_F(ConsolidationTest, AnIncompleteLoadsConsolidationSavesNoUndoState) {
  Scene s = scene("Undo");
  s.node("A", "Plain");
  s.reconcile();
  s.node("B", "Plain");
  // Raised for the run that adds B only. That run draws B but leaves the state saved with A alone
  // as the last one.
  s.window().IncompleteLoad = true;
  s.reconcile();
  s.window().IncompleteLoad = false;
  // Each change comes from an event of its own, which starts a new step of the repository.
  CreateCheckPoint();
  s.node("C", "Plain");
  s.reconcile();
  ASSERT_EQ(s.boxes().size(), 3u);

  // Three boxes are shown. Had the incomplete run saved its state, one undo would lead to two, A
  // and B; it has to lead to one.
  s.ge().GEMakeUndo();

  EXPECT_EQ(s.boxes().size(), 1u);
}

TEST_F(ConsolidationTest, AConsolidationThatChangesNothingSavesNoUndoState) {
  Scene s = scene("Unchanged");
  s.node("A", "Plain");
  s.compartment("A", "One", 0);
  s.compartment("A", "Two", 0);
  s.reconcile();
  const int32_t saved = s.window().LastUndoStep;
  // Without a new repository step, a needless save could repeat the same step number and the
  // comparison below would not notice it.
  CreateCheckPoint();
  s.reconcile();
  EXPECT_EQ(s.window().LastUndoStep, saved);
  EXPECT_EQ(s.compartmentTexts(s.symbolOf("A")), (std::vector<std::string>{"One", "Two"}));
  // A changed input is a change: the step is saved.
  CreateCheckPoint();
  setAttr(partnersOf(s.at("A"), "compartment").back(), "input", "Second");
  s.reconcile();
  EXPECT_NE(s.window().LastUndoStep, saved);
  EXPECT_EQ(s.compartmentTexts(s.symbolOf("A")), (std::vector<std::string>{"One", "Second"}));
}

// The user's mouse on the control's drawing surface.
class Mouse {
 public:
  // A scroll area receives its mouse events on its viewport. The control may be such an area
  // itself, contain one, or be neither, in which case it gets the events directly.
  explicit Mouse(Scene& scene) : scene_(scene) {
    QWidget* control = scene.control().widget();
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    if (!area) area = control->findChild<QAbstractScrollArea*>();
    surface_ = area ? area->viewport() : control;
  }

  // Puts the box's centre under the pixel, found by clicking there.
  void centreAt(int32_t box, QPoint pixel) {
    // The click lets the control translate the pixel into diagram units, so neither zoom nor
    // scrolling has to be known here. The box's corner then goes half its size to the left of and
    // above that point.
    click(pixel);
    const int32_t x = Out(scene_.ge(), &IGEWindow::GEGetMousePositionX);
    const int32_t y = Out(scene_.ge(), &IGEWindow::GEGetMousePositionY);
    scene_.ge().GESymbolSetPosition(box, x - Out(scene_.ge(), &IGEWindow::GEBoxGetSizeX, box) / 2,
                                    y - Out(scene_.ge(), &IGEWindow::GEBoxGetSizeY, box) / 2);
    scene_.control().GEDiagramRefresh(scene_.editorDiagram());
  }
  void click(QPoint pixel) {
    send(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton);
    // On release the button is named as the cause but no longer counts as held, hence NoButton in
    // the last place; the moves of a drag have it the other way round.
    send(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton);
  }
  void drag(QPoint from, QPoint to) {
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The stop halfway gives the control a movement before the target is reached: from 280,60 to
    // 70,60 it lies at 175,60.
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }

 private:
  void send(QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pixel), QPointF(surface_->mapToGlobal(pixel)), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once and does not take the event over, so it can live on the stack and
    // the control's state can be read right after the call.
    QApplication::sendEvent(surface_, &event);
  }

  Scene& scene_;
  QWidget* surface_ = nullptr;
};

TEST_F(ConsolidationTest, ALineDrawnFromEndToStartIsReversedBeforeTheControlCreatesIt) {
  Scene s = scene("Drawn");
  s.node("A", "Plain");
  s.node("B", "Plain");
  s.reconcile();
  const QPoint a(70, 60), b(280, 60);
  Mouse mouse(s);
  mouse.centreAt(s.symbolOf("A"), a);
  mouse.centreAt(s.symbolOf("B"), b);
  // Set after both boxes are placed, because centreAt() clicks on the surface and those clicks
  // should not fall into the line drawing.
  s.control().GESetOption(29, 1);
  mouse.drag(b, a);
  ASSERT_EQ(s.control().GENewLineStartBox(), s.symbolOf("B"));
  ASSERT_EQ(s.control().GENewLineEndBox(), s.symbolOf("A"));

  // The edge runs from A to B although the drag went from B to A. The repository's direction
  // decides, so the control's pending line has to be swapped before it becomes a line.
  s.edge("E", "A", "B", "Solid");
  s.window().PendingAction = 29;
  s.reconcile();

  const int32_t line = s.symbolOf("E");
  ASSERT_NE(line, 0);
  EXPECT_EQ(s.lines(), std::vector<int32_t>{line});
  EXPECT_EQ(s.control().GELineGetStartPin(line), s.symbolOf("A"));
  EXPECT_EQ(s.control().GELineGetEndPin(line), s.symbolOf("B"));
  // The pending line itself was turned round.
  EXPECT_EQ(s.control().GENewLineStartBox(), s.symbolOf("A"));
  EXPECT_EQ(s.window().PendingAction, 0);
}

TEST_F(ConsolidationTest, ABoxTheUserDrewIsCreatedWhereTheUserClicked) {
  Scene s = scene("Clicked");
  Mouse mouse(s);
  s.control().GESetOption(28, 0);
  mouse.click(QPoint(200, 120));
  // Read before the consolidation, so that the expected point is the one the click left behind.
  const int32_t x = Out(s.ge(), &IGEWindow::GEGetMousePositionX);
  const int32_t y = Out(s.ge(), &IGEWindow::GEGetMousePositionY);

  s.node("A", "Wide");
  s.window().PendingAction = 28;
  s.reconcile();

  const int32_t box = s.symbolOf("A");
  ASSERT_NE(box, 0);
  // The click marks the centre and not the corner: at the Wide style's 140 by 60 the corner lies
  // 70 to the left of it and 30 above.
  EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetPositionX, box) + Out(s.ge(), &IGEWindow::GEBoxGetSizeX, box) / 2, x);
  EXPECT_EQ(Out(s.ge(), &IGEWindow::GESymbolGetPositionY, box) + Out(s.ge(), &IGEWindow::GEBoxGetSizeY, box) / 2, y);
  EXPECT_EQ(s.window().PendingAction, 0);
}

}  // namespace
}  // namespace host_testing
