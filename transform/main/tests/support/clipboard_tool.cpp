/*
 * Builds a small tool of boxes, pins and lines, and gives tests short calls to make elements,
 * select them, pick pop-up items and read the result as text. Set-up adds a selection collection
 * to the diagram and finds the clipboard and the second diagram. Elements made with a name carry
 * it in `location`, and the same name is the key by which they are selected later. The describing
 * methods read `location` back from the repository, so they work on copies that were never
 * registered under a name.
 */
#include "support/clipboard_tool.h"

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

namespace {

main_test_kit::ElemTypeRow typeRow(const char* className, const char* id,
                                   std::map<std::string, std::string> attributes = {}) {
  return {className, id, "", {}, std::move(attributes)};
}

}  // namespace

main_test_kit::ToolTable ClipboardToolTest::toolTable() const {
  main_test_kit::ToolTable table = ElementToolTest::toolTable();
  table.diagramTypes.push_back({"otherDiagram", "Other"});
  // Foreign moves to the second diagram type only here, because the rows of addTypes carry no
  // diagram type of their own.
  for (auto& row : table.elemTypes) {
    if (row.id == "Foreign") row.diagramType = "otherDiagram";
  }
  return table;
}

void ClipboardToolTest::addTypes(main_test_kit::ToolTable& table) const {
  table.elemTypes = {typeRow("NodeType", "Box"),
                     typeRow("PortType", "Pin"),
                     typeRow("EdgeType", "Line"),
                     typeRow("NodeType", "Limited", {{"multiplicityConstraint", "1"}}),
                     typeRow("NodeType", "Own", {{"procDeleteElement", "delete_given_hook"}}),
                     typeRow("NodeType", "Foreign")};
  // withName looks up the style as the type id plus "Style", for example "BoxStyle", and at()
  // throws when it is absent, so each type needs its row here.
  for (const auto& row : table.elemTypes) table.styles.push_back({row.id, row.id + "Style"});
  table.compartTypes = {{"Box", "Name", {}}, {"Box", "Kind", {}}};
  table.popUps = {{"Box", "Copy", "copy"}, {"Box", "Cut", "cut"}, {"Box", "Paste", "paste"}};
}

void ClipboardToolTest::SetUp() {
  ElementToolTest::SetUp();
  collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  // front() needs an existing clipboard object, so the base set-up has to run first.
  clipboard = objectsOf("GraphClipboard").front();
  for (int32_t graphDiagram : objectsOf("GraphDiagram")) {
    if (attrOf(graphDiagram, "caption") == "Other") other = graphDiagram;
  }
}

// Naming sets the location, the style and the map entry together. A name used twice keeps only the
// later element in the map, so id() no longer finds the earlier one.
int32_t ClipboardToolTest::withName(int32_t element, const std::string& name, const std::string& typeId) {
  main_test_kit::setAttr(element, "location", name);
  link("Element", "elemStyle", element, main_test_kit::objectsById("ElemStyle").at(typeId + "Style"));
  named[name] = element;
  return element;
}

int32_t ClipboardToolTest::node(const std::string& name, const std::string& typeId, int32_t container) {
  return withName(nodeOf(typeId, container), name, typeId);
}

// A port is linked to the diagram as well as to its node, and the diagram is always the fixture's
// own, whatever diagram the node is in.
int32_t ClipboardToolTest::port(const std::string& name, int32_t node) {
  const int32_t port = createObject("Port");
  link("Element", "elemType", port, type("Pin"));
  link("Element", "graphDiagram", port, diagram);
  link("Node", "port", node, port);
  return withName(port, name, "Pin");
}

int32_t ClipboardToolTest::edge(const std::string& name, int32_t start, int32_t end) {
  return withName(edgeOf("Line", start, end), name, "Line");
}

// With lines = 3 the result is S to E, S to the first line, S to the second line. The first line
// is made before the size is tested, so 0 also gives one line. The lines bypass withName and
// cannot be selected by name; pass their ids to selectElements.
std::vector<int32_t> ClipboardToolTest::chainOfLines(size_t lines) {
  const int32_t start = node("S");
  std::vector<int32_t> chain{edgeOf("Line", start, node("E"))};
  while (chain.size() < lines) chain.push_back(edgeOf("Line", start, chain.back()));
  return chain;
}

void ClipboardToolTest::selectElements(const std::vector<int32_t>& elements) const {
  for (const int32_t element : elements) link("Collection", "element", collection, element);
}

void ClipboardToolTest::select(const std::vector<std::string>& names) const {
  for (const std::string& name : names) link("Collection", "element", collection, id(name));
}

void ClipboardToolTest::clearSelection() const {
  for (int32_t element : partnersOf(collection, "element")) {
    DeleteLink(main_test_kit::roleId("Collection", "element"), collection, element);
  }
}

// All existing pointers are deleted first, so that exactly one diagram is current afterwards.
void ClipboardToolTest::makeCurrent(int32_t graphDiagram) const {
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), graphDiagram);
}

// A caption that no item has gives event 0, and the library is then not called at all.
void ClipboardToolTest::pick(const std::string& caption) const {
  if (pickEvent(caption) != 0) callLibMain();
}

// The items are those of the Box type's pop-up, whatever kind of element is selected.
int32_t ClipboardToolTest::pickEvent(const std::string& caption) const {
  for (int32_t item : partnersOf(partnerOf(type("Box"), "popUpDiagram"), "popUpElement")) {
    if (attrOf(item, "caption") == caption) return eventOf("PopUpElemSelectEvent", {{"popUpElement", item}});
  }
  return 0;
}

void ClipboardToolTest::copySelection() const {
  pick("Copy");
  walkChain();
}

std::vector<std::string> ClipboardToolTest::clipboardContents() const {
  std::vector<std::string> contents;
  for (int32_t element : partnersOf(clipboard, "element")) contents.push_back(describe(element));
  return contents;
}

std::vector<std::string> ClipboardToolTest::contentsOf(int32_t graphDiagram) const {
  std::vector<std::string> contents;
  for (int32_t element : partnersOf(graphDiagram, "element")) contents.push_back(describe(element));
  return contents;
}

// Ports and edges return before the container is looked at, so " in " appears only for other
// elements, and only when they have a container. An end that is itself a line shows that line's
// location.
std::string ClipboardToolTest::describe(int32_t element) {
  const std::string className = classNameOf(element);
  std::string text = className + " " + attrOf(element, "location");
  const auto nameOf = [element](const char* role) { return attrOf(partnerOf(element, role), "location"); };
  if (className == "Port") return text + " on " + nameOf("node");
  if (className == "Edge") return text + " " + nameOf("start") + "->" + nameOf("end");
  if (partnerOf(element, "container") != 0) return text + " in " + nameOf("container");
  return text;
}

// Adds up partners, not elements: an element with one copy and one original counts 2. Zero means
// that neither role is filled on any node, port or edge.
int32_t ClipboardToolTest::copyLinksLeft() {
  int32_t links = 0;
  for (const char* className : {"Node", "Port", "Edge"}) {
    for (int32_t element : objectsOf(className)) {
      links += static_cast<int32_t>(partnersOf(element, "copy").size() + partnersOf(element, "original").size());
    }
  }
  return links;
}

}  // namespace main_testing
