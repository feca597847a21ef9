/*
 * Sets up a box and a line that stand for the types "Seed" and "Flow", and runs the dialog's
 * procedures on them. openDialog starts the dialog on an element; form, component, tab and tree
 * then find its parts by walking down ids, and select and handle imitate what a user's action
 * leaves in the repository. The members filled by SetUp are shared by the tests, and the active
 * element is kept as a link of the collection.
 */
#include "support/type_dialog_tool.h"

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::classId;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

void TypeDialogTest::addTypes(main_test_kit::ToolTable& table) const {
  // Assigns the lists where other fixtures append, so the table holds just these rows whatever it
  // held before.
  table.elemTypes = {{"NodeType", "diagramType", "", {}, {{"caption", "Diagram Type"}}},
                     {"EdgeType", "diagramLine", "", {}, {{"caption", "Diagram Line"}}},
                     {"NodeType", "Seed", "", {}, {{"caption", "Seed"}}},
                     {"EdgeType", "Flow", "", {}, {{"caption", "Flow"}}}};
  table.styles = {{"Seed", "Seed"}, {"Flow", "Flow"}};
  table.compartTypes = {{"diagramType", "VQ#Name", {{"caption", "VQ#Name"}}}};
  table.compartStyles = {{"VQ#Name", "VQ#Name"}};
}

void TypeDialogTest::SetUp() {
  ElementToolTest::SetUp();
  nameType = main_test_kit::objectsById("CompartType").at("VQ#Name");
  // Relies on the compartStyles row for "VQ#Name"; without a style on the type, at(0) throws.
  nameStyle = partnersOf(nameType, "compartStyle").at(0);
  box = nodeOf("diagramType");
  link("Element", "target_type", box, type("Seed"));
  nameCompartment = createObject("Compartment");
  setAttr(nameCompartment, "input", "Seed");
  link("Element", "compartment", box, nameCompartment);
  link("Compartment", "compartType", nameCompartment, nameType);
  link("Compartment", "compartStyle", nameCompartment, nameStyle);
  // The line starts and ends at the same box, so one box is enough to carry it.
  line = edgeOf("diagramLine", box, box);
  link("Element", "target_type", line, type("Flow"));
  collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  // Comes last because makeActive links through the collection created just above.
  makeActive(box);
}

void TypeDialogTest::makeActive(int32_t element) const {
  for (int32_t active : partnersOf(collection, "element")) {
    DeleteLink(main_test_kit::roleId("Collection", "element"), collection, active);
  }
  link("Collection", "element", collection, element);
}

void TypeDialogTest::openDialog(int32_t element) {
  const auto open = procedure<void (*)(t7::T7_Var_2&)>("l2Click_BoxProperties");
  t7::T7_Var_2 cursor = cursorOn(main_test_kit::classNameOf(element), element);
  open(cursor);
}

int32_t TypeDialogTest::form() {
  const std::vector<int32_t> forms = objectsOf("D#Form");
  return forms.empty() ? 0 : forms.front();
}

int32_t TypeDialogTest::component(int32_t container, const std::string& id) {
  // Looks at direct components only, so a nested part is reached by one call per level, as tab and
  // tree do. This also keeps equal ids on different levels apart.
  for (int32_t part : partnersOf(container, "component")) {
    if (attrOf(part, "id") == id) return part;
  }
  return 0;
}

int32_t TypeDialogTest::tab(const std::string& id) {
  return component(component(component(form(), "HorizontalBox"), "TabContainer"), id);
}

int32_t TypeDialogTest::tree() {
  return component(component(component(form(), "HorizontalBox"), "VerticalBox"), "Tree");
}

int32_t TypeDialogTest::select(int32_t type) {
  // The new node is linked to its type and as the selection, but not as a node of the tree, so it
  // does not show up among the tree's own nodes.
  const int32_t node = createObject("D#TreeNode");
  link("D#TreeNode", "typeWithMapping", node, type);
  for (int32_t selected : partnersOf(tree(), "selected")) {
    DeleteLink(main_test_kit::roleId("D#Tree", "selected"), tree(), selected);
  }
  link("D#Tree", "selected", tree(), node);
  return node;
}

void TypeDialogTest::handle(const char* handler, int32_t source) {
  // Clears earlier events before making the new one, because the handler takes no arguments and
  // has to find its source through the event.
  removeEvents();
  eventOf("D#Event", {{"source", source}});
  procedure<void (*)()>(handler)();
}

bool TypeDialogTest::holdingAssociation() {
  // A link type id of 0 means that the class has no such role.
  return GetLinkTypeIdByName(classId("CompartStyle"), u"specialCompartment") != 0;
}

std::vector<std::string> TypeDialogTest::componentIds(int32_t container) {
  std::vector<std::string> ids;
  for (int32_t part : partnersOf(container, "component")) ids.push_back(attrOf(part, "id"));
  return ids;
}

}  // namespace main_testing
