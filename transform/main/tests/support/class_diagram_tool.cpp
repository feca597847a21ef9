/*
 * Builds a small class-diagram tool in the repository and fills it with boxes, lines and
 * compartments for tests. The tool table supplies diagram and element types; SetUp then adds the
 * compartment types and keeps their ids in members, which the later helpers use, so those helpers
 * need a finished SetUp. Content is made in two ways: addCompartment and setValue go through the
 * library's procedures, so the types' hooks take part, while plainCompartment and plainSub write
 * the objects directly and run none. The remaining helpers read results back or make one element
 * the active one.
 */
#include "support/class_diagram_tool.h"

#include "repository/oxu_rep.h"
#include "support/call_log.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using TypeAttributes = std::vector<std::pair<std::string, std::string>>;

// Gives 0 when the role has no partner and the first listed one when it has several, so it suits
// roles that hold at most one.
int32_t firstPartner(int32_t object, const std::string& role) {
  const std::vector<int32_t> partners = partnersOf(object, role);
  return partners.empty() ? 0 : partners.front();
}

}  // namespace

main_test_kit::ToolTable ClassDiagramToolTest::toolTable() const {
  main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
  table.diagramTypes.push_back({"classDgr", ""});
  table.diagramTypes.push_back({"packageDgr", ""});
  // The flag is stored as text, and the rows below spell it in different ways: "true", "1" and
  // "false". Rows with an empty map have neither attribute.
  const auto base = [](const std::string& name, const std::string& stereotypable) {
    return std::map<std::string, std::string>{{"nameForStereotypeBase", name}, {"isStereotypable", stereotypable}};
  };
  // Object names no base: it is the type that an empty base name finds.
  table.elemTypes.push_back({"NodeType", "Class", "classDgr", {}, base("Class", "true")});
  table.elemTypes.push_back({"NodeType", "Object", "classDgr", {}, {}});
  table.elemTypes.push_back({"NodeType", "Reference", "classDgr", {}, base("Reference", "1")});
  table.elemTypes.push_back({"EdgeType", "Association", "classDgr", {}, base("Association", "true")});
  table.elemTypes.push_back({"EdgeType", "Generalization", "classDgr", {}, base("Generalization", "true")});
  // This type names a base but is flagged "false", so it tells having a base name apart from being
  // stereotypable.
  table.elemTypes.push_back({"NodeType", "PackageDgr", "packageDgr", {}, base("Package", "false")});
  table.elemTypes.push_back({"NodeType", "ClassDgr", "packageDgr", {}, {}});
  for (const char* definition : {"NodeStereotype", "CompartmentStereotype"}) {
    table.elemTypes.push_back({"NodeType", definition, "classDgr", {}, {}});
  }
  table.elemTypes.push_back({"EdgeType", "EdgeStereotypeLine", "classDgr", {}, {}});
  return table;
}

// The base class comes first because rootType looks element types up in the repository. The
// recorded calls are cleared last, so a test sees only its own.
void ClassDiagramToolTest::SetUp() {
  OpenedProjectTest::SetUp();
  buildCompartmentTypes();
  head::testing::clearRecordedCalls();
}

// The order here is also the order of attributePartTypes: "Name" at index 7 has its type at
// attributePartTypes[7]. The list is static, so the returned reference stays valid between calls
// and tests.
const std::vector<std::string>& ClassDiagramToolTest::attributeParts() {
  static const std::vector<std::string> parts = {"Multiplicity", "Derived", "Visibility", "ReadOnly", "Union",
                                                 "Ordered",      "Properties", "Name",    "Type",     "Default",
                                                 "Redefines",    "Subsets",    "Rest",    "Stereotype"};
  return parts;
}

// The proc attributes hold names of procedures, kept as plain text. Types are linked to their
// element type in the order of creation, so moving a line changes the order in which they are
// listed.
void ClassDiagramToolTest::buildCompartmentTypes() {
  className = rootType("Class", "Name",
                       {{"procDecompose", "class_name_decompose"},
                        {"procFieldEntered", "role_for"},
                        {"procBlockingFieldEntered", "blocking_from_class_name"}});
  // The ids of these two parts are not kept; a test reaches them through className.
  subType(className, "Package");
  subType(className, "Class");
  attributes = rootType("Class", "Attributes",
                        {{"procDecompose", "class_attribute_decompose"}, {"isStereotypable", "true"}});
  // The name's deciding procedure acts on the types linked here, so the link has to wait until
  // both types exist.
  link("CompartType", "blocking", className, attributes);
  classStereotypes = rootType("Class", "Stereotype", {{"isStereotype", "true"}});
  // Each part becomes a sub-type of Attributes, and only Redefines and Subsets get a procedure
  // that generates items. The ids are appended, which relies on the vector starting empty;
  // googletest makes a new fixture object for each test.
  for (const std::string& part : attributeParts()) {
    TypeAttributes items;
    if (part == "Redefines") items = {{"procGenerateItemsClickBox", "get_attribute_names"}};
    if (part == "Subsets") items = {{"procGenerateItemsClickBox", "get_subset_attribute_names"}};
    attributePartTypes.push_back(subType(attributes, part, items));
  }

  objectName = rootType("Object", "Name");
  subType(objectName, "Object name");
  objectClass = subType(objectName, "Class name", {{"procGenerateItemsClickBox", "class_names_for_object"},
                                                   {"procFieldEntered", "fill_object_attribute_field"}});
  objectAttributes = rootType("Object", "Attributes");

  // Package is a root of its own, while the Class field that depends on it lies under Name, so
  // clear_class_field has to reach across two root compartments.
  packageField = rootType("Reference", "Package",
                          {{"procGenerateItemsClickBox", "package_names"}, {"procFieldEntered", "clear_class_field"}});
  referenceName = rootType("Reference", "Name");
  classField = subType(referenceName, "Class", {{"procGenerateItemsClickBox", "package_class_name"}});

  // The end side first: the sides are told apart by their tabs, not by their order.
  endRoleName = rootType("Association", "Role name");
  startRoleName = rootType("Association", "Role name");
  startRoleFor = rootType("Association", "Role for");
  endRoleFor = rootType("Association", "Role for");
  startRedefines = rootType("Association", "Redefines", {{"procGenerateItemsClickBox", "get_start_roleNames"}});
  endRedefines = rootType("Association", "Redefines", {{"procGenerateItemsClickBox", "get_end_roleNames"}});
  startStereotypes = rootType("Association", "Stereotype", {{"isStereotype", "true"}});
  endStereotypes = rootType("Association", "Stereotype", {{"isStereotype", "true"}});
  // Both sides use the same ids, and for "Role name", "Role for" and "Stereotype" the attributes
  // are the same too. The tab caption is then what marks the side, so a type left out of these two
  // lists would belong to neither.
  for (int32_t type : {startRoleName, startRoleFor, startRedefines, startStereotypes}) placeOnTab(type, "Start");
  for (int32_t type : {endRoleName, endRoleFor, endRedefines, endStereotypes}) placeOnTab(type, "End");

  packageNodeName = rootType("PackageDgr", "Name");
  classDiagramNodeName = rootType("ClassDgr", "Name");
  buildStereotypeDefinitionTypes();
}

void ClassDiagramToolTest::buildStereotypeDefinitionTypes() {
  const TypeAttributes stereotypeName = {{"adornmentPrefix", "<<"}, {"adornmentSuffix", ">>"}};
  // The list is taken by value, so the shared stereotypeName and elementBase stay as they are and
  // each type gets its own generator.
  const auto withGenerator = [](TypeAttributes attributes, const std::string& generator) {
    attributes.emplace_back("procGenerateItemsClickBox", generator);
    return attributes;
  };
  const TypeAttributes elementBase = {{"adornmentPrefix", "(on "},
                                      {"adornmentSuffix", ")"},
                                      {"procFieldEntered", "clear_stereotype_name_and_tag_field"}};
  // Node and edge definitions have the same shape, and the kind completes the procedure names:
  // "edge" gives "get_edge_stereotype_base" and "get_edge_stereotype_name".
  for (const std::string kind : {"node", "edge"}) {
    const std::string typeId = kind == "node" ? "NodeStereotype" : "EdgeStereotypeLine";
    // A reference, so the ids assigned below land in the fixture's member and not in a copy.
    DefinitionTypes& types = kind == "node" ? nodeDefinition : edgeDefinition;
    types.base = rootType(typeId, "Base type", withGenerator(elementBase, "get_" + kind + "_stereotype_base"));
    types.name = rootType(typeId, "Stereotype name", withGenerator(stereotypeName, "get_" + kind + "_stereotype_name"));
    types.tags = rootType(typeId, "Tags");
  }
  // For a compartment stereotype the base is only a holder: the choice is split over two
  // sub-types, element and compartment, where node and edge definitions choose directly in the
  // base.
  compartmentDefinition.base = rootType("CompartmentStereotype", "Base type");
  compartmentDefinition.baseElement =
      subType(compartmentDefinition.base, "Base element type",
              {{"adornmentPrefix", "(on "},
               {"procGenerateItemsClickBox", "get_compartment_stereotype_base"},
               {"procFieldEntered", "clear_compart_stereotype_fields"}});
  // The opening "(on " stands on the element part and the closing ")" on this one, so the brackets
  // close only when both parts are shown, in this order.
  compartmentDefinition.baseCompartment = subType(compartmentDefinition.base, "Base compartment type",
                                                  {{"adornmentSuffix", ")"},
                                                   {"procGenerateItemsClickBox", "get_base_compartment_type"}});
  compartmentDefinition.name =
      rootType("CompartmentStereotype", "Stereotype name", withGenerator(stereotypeName, "get_compartment_stereotype_name"));
  compartmentDefinition.tags = rootType("CompartmentStereotype", "Tags");
}

// Creates a compartment type directly under an element type and returns its id. The attributes are
// written before the link, and names in the list are taken as they are.
int32_t ClassDiagramToolTest::rootType(const std::string& elemTypeId, const std::string& id,
                                       const TypeAttributes& attributes) const {
  const int32_t type = createObject("CompartType");
  setAttr(type, "id", id);
  for (const auto& [name, value] : attributes) setAttr(type, name, value);
  link("ElemType", "compartType", elemType(elemTypeId), type);
  return type;
}

// The new type hangs on its parent alone; it gets no link to the element type, which is what
// separates a part from a root.
int32_t ClassDiagramToolTest::subType(int32_t parent, const std::string& id, const TypeAttributes& attributes) const {
  const int32_t type = createObject("CompartType");
  setAttr(type, "id", id);
  for (const auto& [name, value] : attributes) setAttr(type, name, value);
  link("CompartType", "subCompartType", parent, type);
  return type;
}

// Each call makes a new tab and a new row, so types on the same side share the caption and not the
// tab object. The tab is reached from the type through its property row.
void ClassDiagramToolTest::placeOnTab(int32_t compartType, const std::string& caption) {
  const int32_t tab = createObject("PropertyTab");
  setAttr(tab, "caption", caption);
  const int32_t row = createObject("PropertyRow");
  link("PropertyRow", "propertyTab", row, tab);
  link("CompartType", "propertyRow", compartType, row);
}

int32_t ClassDiagramToolTest::elemType(const std::string& id) const {
  // An unknown id makes at() throw, so a misspelled type name stops the test here instead of going
  // on with 0.
  return main_test_kit::objectsById("ElemType").at(id);
}

int32_t ClassDiagramToolTest::diagramType(const std::string& id) const {
  return main_test_kit::objectsById("GraphDiagramType").at(id);
}

// The diagram stands alone, with no node leading to it; classDiagramIn makes one that is reachable
// from a package diagram.
int32_t ClassDiagramToolTest::classDiagram() const {
  const int32_t diagram = createObject("GraphDiagram");
  link("GraphDiagram", "graphDiagramType", diagram, diagramType("classDgr"));
  return diagram;
}

int32_t ClassDiagramToolTest::packageDiagram() const {
  const int32_t diagram = createObject("GraphDiagram");
  link("GraphDiagram", "graphDiagramType", diagram, diagramType("packageDgr"));
  return diagram;
}

// Creates a package node in the given diagram and a new package diagram as its target. What it
// returns is that inner diagram, not the node, so calls can be nested: packageIn(packageIn(d,
// "A"), "B") puts B inside A. The name is stored only as the compartment's input.
int32_t ClassDiagramToolTest::packageIn(int32_t diagram, const std::string& name) const {
  const int32_t package = node("PackageDgr", diagram);
  plainCompartment(package, packageNodeName, name);
  const int32_t own = packageDiagram();
  link("Element", "target", package, own);
  return own;
}

// Works as packageIn does, except that the node opens a class diagram; the returned id is the
// place to put class boxes in.
int32_t ClassDiagramToolTest::classDiagramIn(int32_t packageDiagram, const std::string& name) const {
  const int32_t classDiagramNode = node("ClassDgr", packageDiagram);
  plainCompartment(classDiagramNode, classDiagramNodeName, name);
  const int32_t own = classDiagram();
  link("Element", "target", classDiagramNode, own);
  return own;
}

// Makes the bare element with its type and diagram; the callers add the compartments they need.
int32_t ClassDiagramToolTest::node(const std::string& typeId, int32_t diagram) const {
  const int32_t created = createObject("Node");
  link("Element", "elemType", created, elemType(typeId));
  link("Element", "graphDiagram", created, diagram);
  return created;
}

int32_t ClassDiagramToolTest::line(const std::string& typeId, int32_t start, int32_t end) const {
  const int32_t created = createObject("Edge");
  link("Element", "elemType", created, elemType(typeId));
  // The line takes over the diagram of its start. The end is not compared with it, so both ends
  // should lie on the same diagram.
  link("Element", "graphDiagram", created, firstPartner(start, "graphDiagram"));
  link("Edge", "start", created, start);
  link("Edge", "end", created, end);
  return created;
}

// Name and attribute lines are set through the library, so they are decomposed into parts and
// their hooks run. The name comes first, when the box has no attributes yet. Each line gets a
// compartment of its own: {"a", "b"} gives two of type Attributes.
int32_t ClassDiagramToolTest::classBox(int32_t diagram, const std::string& name,
                                       const std::vector<std::string>& attributeLines) {
  const int32_t box = node("Class", diagram);
  setValue(addCompartment(box, className), name);
  for (const std::string& attributeLine : attributeLines) setValue(addCompartment(box, attributes), attributeLine);
  return box;
}

// Role names are written directly, with the same text as input and value, so no hook runs. The
// other fields start with an empty input and no value. Stereotype compartments are not created; a
// test that needs them adds them itself.
int32_t ClassDiagramToolTest::association(int32_t start, int32_t end, const std::string& startRole,
                                          const std::string& endRole) {
  const int32_t created = line("Association", start, end);
  setAttr(plainCompartment(created, endRoleName, endRole), "value", endRole);
  setAttr(plainCompartment(created, startRoleName, startRole), "value", startRole);
  for (int32_t type : {startRoleFor, endRoleFor, startRedefines, endRedefines}) plainCompartment(created, type, "");
  return created;
}

int32_t ClassDiagramToolTest::stereotypeDefinition(const std::string& typeId, int32_t diagram) {
  // Whatever is not one of the two ids named here falls to the compartment definition, so a wrong
  // id is noticed only when node looks the type up.
  const DefinitionTypes& types = typeId == "NodeStereotype"       ? nodeDefinition
                                 : typeId == "EdgeStereotypeLine" ? edgeDefinition
                                                                  : compartmentDefinition;
  int32_t created = 0;
  if (typeId == "EdgeStereotypeLine") {
    // A line needs two ends, so two Object nodes are created along with it; a test that counts the
    // diagram's nodes has to allow for them.
    created = line(typeId, node("Object", diagram), node("Object", diagram));
  } else {
    created = node(typeId, diagram);
  }
  // These go through the library, so a compartment definition's base also gets its element and
  // compartment parts. The fields hold no chosen value yet.
  for (int32_t type : {types.base, types.name, types.tags}) addCompartment(created, type);
  return created;
}

// The name's two parts, object name and class name, are created along with objectName, and a test
// reaches them with subOf.
int32_t ClassDiagramToolTest::objectBox(int32_t diagram) {
  const int32_t box = node("Object", diagram);
  addCompartment(box, objectName);
  addCompartment(box, objectAttributes);
  return box;
}

int32_t ClassDiagramToolTest::referenceBox(int32_t diagram) {
  const int32_t box = node("Reference", diagram);
  addCompartment(box, packageField);
  addCompartment(box, referenceName);
  return box;
}

// Leaves exactly one current diagram, that of the element, and exactly one selected element in it.
// Older pointers and the diagram's old collections are deleted first, because a second one would
// leave it open which counts. Collections of other diagrams are not touched.
void ClassDiagramToolTest::makeActive(int32_t element) {
  const int32_t diagram = firstPartner(element, "graphDiagram");
  for (int32_t pointer : main_test_kit::objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), diagram);
  for (int32_t collection : partnersOf(diagram, "collection")) DeleteObjectHard(collection);
  const int32_t collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  link("Collection", "element", collection, element);
}

// Sets input alone; value stays unset unless the caller writes it, as association does.
int32_t ClassDiagramToolTest::plainCompartment(int32_t element, int32_t compartType, const std::string& input) {
  const int32_t compartment = createObject("Compartment");
  link("Compartment", "compartType", compartment, compartType);
  link("Element", "compartment", element, compartment);
  setAttr(compartment, "input", input);
  return compartment;
}

int32_t ClassDiagramToolTest::plainSub(int32_t parent, int32_t compartType, const std::string& input) {
  const int32_t compartment = createObject("Compartment");
  // A type of 0 gives a sub-compartment without a type, for tests of such content.
  if (compartType != 0) link("Compartment", "compartType", compartment, compartType);
  link("Compartment", "subCompartment", parent, compartment);
  setAttr(compartment, "input", input);
  return compartment;
}

// The cursor gets the parent's actual class, such as Node, Edge or Compartment, so one helper adds
// both roots and parts. The procedure also creates the sub-compartments that the type calls for.
int32_t ClassDiagramToolTest::addCompartment(int32_t parent, int32_t compartType) {
  const T7_Var_2 created = procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("create_compartment")(
      cursorOn(main_test_kit::classNameOf(parent), parent), cursorOn("CompartType", compartType));
  return created.getCurrentObjID();
}

// Sets the value as the library does, with decomposition, hooks and blocking; setAttr on "value"
// would bypass them all.
void ClassDiagramToolTest::setValue(int32_t compartment, const std::string& value) {
  procedure<void (*)(T7_Var_2, std::string)>("set_compartment_value")(cursorOn("Compartment", compartment), value);
}

// Returns the first match or 0. For a box with several attribute lines that is only the first of
// them.
int32_t ClassDiagramToolTest::compartmentOf(int32_t element, int32_t compartType) {
  for (int32_t compartment : partnersOf(element, "compartment")) {
    if (firstPartner(compartment, "compartType") == compartType) return compartment;
  }
  return 0;
}

// Looks at direct parts only; for deeper ones the call is repeated on the result.
int32_t ClassDiagramToolTest::subOf(int32_t compartment, int32_t compartType) {
  for (int32_t sub : partnersOf(compartment, "subCompartment")) {
    if (firstPartner(sub, "compartType") == compartType) return sub;
  }
  return 0;
}

std::vector<std::string> ClassDiagramToolTest::subValues(int32_t compartment) {
  std::vector<std::string> values;
  for (int32_t sub : partnersOf(compartment, "subCompartment")) values.push_back(valueOf(sub));
  return values;
}

// Fills a temporary combo box through the library, using the generating procedure named by the
// compartment's type. The values are read before the box is deleted, as the items are reached
// through it.
std::vector<std::string> ClassDiagramToolTest::comboItems(int32_t compartment) {
  const int32_t comboBox = createObject("D#ComboBox");
  procedure<void (*)(T7_Var_2, T7_Var_2)>("update_comboBox_items_from_user_function")(
      cursorOn("D#ComboBox", comboBox), cursorOn("Compartment", compartment));
  std::vector<std::string> items;
  for (int32_t item : partnersOf(comboBox, "item")) items.push_back(attrOf(item, "value"));
  DeleteObjectHard(comboBox);
  return items;
}

}  // namespace main_testing
