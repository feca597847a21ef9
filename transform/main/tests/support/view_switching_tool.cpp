/*
 * Extends the views fixture with styles, a second port type and helpers that create compartment
 * views and class boxes. The type rows are added on top of the base table, and SetUp adds a link
 * between types once the base has created them. Across the helpers a style of 0 means none, both
 * when creating an object and when reading its style.
 */
#include "support/view_switching_tool.h"

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

void ViewSwitchingToolTest::addTypes(main_test_kit::ToolTable& table) const {
  // The base rows have to be there first, because the loop below changes the caption of a row
  // already in the table.
  ViewsToolTest::addTypes(table);
  table.elemTypes.push_back({"PortType", "socket", "", {}, {{"caption", "socket"}}});
  for (auto& row : table.elemTypes)
    if (row.id == "pin") row.attributes["caption"] = "pin";
  // Each style id is the type id with "Style" added, so "box" gets "boxStyle".
  for (const char* id : {"box", "class", "actor", "line", "diagramLine", "pin", "socket"})
    table.styles.push_back({id, std::string(id) + "Style"});
  table.pairs.push_back({"line", "box", "class"});
  table.compartTypes.push_back({"box", "Caption", {}});
  table.compartStyles.push_back({"Caption", "captionStyle"});
  table.compartStyles.push_back({"Name", "nameStyle"});
  table.compartStyles.push_back({"Stereotype", "stereotypeStyle"});
}

void ViewSwitchingToolTest::SetUp() {
  ViewsToolTest::SetUp();
  // Ties "pin" to "box"; "socket" gets no such link here.
  link("PortType", "nodeType", type("pin"), type("box"));
}

int32_t ViewSwitchingToolTest::elemStyleOf(int32_t elemType) { return partnersOf(elemType, "elemStyle").at(0); }

int32_t ViewSwitchingToolTest::ownStyle(const std::string& compartTypeId) {
  return partnersOf(compartType(compartTypeId), "compartStyle").at(0);
}

int32_t ViewSwitchingToolTest::compartViewOf(int32_t view, const std::string& compartTypeId, int32_t style) {
  const int32_t compartView = createObject("CompartView");
  link("View", "compartView", view, compartView);
  link("CompartView", "compartType", compartView, compartType(compartTypeId));
  // Without a style the view still names the compartment type but has no style link.
  if (style != 0) link("CompartView", "compartStyle", compartView, style);
  return compartView;
}

// Returns the name compartment, not the box, and takes the diagram as a parameter so that boxes
// can be placed on others than the current one.
int32_t ViewSwitchingToolTest::classBoxName(int32_t onDiagram, int32_t style) const {
  const int32_t box = createObject("Node");
  link("Element", "elemType", box, type("class"));
  link("Element", "graphDiagram", box, onDiagram);
  const int32_t name = compartmentOf(box, "Name");
  if (style != 0) link("Compartment", "compartStyle", name, style);
  return name;
}

int32_t ViewSwitchingToolTest::otherDiagram() const {
  const int32_t other = createObject("GraphDiagram");
  // Shares the type of the current diagram, which stays the fixture's diagram.
  link("GraphDiagram", "graphDiagramType", other, partnerOf(diagram, "graphDiagramType"));
  return other;
}

int32_t ViewSwitchingToolTest::styleOf(int32_t compartment) {
  const auto styles = partnersOf(compartment, "compartStyle");
  return styles.empty() ? 0 : styles.front();
}

std::vector<int32_t> ViewSwitchingToolTest::allElements() { return objectsOf("Element"); }

}  // namespace main_testing
