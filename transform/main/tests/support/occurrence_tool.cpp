/*
 * Sets up tool data in which some box types have occurrences, and drives it the way a user would:
 * drawing, typing, creating and deleting compartments, picking pop-up items. The type table is
 * filled first; SetUp then adds with direct repository links what the rows do not carry, such as
 * identity links and a second diagram. Actions go through dispatched events or library procedures
 * looked up by name, and results are read back by following links. Drawing and picking first move
 * the current-diagram pointer.
 */
#include "support/occurrence_tool.h"

#include "repository/oxu_rep.h"
#include "support/call_log.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsById;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

// Without occurrences the row has no "has_occurrences" entry at all, rather than one set to
// "false".
main_test_kit::ElemTypeRow nodeType(const char* id, bool withOccurrences) {
  if (!withOccurrences) return {"NodeType", id, "", {}, {}};
  return {"NodeType", id, "", {}, {{"has_occurrences", "true"}}};
}

// The row hangs from the compartment type alone; no property diagram or tab is linked to it here.
void addPropertyRow(int32_t compartType, const std::string& rowType) {
  const int32_t row = createObject("PropertyRow");
  setAttr(row, "rowType", rowType);
  link("CompartType", "propertyRow", compartType, row);
}

}  // namespace

// The lists are assigned, not appended to, so rows already in these parts of the table are
// dropped. The order of the "Class" rows matters to tests that compare compartmentsOf, and each
// element type has one style row.
void OccurrenceToolTest::addTypes(main_test_kit::ToolTable& table) const {
  table.elemTypes = {nodeType("Class", true), nodeType("Plain", false), nodeType("Nameless", true)};
  table.styles = {{"Class", "ClassStyle"}, {"Plain", "PlainStyle"}, {"Nameless", "NamelessStyle"}};
  table.compartTypes = {
      {"Class", "Name", {}},
      {"Class", "Note", {{"procUpdateCompartmentDomain", "third_hook"}}},
      {"Class", "Own", {{"is_occurrence_compartment", "true"}}},
      {"Class", "Attr", {{"procCreateCompartmentDomain", "record_hook"}, {"procDeleteCompartmentDomain", "other_hook"}}},
      {"Class", "Tags", {}},
      {"Plain", "Title", {}},
      {"Nameless", "Text", {}}};
  // The second column is the caption that popUpItem compares. Items exist for "Class" alone, which
  // is why popUpItem searches that type's pop-up diagram.
  table.popUps = {{"Class", "Copy", "copy"},
                  {"Class", "Paste", "paste"},
                  {"Class", "Rename", "rename_all_occurrences"},
                  {"Class", "Delete All", "delete_definition"}};
}

void OccurrenceToolTest::SetUp() {
  ElementToolTest::SetUp();
  // The map is a snapshot taken after the base SetUp has built the types; the "Author" type
  // created further down is not in it. A missing id makes at() throw, so a mismatch with addTypes
  // stops the set-up at once.
  const std::map<std::string, int32_t> compartTypes = objectsById("CompartType");
  link("ElemType", "identity", type("Class"), compartTypes.at("Name"));
  link("ElemType", "identity", type("Plain"), compartTypes.at("Title"));
  addPropertyRow(compartTypes.at("Attr"), "MultiLineTextBoxRow+Button");
  addPropertyRow(compartTypes.at("Tags"), "TagRow");
  // This type is linked to no element type, so it is reached through its id and not through a
  // type's compartments.
  const int32_t tag = createObject("CompartType");
  setAttr(tag, "id", "Author");
  setAttr(tag, "caption", "Author");

  second = createObject("GraphDiagram");
  setAttr(second, "caption", "Second");
  // Sharing the diagram type lets the same palette types be drawn in both diagrams.
  link("GraphDiagram", "graphDiagramType", second, partnerOf(diagram, "graphDiagramType"));
  collection = createObject("Collection");
  // The collection belongs to the first diagram; the second gets none, so makeActive has no effect
  // on a selection there.
  link("GraphDiagram", "collection", diagram, collection);
}

void OccurrenceToolTest::makeCurrent(int32_t graphDiagram) const {
  // Old pointers are deleted before a new one is linked, so one pointer remains and the current
  // diagram is unambiguous.
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), graphDiagram);
}

// The new box is recognised by comparing the diagram's element list before and after: with 2
// elements before and 3 after, the last id is returned. If the list has not grown the result is 0.
// The chain is walked before the second reading, so elements added by queued commands count too.
int32_t OccurrenceToolTest::draw(const std::string& typeId, int32_t graphDiagram) {
  makeCurrent(graphDiagram);
  const std::vector<int32_t> before = partnersOf(graphDiagram, "element");
  dispatchEvent("NewBoxEvent", {{"paletteBox", paletteItemOf(typeId)}});
  walkChain();
  const std::vector<int32_t> after = partnersOf(graphDiagram, "element");
  return after.size() > before.size() ? after.back() : 0;
}

// The chain is walked a second time because draw has finished its own walk before the rename
// starts.
int32_t OccurrenceToolTest::drawNamed(const std::string& identifier, int32_t graphDiagram) {
  const int32_t element = draw("Class", graphDiagram);
  rename(element, identifier);
  walkChain();
  return element;
}

// Types are compared by object, not by id text. An unknown type id throws from at(), while a known
// type with no compartment on the element gives 0.
int32_t OccurrenceToolTest::compartmentOf(int32_t element, const std::string& compartTypeId) const {
  const int32_t compartType = objectsById("CompartType").at(compartTypeId);
  for (int32_t compartment : partnersOf(element, "compartment")) {
    if (partnerOf(compartment, "compartType") == compartType) return compartment;
  }
  return 0;
}

// The value goes through the library procedure and not through setAttr, so a test sees what the
// library does on a change.
void OccurrenceToolTest::typeInto(int32_t compartment, const std::string& value) {
  procedure<void (*)(T7_Var_2, std::string)>("set_compartment_value")(cursorOn("Compartment", compartment), value);
}

// The cursor's class is read from the parent itself, so the parent need not be an Element. The
// returned cursor is reduced to the id of its current object.
int32_t OccurrenceToolTest::createCompartment(int32_t parent, const std::string& compartTypeId) {
  const T7_Var_2 created = procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("create_compartment")(
      cursorOn(main_test_kit::classNameOf(parent), parent),
      cursorOn("CompartType", objectsById("CompartType").at(compartTypeId)));
  return created.getCurrentObjID();
}

void OccurrenceToolTest::deleteCompartment(int32_t compartment) {
  procedure<void (*)(T7_Var_2)>("delete_compartment")(cursorOn("Compartment", compartment));
}

// Earlier selections are unlinked first, leaving this element as the single member of the
// collection.
void OccurrenceToolTest::makeActive(int32_t element) const {
  for (int32_t selected : partnersOf(collection, "element")) {
    DeleteLink(main_test_kit::roleId("Collection", "element"), collection, selected);
  }
  link("Collection", "element", collection, element);
}

// Gives the first item with that caption, or 0 when there is none; pick passes the result on
// unchecked, so captions must match the table.
int32_t OccurrenceToolTest::popUpItem(const std::string& caption) const {
  for (int32_t item : partnersOf(partnerOf(type("Class"), "popUpDiagram"), "popUpElement")) {
    if (attrOf(item, "caption") == caption) return item;
  }
  return 0;
}

// This switches back to the first diagram even if the last box was drawn in the second. A test
// that needs the item picked elsewhere calls makeCurrent and dispatches the event itself, using
// popUpItem.
void OccurrenceToolTest::pick(const std::string& caption) const {
  makeCurrent(diagram);
  dispatchEvent("PopUpElemSelectEvent", {{"popUpElement", popUpItem(caption)}});
}

// Definitions are linked to their type just like drawn boxes, so the "is_definition" attribute
// tells them apart.
std::vector<int32_t> OccurrenceToolTest::definitionsOf(const std::string& typeId) const {
  std::vector<int32_t> definitions;
  for (int32_t element : partnersOf(type(typeId), "element")) {
    if (attrOf(element, "is_definition") == "true") definitions.push_back(element);
  }
  return definitions;
}

std::vector<std::string> OccurrenceToolTest::compartmentsOf(int32_t element) {
  std::vector<std::string> texts;
  for (int32_t compartment : partnersOf(element, "compartment")) {
    texts.push_back(attrOf(partnerOf(compartment, "compartType"), "id") + "=" + valueOf(compartment));
  }
  return texts;
}

std::vector<std::string> OccurrenceToolTest::sharedOf(int32_t element) {
  std::vector<std::string> texts;
  for (const std::string& text : compartmentsOf(element)) {
    // rfind with position 0 tests the start of the text: "Own=x" gives 0 and is left out,
    // "Name=Order" gives npos and stays. The "=" in the prefix keeps a type id that merely begins
    // with "Own".
    if (text.rfind("Own=", 0) != 0) texts.push_back(text);
  }
  return texts;
}

}  // namespace main_testing
