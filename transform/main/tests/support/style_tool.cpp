/*
 * Builds the repository objects that style tests work on: rows for the type table, choice items, a
 * collection for the active element, styles and dialog list boxes. SetUp runs the base fixture
 * first, because it hangs its own objects on the diagram and on the compartment types that
 * addTypes declared. The activation and views-window helpers share the diagram and the collection,
 * while the static helpers look up or create single objects.
 */
#include "support/style_tool.h"

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsById;
using main_test_kit::partnersOf;
using main_test_kit::roleId;
using main_test_kit::setAttr;

void StyleToolTest::addTypes(main_test_kit::ToolTable& table) const {
  for (const char* id : {"box", "stereotypeBox", "diagramType", "class", "actor"})
    table.elemTypes.push_back({"NodeType", id, "", {}, {{"caption", id}}});
  for (const char* id : {"line", "diagramLine"}) table.elemTypes.push_back({"EdgeType", id, "", {}, {{"caption", id}}});
  table.elemTypes.push_back({"PortType", "pin", "", {}, {}});
  // Indexes 3 and 4 are "class" and "actor" only because the five box types were pushed first, in
  // that order, into an empty list. A new id placed before them would put the stereotype base on
  // the wrong type.
  table.elemTypes[3].attributes["nameForStereotypeBase"] = "Class";
  table.elemTypes[4].attributes["nameForStereotypeBase"] = "Class";
  table.compartTypes.push_back({"class", "Name", {{"nameForStereotypeBase", "ClassName"}}});
  table.compartTypes.push_back({"class", "Stereotype", {{"isStereotype", "true"}}});
  table.compartTypes.push_back({"actor", "ActorStereotype", {{"isStereotype", "true"}}});
  for (const char* field : {"Base type", "Stereotype name", "Base element type", "Base compartment type", "Example text"})
    table.compartTypes.push_back({"stereotypeBox", field, {}});
}

void StyleToolTest::SetUp() {
  ElementToolTest::SetUp();
  for (const auto& [typeId, value] : std::vector<std::pair<const char*, const char*>>{
           {"Stereotype", "Entity"}, {"Stereotype", "Control"}, {"ActorStereotype", "Entity"}}) {
    const int32_t item = createObject("ChoiceItem");
    setAttr(item, "value", value);
    link("CompartType", "choiceItem", compartType(typeId), item);
  }
  collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
}

void StyleToolTest::activate(int32_t element) {
  // Drops the earlier links first, so the collection ends up with just the element given.
  for (int32_t active : partnersOf(collection, "element")) DeleteLink(roleId("Collection", "element"), collection, active);
  link("Collection", "element", collection, element);
}

void StyleToolTest::setViewsWindowState(int32_t state) {
  const auto views = partnersOf(diagram, "activeView");
  // Reuses the diagram's ActiveView when there is one, so repeated calls change its state and do
  // not add further views.
  const int32_t activeView = views.empty() ? createObject("ActiveView") : views.front();
  if (views.empty()) link("GraphDiagram", "activeView", diagram, activeView);
  setAttr(activeView, "viewsWindowActive", std::to_string(state));
}

int32_t StyleToolTest::viewsWindowState() const {
  const auto views = partnersOf(diagram, "activeView");
  // -100 is the answer for a diagram without an ActiveView; otherwise the attribute has to hold a
  // number, or std::stoi throws.
  return views.empty() ? -100 : std::stoi(attrOf(views.front(), "viewsWindowActive"));
}

int32_t StyleToolTest::compartmentOf(int32_t element, const std::string& typeId, const std::string& value) {
  const int32_t compartment = createObject("Compartment");
  link("Element", "compartment", element, compartment);
  link("Compartment", "compartType", compartment, compartType(typeId));
  setAttr(compartment, "value", value);
  return compartment;
}

int32_t StyleToolTest::compartType(const std::string& id) { return objectsById("CompartType").at(id); }

int32_t StyleToolTest::choiceItem(const std::string& compartTypeId, const std::string& value) {
  // Looks only at the items of the given type, since a value can occur under several: "Entity" is
  // found under both stereotype types, but "Control" under "ActorStereotype" gives 0.
  for (int32_t item : partnersOf(compartType(compartTypeId), "choiceItem"))
    if (attrOf(item, "value") == value) return item;
  return 0;
}

int32_t StyleToolTest::newStyle(const char* styleClass, const std::string& id) {
  const int32_t style = createObject(styleClass);
  setAttr(style, "id", id);
  setAttr(style, "caption", id + " caption");
  return style;
}

int32_t StyleToolTest::listBoxSelecting(const std::string& id, const std::string& value) {
  const int32_t listBox = createObject("D#ListBox");
  setAttr(listBox, "id", id);
  if (value.empty()) return listBox;
  const int32_t item = createObject("D#Item");
  setAttr(item, "value", value);
  // The item needs both links: one makes it content of the list, the other its selection.
  link("D#ListBox", "item", listBox, item);
  link("D#ListBox", "selected", listBox, item);
  return listBox;
}

}  // namespace main_testing
