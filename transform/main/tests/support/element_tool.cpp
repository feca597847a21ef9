/*
 * Prepares a project whose element types are all on the project diagram, and makes nodes, edges
 * and events there directly in the repository. The tool table is built before the project is
 * opened; the type and diagram ids are read after it, since they exist only then. A test then
 * makes its elements, runs a handler, and either inspects the queued commands or walks the chain.
 */
#include "support/element_tool.h"

#include "head/command_chain.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

namespace main_testing {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;

main_test_kit::ToolTable ElementToolTest::toolTable() const {
  main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
  addTypes(table);
  for (auto& row : table.elemTypes) {
    // Overwrites whatever diagram type the row came with, so a test need not name one in addTypes.
    row.diagramType = "projectDiagram";
    // Palette lines are made by the tests, which decide what each offers.
    if (row.className != "EdgeType") table.palette.push_back({"projectDiagram", row.id, row.id});
  }
  return table;
}

void ElementToolTest::SetUp() {
  OpenedProjectTest::SetUp();
  types = main_test_kit::objectsById("ElemType");
  diagram = main_test_kit::objectsOf("GraphDiagram").front();
  // Pointers left from opening are deleted, so that the one made next is the only current diagram.
  for (int32_t pointer : main_test_kit::objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), diagram);
  // Calls recorded while the project was opened would otherwise mix with those of the test.
  head::testing::clearRecordedCalls();
}

int32_t ElementToolTest::paletteItemOf(const std::string& typeId) const {
  // The type must have a palette element: an edge type has none until addPaletteLine links one.
  return partnersOf(type(typeId), "paletteElement").front();
}

int32_t ElementToolTest::addPaletteLine(const std::vector<std::string>& edgeTypes) const {
  const int32_t line = createObject("PaletteLine");
  // All the edge types share this one line, so a single palette choice offers several of them.
  for (const std::string& edgeType : edgeTypes) link("PaletteElement", "elemType", line, type(edgeType));
  return line;
}

void ElementToolTest::addContainerType(const std::string& nodeType, const std::string& containerType) const {
  link("NodeType", "containerType", type(nodeType), type(containerType));
}

int32_t ElementToolTest::nodeOf(const std::string& typeId, int32_t container) const {
  const int32_t node = createObject("Node");
  link("Element", "elemType", node, type(typeId));
  link("Element", "graphDiagram", node, diagram);
  if (container != 0) link("Node", "container", node, container);
  return node;
}

int32_t ElementToolTest::edgeOf(const std::string& typeId, int32_t start, int32_t end) const {
  const int32_t edge = createObject("Edge");
  link("Element", "elemType", edge, type(typeId));
  link("Element", "graphDiagram", edge, diagram);
  link("Edge", "start", edge, start);
  link("Edge", "end", edge, end);
  return edge;
}

void ElementToolTest::runEvent(const std::string& eventClass, const std::map<std::string, int32_t>& links) {
  eventOf(eventClass, links);
  // The handler's name is the class name without its last five characters: "L2ClickEvent" gives
  // "L2Click". The ending itself is not checked, so the class name has to end in "Event".
  const std::string handler = eventClass.substr(0, eventClass.size() - std::string("Event").size());
  // The event is made before this call, because looking up the procedure starts the session in
  // which main sees it.
  procedure<void (*)()>(handler)();
}

void ElementToolTest::walkChain() {
  VL_Mavo_Continue();
  head::testing::clearRecordedCalls();
}

std::vector<int32_t> ElementToolTest::elementsOf(const std::string& typeId) const {
  std::vector<int32_t> elements;
  for (int32_t element : partnersOf(type(typeId), "element")) {
    // The type is linked to its elements on every diagram; those elsewhere are left out.
    if (partnerOf(element, "graphDiagram") == diagram) elements.push_back(element);
  }
  return elements;
}

int32_t ElementToolTest::partnerOf(int32_t object, const std::string& role) {
  const std::vector<int32_t> partners = partnersOf(object, role);
  return partners.empty() ? 0 : partners.front();
}

}  // namespace main_testing
