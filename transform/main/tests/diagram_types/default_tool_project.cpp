/*
 * Builds a project from the default tool and plays the editor host's part for the tests: it marks
 * the current diagram, dispatches the event a user action would cause and reads the result back
 * from the repository. Drawing leaves its commands queued, so a test can inspect them before
 * walkChain hands them on. An id of 0 means "none" throughout, which lets lookups be nested
 * without a check at every step. The ids of the project and specification diagrams are kept in the
 * fixture and shared by the drawing helpers.
 */
#include "diagram_types/default_tool_project.h"

#include <gtest/gtest.h>

#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

void DefaultToolTest::makeToolFolder(const std::filesystem::path& folder) const {
  main_test_kit::copyToolIntoProject(DEFAULT_TOOL_FOLDER, folder);
}

void DefaultToolTest::SetUp() {
  MainProjectTest::SetUp();
  // The dialog engine shows the property forms that placed boxes open; the user closes each.
  main.runtime = platform::runtimeFolder();
  // Set before the project is created, so that a dialog opened from here on returns at once
  // instead of waiting for a user.
  platform::setModalHook([](QDialog&) {});
  createProject("Demo");
  // Project creation leaves commands and events behind; both are used up here so that a test sees
  // just its own.
  walkChain();
  removeEvents();
  project = partnersOf(typeById("GraphDiagramType", "projectDiagram"), "graphDiagram").front();
}

void DefaultToolTest::TearDown() {
  // The hook is held by the platform, not by the fixture, and would otherwise carry over into
  // later tests.
  platform::setModalHook({});
  MainProjectTest::TearDown();
}

// Keeps one current-diagram pointer: any earlier ones are deleted before the new one is linked.
void DefaultToolTest::makeCurrent(int32_t diagram) {
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), diagram);
}

// Replaces the whole selection. An empty list still leaves a collection on the diagram, with no
// elements in it.
void DefaultToolTest::select(int32_t diagram, const std::vector<int32_t>& elements) {
  for (int32_t collection : partnersOf(diagram, "collection")) DeleteObjectHard(collection);
  const int32_t collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  for (int32_t element : elements) link("Collection", "element", collection, element);
}

int32_t DefaultToolTest::openSpecificationDiagram() {
  int32_t item = 0;
  for (int32_t candidate : objectsOf("PopUpElement")) {
    if (attrOf(candidate, "caption") == "Specification Diagram") item = candidate;
  }
  // The pop-up item belongs to the project diagram, so that diagram has to be current when the
  // event arrives.
  makeCurrent(project);
  dispatchEvent("PopUpElemSelectEvent", {{"popUpElement", item}});
  walkChain();
  const std::vector<int32_t> diagrams = partnersOf(typeById("GraphDiagramType", "specificationDgr"), "graphDiagram");
  // Remembered for drawDiagramTypeBox, which opens the diagram again just when this is 0.
  specification = diagrams.empty() ? 0 : diagrams.front();
  return specification;
}

int32_t DefaultToolTest::drawBox(int32_t diagram, int32_t paletteBox) {
  const std::vector<int32_t> before = elementsIn(diagram);
  makeCurrent(diagram);
  dispatchEvent("NewBoxEvent", {{"paletteBox", paletteBox}});
  const std::vector<int32_t> after = elementsIn(diagram);
  // The event returns no id, so a new box is recognised by growth: with 3 elements before and 4
  // after, the last in link order is the new one. An unchanged count gives 0.
  return after.size() > before.size() ? after.back() : 0;
}

int32_t DefaultToolTest::drawDiagramTypeBox() {
  if (specification == 0) openSpecificationDiagram();
  const int32_t paletteBox = firstPartner(typeById("ElemType", "diagramType"), "paletteElement");
  return drawBox(specification, paletteBox);
}

int32_t DefaultToolTest::placeSeed(int32_t paletteBox) { return drawBox(project, paletteBox); }

void DefaultToolTest::walkChain() {
  // The queue is run first and the records cleared second; the other way round, the calls made by
  // this walk would remain recorded.
  VL_Mavo_Continue();
  head::testing::clearRecordedCalls();
}

std::vector<int32_t> DefaultToolTest::queuedFor(const std::string& className) {
  std::vector<int32_t> diagrams;
  for (const auto& command : main_test_kit::queuedCommands()) {
    // Repeats are kept, so a test comparing with a one-element list also proves that the command
    // was queued once.
    if (command.className == className) diagrams.push_back(command.graphDiagram);
  }
  return diagrams;
}

void DefaultToolTest::expectGone(const std::vector<int32_t>& objects) {
  for (int32_t object : objects) EXPECT_EQ(ObjectExists(object), 0) << object;
}

void DefaultToolTest::expectKept(const std::vector<int32_t>& objects) {
  for (int32_t object : objects) EXPECT_EQ(ObjectExists(object), 1) << object;
}

int32_t DefaultToolTest::firstPartner(int32_t object, const std::string& role) {
  const std::vector<int32_t> partners = partnersOf(object, role);
  return partners.empty() ? 0 : partners.front();
}

int32_t DefaultToolTest::typeById(const std::string& className, const std::string& id) {
  const auto types = main_test_kit::objectsById(className);
  const auto found = types.find(id);
  return found == types.end() ? 0 : found->second;
}

std::vector<int32_t> DefaultToolTest::elementsIn(int32_t diagram) { return partnersOf(diagram, "element"); }

int32_t DefaultToolTest::compartmentOf(int32_t element, const std::string& compartTypeId) {
  for (int32_t compartment : partnersOf(element, "compartment")) {
    // Matches on the id of the compartment's type, not on its value, and returns the first match.
    if (attrOf(firstPartner(compartment, "compartType"), "id") == compartTypeId) return compartment;
  }
  return 0;
}

}  // namespace main_testing
