/*
 * Builds the fixture project straight in the repository: small helpers create objects, set their
 * attributes as text and link them, and SetUp combines them into diagram types, diagrams, boxes
 * and a line. Object ids flow from each step to the next, so a diagram must exist before its
 * nodes, and nodes before the line between them. The manager is created last, when the project is
 * connected and filled, and TearDown undoes the set-up with the manager first.
 */
#include "support/export_project.h"

#include <QApplication>
#include <QGuiApplication>
#include <filesystem>

#include "htmlexport/pexo.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"

namespace pexo_testing {

using namespace main_test_kit;

const char kHostileTypeCaption[] = "Daten & Str\xC3\xB6me <script>parent.pwned=1</script>";
// Split after \xBD because the following "e" would otherwise be read as part of the hex escape.
const char kHostileDiagramCaption[] = "\xC5\xBD" "em\xC4\x97lapis \"x\" <img src=x onerror=\"parent.pwned=1\">";

namespace {

int32_t diagramOfType(int32_t type, const std::string& caption) {
  const int32_t diagram = createObject("GraphDiagram");
  setAttr(diagram, "caption", caption);
  link("GraphDiagram", "graphDiagramType", diagram, type);
  return diagram;
}

int32_t diagramType(const std::string& caption) {
  const int32_t type = createObject("GraphDiagramType");
  setAttr(type, "caption", caption);
  return type;
}

void addCompartment(int32_t element, const std::string& text) {
  const int32_t compartment = createObject("Compartment");
  setAttr(compartment, "input", text);
  link("Element", "compartment", element, compartment);
}

}  // namespace

// The tool folder is written and copied into the project before connecting, since the connection
// opens that copy. The main window must be set before VL_Pexo_Init and VL_Pexo_OpenProject,
// because the library takes paths, name and font from it.
void ExportProjectTest::SetUp() {
  const std::filesystem::path here = std::filesystem::current_path();
  SetSoftwareRootForTesting(platform::fromUtf8(here.string()));
  writeToolFolder(here / "Tool", {});
  copyToolIntoProject(here / "Tool", here / "Project");
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8((here / "Project").string()).c_str()), 1);
  main.runtime = here.string();
  main.repository = (here / "Project").string();
  main.tool = (here / "Tool").string();
  // "Projektas Šiauliai <b>" in the system code page.
  main.name = "Projektas \xD0iauliai <b>";
  head::setMainWindow(&main, qApp, QGuiApplication::primaryScreen());

  process = diagramType("Process");
  hostileType = diagramType(kHostileTypeCaption);
  mainDiagram = diagramOfType(process, "Main");
  detail = diagramOfType(process, "Detail");
  hostileDiagram = diagramOfType(hostileType, kHostileDiagramCaption);

  outer = node(mainDiagram, 40, 40, 300, 200, {"Outer"});
  inner = node(mainDiagram, 60, 150, 100, 60, {"Inner"});
  // The container link makes the nesting; the coordinates agree with it, as the inner box spans 60
  // to 160 by 150 to 210 within 40 to 340 by 40 to 240.
  link("Node", "container", inner, outer);
  link("Element", "child_", outer, detail);
  link("Element", "target", inner, hostileDiagram);
  // The id of "Detail" is spliced into the numbered link, so that diagram has to exist by now. The
  // link "none" carries no number, and the last compartment holds script addresses, one disguised
  // by a blank and mixed case.
  linking = node(mainDiagram, 420, 40, 260, 160,
                 {"<A HREF=\"notes.htm\">first line\r\nsecond</A>",
                  "go <L LREF=\"a</>" + std::to_string(detail) + "</>c\">detail</L> <L LREF=\"a</>b</>c\">none</L>",
                  "<L HREF=\"javascript:parent.pwned=1\">bad</L> <A HREF=\" JaVaScRiPt:parent.pwned=1\">worse</A>"});
  line = edge(mainDiagram, outer, linking, "<A HREF=\"http://example.org/?a=1&b=2\">web</A>");
  node(detail, 20, 20, 100, 50, {"Alone"});
  VL_Pexo_Init();
  VL_Pexo_OpenProject();
}

// The manager goes first, while the main window and the repository it works with are still there.
void ExportProjectTest::TearDown() {
  VL_Pexo_Release();
  head::setMainWindow(nullptr, nullptr, nullptr);
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
}

int32_t ExportProjectTest::node(int32_t diagram, int32_t x, int32_t y, int32_t w, int32_t h,
                                const std::vector<std::string>& texts) {
  const int32_t node = createObject("Node");
  // The size comes before the position and is repeated after it: the outer box at 40, 40 sized 300
  // by 200 becomes "300;200;40;40;300;200;0;".
  setAttr(node, "location", std::to_string(w) + ";" + std::to_string(h) + ";" + std::to_string(x) + ";" +
                                std::to_string(y) + ";" + std::to_string(w) + ";" + std::to_string(h) + ";0;");
  // A white rectangle with a black border.
  setAttr(node, "style", "[[1;0;1;0;0;0;16777215;0;][;]]");
  link("Element", "graphDiagram", node, diagram);
  for (const std::string& text : texts) addCompartment(node, text);
  return node;
}

int32_t ExportProjectTest::edge(int32_t diagram, int32_t from, int32_t to, const std::string& text) {
  const int32_t edge = createObject("Edge");
  // The route is fixed whatever the ends are: two points, from 340 (the outer box's right side, 40
  // + 300) to 420 (the linking box's left side), both at height 100. An edge between other boxes
  // would need its own points.
  setAttr(edge, "location", "2\\340,100\\420,100\\");
  link("Element", "graphDiagram", edge, diagram);
  link("Edge", "start", edge, from);
  link("Edge", "end", edge, to);
  addCompartment(edge, text);
  return edge;
}

}  // namespace pexo_testing
