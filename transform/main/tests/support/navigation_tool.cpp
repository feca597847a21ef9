/*
 * Prepares a project with two diagrams, "Demo" and "Main process", and a seed on the first whose
 * target is the second. Tests add tasks or loose boxes to the main process, double-click them
 * through main's own event dispatch, and read which commands were queued for which diagram. The
 * ids of types and diagrams are looked up once the project is open, and the links between them are
 * added by hand afterwards, because the tool table does not carry them.
 */
#include "support/navigation_tool.h"

#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

main_test_kit::ToolTable NavigationTest::toolTable() const {
  main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
  // Appended, so that the project diagram of the base table stays; the element types below replace
  // the whole list instead.
  table.diagramTypes.push_back({"Process", "Main process"});
  // "Task" and "Loose" name the same double-click procedure, so a difference in behaviour comes
  // from the navigation target alone, which SetUp gives to "Task" but not to "Loose".
  table.elemTypes = {{"NodeType", "ProcessSeed", "projectDiagram", {}, {}},
                     {"EdgeType", "Navigation", "projectDiagram", {}, {}},
                     {"NodeType", "Task", "Process", {}, {{"l2ClickEvent", "navigate_with_constructing"}}},
                     {"NodeType", "Loose", "Process", {}, {{"l2ClickEvent", "navigate_with_constructing"}}}};
  table.styles = {{"ProcessSeed", "SeedStyle"}, {"Navigation", "LineStyle"}};
  table.compartTypes = {{"ProcessSeed", "Caption", {}}, {"Task", "Name", {}}, {"Task", "V\u0101rds", {}},
                        {"Task", "Other", {}}};
  return table;
}

void NavigationTest::SetUp() {
  OpenedProjectTest::SetUp();
  types = main_test_kit::objectsById("ElemType");
  diagramTypes = main_test_kit::objectsById("GraphDiagramType");
  compartTypes = main_test_kit::objectsById("CompartType");
  demo = diagramCaptioned("Demo");
  // The captions are those of the tool table; a diagram that is not found would leave 0 here and
  // break the seed's target link below.
  mainProcess = diagramCaptioned("Main process");
  for (const char* navigating : {"ProcessSeed", "Task"}) {
    link("ElemType", "navigation_target", types.at(navigating), diagramTypes.at("Process"));
  }
  // The style is kept in a field, so that a test can change it or compare with it.
  captionStyle = createObject("CompartStyle");
  link("CompartType", "compartStyle", compartTypes.at("Caption"), captionStyle);
  mainSeed = elementIn(demo, "ProcessSeed");
  link("Element", "target", mainSeed, mainProcess);
}

int32_t NavigationTest::diagramCaptioned(const std::string& caption) {
  for (int32_t diagram : objectsOf("GraphDiagram")) {
    if (attrOf(diagram, "caption") == caption) return diagram;
  }
  return 0;
}

int32_t NavigationTest::elementIn(int32_t diagram, const std::string& typeId, const std::string& className) const {
  const int32_t element = createObject(className);
  link("Element", "elemType", element, types.at(typeId));
  link("Element", "graphDiagram", element, diagram);
  return element;
}

int32_t NavigationTest::elementWithCompartments(const std::vector<std::string>& typeIds,
                                                const std::string& typeId) const {
  // The element is put on the main process, whatever its type.
  const int32_t element = elementIn(mainProcess, typeId);
  for (size_t index = 0; index < typeIds.size(); ++index) {
    const int32_t compartment = createObject("Compartment");
    // The input is numbered by position, so compartments of the same type, or of none, can be told
    // apart: the second one has "input 1".
    setAttr(compartment, "input", "input " + std::to_string(index));
    if (!typeIds[index].empty()) link("Compartment", "compartType", compartment, compartTypes.at(typeIds[index]));
    link("Element", "compartment", element, compartment);
  }
  return element;
}

int32_t NavigationTest::taskNamed(const std::string& name, const std::string& typeId) const {
  const int32_t task = elementWithCompartments({"Name"}, typeId);
  // Replaces the generated "input 0" of the only compartment by the name.
  setAttr(partnersOf(task, "compartment").front(), "input", name);
  return task;
}

// Main chooses the handler itself here, and the commands it queues wait until walkChain or are
// read by queued.
void NavigationTest::doubleClick(int32_t element) { dispatchEvent("L2ClickEvent", {{"element", element}}); }

void NavigationTest::walkChain() { VL_Mavo_Continue(); }

int32_t NavigationTest::firstPartner(int32_t object, const std::string& role) {
  const Ids partners = partnersOf(object, role);
  return partners.empty() ? 0 : partners.front();
}

NavigationTest::Names NavigationTest::queued() {
  Names names;
  for (const auto& command : main_test_kit::queuedCommands()) {
    // The diagram's id is part of the text, so an opened diagram 57 reads "ActiveDgrCmd 57", the
    // form that opened() builds for comparison.
    names.push_back(command.className + " " + std::to_string(command.graphDiagram));
  }
  return names;
}

}  // namespace main_testing
