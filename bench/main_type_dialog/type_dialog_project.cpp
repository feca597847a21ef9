/*
 * Builds the repository content a property dialog needs and drives main through opening, selecting
 * in and closing that dialog. The tool table supplies two box types, and `describe` then adds a
 * box and a three-level tree of compartment types to the opened project. The later methods find
 * main's functions by name and exchange data with them mostly through repository objects, so each
 * calls `syncSessions` just before its call into main. A selection needs the form left by `open`,
 * and `close` clears the form and nodes so that the next `open` starts without them.
 */
#include "type_dialog_project.h"

#include "main_test_kit/tool_fixture.h"
#include "platform/loader.h"
#include "repository/oxu_rep.h"
#include "t7/var.h"

namespace main_type_dialog_bench {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsById;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

main_test_kit::ToolTable definitionTool() {
  main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
  table.elemTypes = {{"NodeType", "diagramType", "projectDiagram", {}, {{"caption", "Diagram Type"}}},
                     {"NodeType", "Seed", "projectDiagram", {}, {{"caption", "Seed"}}}};
  table.styles = {{"diagramType", "diagramType"}, {"Seed", "Seed"}};
  // Only the diagram box type gets a compartment type here; those of "Seed" are created later,
  // straight in the repository.
  table.compartTypes = {{"diagramType", "VQ#Name", {{"caption", "VQ#Name"}}}};
  table.compartStyles = {{"VQ#Name", "VQ#Name"}};
  table.palette = {{"projectDiagram", "diagramType", "Diagram Type"}};
  return table;
}

// Walks the class from its first object until the ids match; a class without objects returns the
// cursor at once, and an unknown id ends the walk when `next` fails.
T7_Var_2 cursorOn(const std::string& className, int32_t object) {
  T7_Var_2 cursor(className);
  if (!cursor.setFirstToRoot(className)) return cursor;
  while (cursor.getCurrentObjID() != object && cursor.next()) {
  }
  return cursor;
}

void* loadedMain() { return platform::loadedModule("main.so"); }

// Each type gets a style of its own with the same id. The caller still has to link the type to its
// parent.
int32_t styledType(const std::string& id) {
  const int32_t type = createObject("CompartType");
  setAttr(type, "id", id);
  setAttr(type, "caption", id);
  const int32_t style = createObject("CompartStyle");
  setAttr(style, "id", id);
  link("CompartType", "compartStyle", type, style);
  return type;
}

int32_t firstOf(const char* className) {
  const std::vector<int32_t> objects = objectsOf(className);
  return objects.empty() ? 0 : objects.front();
}

// Looks at direct components only, so a deeper one is reached by nesting calls, one per level; 0
// means no match.
int32_t componentById(int32_t container, const std::string& id) {
  for (int32_t part : partnersOf(container, "component")) {
    if (main_test_kit::attrOf(part, "id") == id) return part;
  }
  return 0;
}

}  // namespace

TypeDialogProject::TypeDialogProject(int top, int middle, int bottom)
    : MainBenchProject("main_type_dialog_bench", definitionTool()) {
  // Runs after the base has opened the project, and is skipped if that failed; a missing id thrown
  // by `at` ends up in `failure()`.
  prepare([&] { describe(top, middle, bottom); });
}

void TypeDialogProject::describe(int top, int middle, int bottom) {
  const auto types = objectsById("ElemType");
  seed_ = types.at("Seed");
  const int32_t diagram = firstOf("GraphDiagram");
  box_ = createObject("Node");
  link("Element", "elemType", box_, types.at("diagramType"));
  link("Element", "graphDiagram", box_, diagram);
  link("Element", "target_type", box_, seed_);
  const int32_t nameType = objectsById("CompartType").at("VQ#Name");
  const int32_t name = createObject("Compartment");
  setAttr(name, "input", "Seed");
  link("Element", "compartment", box_, name);
  link("Compartment", "compartType", name, nameType);
  link("Compartment", "compartStyle", name, partnersOf(nameType, "compartStyle").at(0));
  // Old pointers go first, leaving the one made next as the sole pointer to a current diagram.
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), diagram);
  const int32_t collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  link("Collection", "element", collection, box_);
  for (int t = 0; t < top; ++t) {
    const int32_t topType = styledType("T" + std::to_string(t));
    link("ElemType", "compartType", seed_, topType);
    for (int m = 0; m < middle; ++m) {
      const int32_t middleType = styledType("T" + std::to_string(t) + "." + std::to_string(m));
      link("CompartType", "subCompartType", topType, middleType);
      for (int b = 0; b < bottom; ++b) {
        const int32_t bottomType = styledType("T" + std::to_string(t) + "." + std::to_string(m) + "." + std::to_string(b));
        link("CompartType", "subCompartType", middleType, bottomType);
        // Overwritten on every pass, so the last bottom type stays: with 20, 2 and 6 that is
        // "T19.1.5". A zero count at any level leaves it 0.
        selectedType_ = bottomType;
      }
    }
  }
}

void TypeDialogProject::syncSessions() const {
  const auto startMainSession = platform::moduleFunction<void (*)()>(loadedMain(), "T7_StartSession");
  const auto mainSession = platform::moduleFunction<int32_t (*)()>(loadedMain(), "T7Test_currentSession");
  // Main's session number is read only after its new session has started; the loop then raises the
  // number here to at least that.
  startMainSession();
  while (T7_Var_2::currentSession() < mainSession()) T7_Var_2::beginSession();
}

int32_t TypeDialogProject::open() {
  syncSessions();
  // The lookup by name checks no signature, so this pointer type must match main's function
  // exactly.
  const auto properties = platform::moduleFunction<void (*)(T7_Var_2)>(loadedMain(), "T7_Func_l2Click_BoxProperties");
  properties(cursorOn("Node", box_));
  // Takes the first form in the repository, which is the new one only if earlier forms were
  // closed; 0 if there is none.
  return firstOf("D#Form");
}

void TypeDialogProject::selectCompartmentNode() {
  const int32_t form = firstOf("D#Form");
  const int32_t tree = componentById(componentById(componentById(form, "HorizontalBox"), "VerticalBox"), "Tree");
  const int32_t root = partnersOf(tree, "treeNode").at(0);
  // `back()` requires that the open tree already holds a node for this type.
  const int32_t node = partnersOf(selectedType_, "treeNode").back();
  const int32_t tabContainer = componentById(componentById(form, "HorizontalBox"), "TabContainer");
  link("D#TabContainer", "activeTab", tabContainer, componentById(tabContainer, "tab1"));
  link("D#Tree", "selected", tree, node);
  // The handler takes no arguments, so the tab, selection and event are linked before it is
  // called.
  const int32_t event = createObject("D#TreeNodeSelectEvent");
  link("D#TreeNodeSelectEvent", "treeNode", event, node);
  link("D#TreeNodeSelectEvent", "previous", event, root);
  syncSessions();
  platform::moduleFunction<void (*)()>(loadedMain(), "T7_Func_selected_treeNode_change")();
}

int32_t TypeDialogProject::treeNodes() { return objectCount("D#TreeNode"); }

void TypeDialogProject::close(int32_t form) {
  syncSessions();
  platform::moduleFunction<void (*)()>(loadedMain(), "T7_Func_close_property")();
  for (int32_t event : objectsOf("D#Event")) DeleteObjectHard(event);
  // Main may have deleted the form already, hence the validity check.
  if (ObjectIsValid(form)) DeleteObjectHard(form);
  // Takes nodes of the whole repository, so `treeNodes` has to be read before closing.
  for (int32_t node : objectsOf("D#TreeNode")) DeleteObjectHard(node);
}

}  // namespace main_type_dialog_bench
