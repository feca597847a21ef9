/*
 * Makes boxes and lines directly as repository objects and picks pop-up items through the main
 * library's entry. The prepare step finds the project diagram, its type and the clipboard, and the
 * drawing methods read the ids it leaves in the fields, so it has to run before them.
 * drawAndSelect adds to the project diagram and its one collection, while drawChainAndSelect makes
 * a diagram and a collection of its own and leaves diagram_ as it was. makeCurrent decides which
 * diagram the CurrentDgrPointer leads to when pick runs the library.
 */
#include "clipboard_project.h"

#include <algorithm>
#include <stdexcept>

#include "head/command_chain.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/loader.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

namespace main_clipboard_bench {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsById;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

namespace {

// Appended to a type's id, these give the compartment type ids: "Box" and "Kind" make "BoxKind".
// The table and element() both build the ids from this list, so the lookups in element() match
// what the table defines.
const char* const kCompartments[] = {"Name", "Kind", "Note"};

main_test_kit::ToolTable boxesAndLines() {
  main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
  table.elemTypes = {{"NodeType", "Box", "projectDiagram", {}, {}}, {"EdgeType", "Line", "projectDiagram", {}, {}}};
  table.palette = {{"projectDiagram", "Box", "Box"}};
  for (const char* type : {"Box", "Line"}) {
    // element() looks the style up as the type id plus "Style", so the suffix must be the same in
    // both places.
    table.styles.push_back({type, std::string(type) + "Style"});
    for (const char* compartment : kCompartments) table.compartTypes.push_back({type, type + std::string(compartment), {}});
  }
  table.popUps = {{"Box", "Copy", "copy"}, {"Box", "Paste", "paste"}};
  return table;
}

// The first partner by the role, or 0 when the object has none.
int32_t partnerOf(int32_t object, const std::string& role) {
  const std::vector<int32_t> partners = partnersOf(object, role);
  return partners.empty() ? 0 : partners.front();
}

}  // namespace

ClipboardProject::ClipboardProject() : MainBenchProject("main_clipboard_bench", boxesAndLines()) {
  prepare([this] { takeDiagramAndClipboard(); });
}

// The project diagram made current with its collection, and the project's clipboard.
void ClipboardProject::takeDiagramAndClipboard() {
  // Taken while the project has just the diagrams it opened with; newCurrentDiagram adds more
  // objects of this class later.
  diagram_ = objectsOf("GraphDiagram").front();
  diagramType_ = partnerOf(diagram_, "graphDiagramType");
  makeCurrent(diagram_);
  collection_ = createObject("Collection");
  link("GraphDiagram", "collection", diagram_, collection_);
  const std::vector<int32_t> clipboards = objectsOf("GraphClipboard");
  if (clipboards.empty()) throw std::runtime_error("the project has no GraphClipboard");
  clipboard_ = clipboards.front();
  head::testing::clearRecordedCalls();
}

// Links type, style and diagram first, then the compartments, and the selection last. typeId has
// to be "Box" or "Line", the two ids the table defines, and the selection should be the collection
// of onDiagram, which is not checked here.
int32_t ClipboardProject::element(const char* className, const std::string& typeId, int32_t index, int32_t onDiagram,
                                  int32_t selection) {
  const int32_t made = createObject(className);
  link("Element", "elemType", made, objectsById("ElemType").at(typeId));
  link("Element", "elemStyle", made, objectsById("ElemStyle").at(typeId + "Style"));
  link("Element", "graphDiagram", made, onDiagram);
  main_test_kit::setAttr(made, "location", typeId + " " + std::to_string(index));
  const auto compartTypes = objectsById("CompartType");
  for (const char* name : kCompartments) {
    const int32_t compartment = createObject("Compartment");
    link("Compartment", "compartType", compartment, compartTypes.at(typeId + name));
    for (const char* attribute : {"input", "value"}) {
      main_test_kit::setAttr(compartment, attribute, std::string(name) + " of " + typeId + " " + std::to_string(index));
    }
    link("Element", "compartment", made, compartment);
  }
  link("Collection", "element", selection, made);
  return made;
}

void ClipboardProject::drawAndSelect(int boxes, int lines) {
  std::vector<int32_t> drawn;
  for (int i = 0; i < boxes; ++i) drawn.push_back(element("Node", "Box", i, diagram_, collection_));
  // A line needs the box after its own, so at most boxes - 1 lines are made: 3 boxes with 5 lines
  // asked for give just the lines from 0 to 1 and from 1 to 2.
  for (int i = 0; i < lines && i + 1 < boxes; ++i) {
    const int32_t line = element("Edge", "Line", i, diagram_, collection_);
    link("Edge", "start", line, drawn[i]);
    link("Edge", "end", line, drawn[i + 1]);
  }
}

void ClipboardProject::drawChainAndSelect(int lines, bool lastLineFirst) {
  const int32_t onDiagram = newCurrentDiagram();
  const int32_t selection = createObject("Collection");
  link("GraphDiagram", "collection", onDiagram, selection);
  const int32_t start = element("Node", "Box", 0, onDiagram, selection);
  // Holds what the next line ends on: the second box at first, then the line just made.
  int32_t before = element("Node", "Box", 1, onDiagram, selection);
  std::vector<int32_t> chain;
  // These lines get no style, location or compartments. element() is not used for them because it
  // selects at once, which would fix the selection in the order of making.
  for (int i = 0; i < lines; ++i) {
    const int32_t line = createObject("Edge");
    link("Element", "elemType", line, objectsById("ElemType").at("Line"));
    link("Element", "graphDiagram", line, onDiagram);
    link("Edge", "start", line, start);
    link("Edge", "end", line, before);
    // The assignment inside the call both stores the line and makes it the end of the next one.
    // With 3 lines, the first ends on box 1, the second on the first line and the third on the
    // second.
    chain.push_back(before = line);
  }
  // Only the order of selecting changes, not the links between the lines. The two boxes are in the
  // collection already and come before the lines either way.
  if (lastLineFirst) std::reverse(chain.begin(), chain.end());
  for (const int32_t line : chain) link("Collection", "element", selection, line);
}

void ClipboardProject::pick(const std::string& caption) {
  const int32_t menu = partnerOf(objectsById("ElemType").at("Box"), "popUpDiagram");
  for (int32_t item : partnersOf(menu, "popUpElement")) {
    if (attrOf(item, "caption") != caption) continue;
    // The event has to exist and be linked to its item before the entry runs: T7_LibMain takes no
    // arguments, so the choice reaches it through the repository.
    link("PopUpElemSelectEvent", "popUpElement", createObject("PopUpElemSelectEvent"), item);
    platform::moduleFunction<void (*)()>(platform::loadedModule("main.so"), "T7_LibMain")();
    VL_Mavo_Continue();
    head::testing::clearRecordedCalls();
  }
}

int32_t ClipboardProject::newCurrentDiagram() {
  const int32_t made = createObject("GraphDiagram");
  main_test_kit::setAttr(made, "caption", "Pasted into");
  link("GraphDiagram", "graphDiagramType", made, diagramType_);
  makeCurrent(made);
  return made;
}

void ClipboardProject::makeCurrent(int32_t graphDiagram) const {
  // The pointers made before are deleted first, so that a single CurrentDgrPointer is left and
  // names one diagram.
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), graphDiagram);
}

}  // namespace main_clipboard_bench
