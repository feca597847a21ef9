/*
 * Translates between compact shape texts and linked objects, so tests can state and compare whole
 * type trees in one string. parseShapes turns a text into nested Shape values, from which
 * addSeedTypes creates compartment types and arrangeTree moves dialog nodes. In the other
 * direction seedTypes and treeShape write types and nodes back in the same notation. Types are
 * found by id alone, so an id should occur once in a shape.
 */
#include "support/type_tree_tool.h"

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::roleId;
using main_test_kit::setAttr;

namespace {

struct Shape {
  std::string id;
  std::vector<Shape> children;
};

// The position is shared with the caller. A level stops at its closing bracket without consuming
// it, and the caller steps over it. In "A(A1 A2) B" the inner call starts at 2 and stops at 7, and
// the outer loop goes on from 8 to read B.
std::vector<Shape> parseShapes(const std::string& text, size_t& at) {
  std::vector<Shape> shapes;
  while (at < text.size() && text[at] != ')') {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    // The reference stays valid during the recursion, because the inner call fills a vector of its
    // own.
    Shape& shape = shapes.emplace_back();
    while (at < text.size() && text[at] != ' ' && text[at] != '(' && text[at] != ')') shape.id += text[at++];
    if (at < text.size() && text[at] == '(') {
      shape.children = parseShapes(text, ++at);
      ++at;
    }
  }
  return shapes;
}

std::vector<Shape> parseShapes(const std::string& text) {
  size_t at = 0;
  return parseShapes(text, at);
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

int32_t newCompartType(const std::string& id) {
  const int32_t type = createObject("CompartType");
  setAttr(type, "id", id);
  setAttr(type, "caption", id);
  return type;
}

int32_t newStyledType(const std::string& id) {
  const int32_t type = newCompartType(id);
  const int32_t style = createObject("CompartStyle");
  setAttr(style, "id", id);
  link("CompartType", "compartStyle", type, style);
  return type;
}

void addSubTypes(int32_t parent, const std::vector<Shape>& shapes) {
  for (const Shape& shape : shapes) {
    const int32_t type = newStyledType(shape.id);
    link("CompartType", "subCompartType", parent, type);
    addSubTypes(type, shape.children);
  }
}

std::string typeShape(int32_t type) {
  std::vector<std::string> subTypes;
  // Children are written before they are joined, so each arrives with its own brackets: A with A1
  // and A2 gives "A(A1 A2)".
  for (int32_t subType : partnersOf(type, "subCompartType")) subTypes.push_back(typeShape(subType));
  return attrOf(type, "id") + (subTypes.empty() ? "" : "(" + joined(subTypes) + ")");
}

int32_t typeById(const std::string& id) { return main_test_kit::objectsById("CompartType").at(id); }

// The node made last for the type.
int32_t lastNodeOf(int32_t type) {
  // A type can have several nodes, as rebuilding the tree makes new ones; the last belongs to the
  // latest build.
  const std::vector<int32_t> nodes = partnersOf(type, "treeNode");
  return nodes.empty() ? 0 : nodes.back();
}

void moveNodes(int32_t parent, const std::vector<Shape>& shapes) {
  for (const Shape& shape : shapes) {
    const int32_t node = lastNodeOf(typeById(shape.id));
    // The node leaves its former parent before it gets the new one, so it never has two. Linking
    // again in shape order also sets the order of siblings: "B A" puts B before A.
    for (int32_t former : partnersOf(node, "parentNode")) DeleteLink(roleId("D#TreeNode", "parentNode"), node, former);
    link("D#TreeNode", "parentNode", node, parent);
    moveNodes(node, shape.children);
  }
}

}  // namespace

void TypeTreeTest::addSeedTypes(const std::string& shape) {
  for (const Shape& top : parseShapes(shape)) {
    const int32_t type = newStyledType(top.id);
    // The local variable hides the method of the same name, hence the explicit this.
    link("ElemType", "compartType", this->type("Seed"), type);
    const int32_t style = partnersOf(type, "compartStyle").front();
    const int32_t compartment = createObject("Compartment");
    link("Element", "compartment", box, compartment);
    link("Compartment", "compartType", compartment, type);
    link("Compartment", "compartStyle", compartment, style);
    // Only top-level types get a compartment on the box; the levels below are added as types with
    // styles.
    addSubTypes(type, top.children);
  }
}

int32_t TypeTreeTest::compartType(const std::string& id) { return typeById(id); }

int32_t TypeTreeTest::treeNodeOf(int32_t type) { return lastNodeOf(type); }

void TypeTreeTest::arrangeTree(int32_t root, const std::string& shape) {
  // Detaches the root's children first, so those missing from the shape stay off. Deeper nodes
  // that the shape does not name keep their parent: arranging "A(A1) B" as "A" drops B but leaves
  // A1 below A.
  for (int32_t child : partnersOf(root, "childNode")) DeleteLink(roleId("D#TreeNode", "parentNode"), child, root);
  moveNodes(root, parseShapes(shape));
}

void TypeTreeTest::selectNode(int32_t node) {
  for (int32_t selected : partnersOf(tree(), "selected")) DeleteLink(roleId("D#Tree", "selected"), tree(), selected);
  // Node 0 just clears the selection.
  if (node != 0) link("D#Tree", "selected", tree(), node);
}

int32_t TypeTreeTest::button(const std::string& id) {
  // The id "HorizontalBox" occurs on two levels: the outer one holds the columns, the inner one,
  // inside "VerticalBox", the buttons.
  return component(component(component(component(form(), "HorizontalBox"), "VerticalBox"), "HorizontalBox"), id);
}

std::string TypeTreeTest::seedTypes() const {
  std::vector<std::string> types;
  for (int32_t top : partnersOf(type("Seed"), "compartType")) types.push_back(typeShape(top));
  return joined(types);
}

std::string TypeTreeTest::boxCompartments() const {
  std::vector<std::string> types;
  for (int32_t compartment : partnersOf(box, "compartment")) {
    const std::vector<int32_t> type = partnersOf(compartment, "compartType");
    // A compartment without a type is written as "-", so it still counts in the comparison.
    types.push_back(type.empty() ? "-" : attrOf(type.front(), "id"));
  }
  return joined(types);
}

std::string TypeTreeTest::treeShape(int32_t node) {
  std::vector<std::string> children;
  for (int32_t child : partnersOf(node, "childNode")) {
    // The node passed in is left out and only what lies below it is written, so a leaf gives an
    // empty string.
    const std::vector<int32_t> type = partnersOf(child, "typeWithMapping");
    const std::string below = treeShape(child);
    children.push_back((type.empty() ? "-" : attrOf(type.front(), "id")) + (below.empty() ? "" : "(" + below + ")"));
  }
  return joined(children);
}

}  // namespace main_testing
