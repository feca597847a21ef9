/*
 * Draws a "Domain" box on a diagram type's diagram and gives tests the steps to draw in it, fill
 * its dialogs and read the metamodel back. SetUp has to run first, because it stores the diagram
 * and the box that the drawing methods use. Drawing makes that diagram current, dispatches an
 * event, walks the resulting chain and then looks for a new element at the end of the diagram's
 * list. Dialog methods work on repository objects: rows and events are created there before a
 * handler runs. The metamodel readers go from names to ids and turn the results back into text.
 */
#include "diagram_types/domain_project.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "t7/metamodel_editing.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

int32_t classIdOf(const std::string& name) { return GetObjectTypeIdByName(platform::fromUtf8(name).c_str()); }

// The text arrives in a BSTR that this function must free. SysFreeString accepts null, so one call
// covers both outcomes, and an unset text becomes an empty name because a string must not be built
// from a null pointer.
std::string typeNameOf(int32_t id) {
  BSTR text = nullptr;
  GetTypeName(&text, id);
  const std::string name = text != nullptr ? platform::toUtf8(std::u16string(text)) : std::string();
  SysFreeString(text);
  return name;
}

std::string baseTypeName(int32_t property) {
  switch (GetPropertyBaseType(property)) {
    case 0: return "String";
    case 1: return "Integer";
    case 2: return "Real";
    case 3: return "Boolean";
    // A code outside 0 to 3 becomes "other", so it shows up in a compared set instead of being
    // dropped.
    default: return "other";
  }
}

}  // namespace

// The chain is walked before the new box's target diagram is looked up and again once the domain
// box is drawn. The events are then removed so that a test starts without them. A failed ASSERT
// here keeps the test body from running.
void DomainTest::SetUp() {
  DefaultToolTest::SetUp();
  const int32_t box = drawDiagramTypeBox();
  walkChain();
  typeDiagram = firstPartner(box, "target");
  domain = drawBox(typeDiagram, firstPartner(typeById("ElemType", "domain"), "paletteElement"));
  walkChain();
  removeEvents();
  ASSERT_NE(domain, 0);
  ASSERT_TRUE(ui().messages().empty());
}

// Returns 0 when the diagram gained no element. Otherwise the new box is taken from the end of the
// list, which relies on elementsIn listing the newest element last.
int32_t DomainTest::classBox(const std::string& name) {
  const std::vector<int32_t> before = elementsIn(typeDiagram);
  makeCurrent(typeDiagram);
  dispatchEvent("NewBoxEvent",
                {{"paletteBox", firstPartner(typeById("ElemType", "class"), "paletteElement")}, {"node", domain}});
  walkChain();
  removeEvents();
  const std::vector<int32_t> after = elementsIn(typeDiagram);
  if (after.size() == before.size()) return 0;
  const int32_t box = after.back();
  if (!name.empty()) {
    // Setting the text changes the compartment alone, so the class is added to the metamodel
    // separately. An empty name skips both.
    setText(box, "Name", name);
    t7::MM_addClass(name);
  }
  return box;
}

// Returns 0 when no line was added, which lets a test check that a line is refused.
int32_t DomainTest::drawLine(const std::string& typeId, int32_t start, int32_t end) {
  const std::vector<int32_t> before = elementsIn(typeDiagram);
  makeCurrent(typeDiagram);
  dispatchEvent("NewLineEvent", {{"paletteLine", firstPartner(typeById("ElemType", typeId), "paletteElement")},
                                 {"start", start},
                                 {"end", end}});
  walkChain();
  removeEvents();
  const std::vector<int32_t> after = elementsIn(typeDiagram);
  return after.size() == before.size() ? 0 : after.back();
}

void DomainTest::activate(int32_t element) const {
  makeCurrent(typeDiagram);
  select(typeDiagram, {element});
}

void DomainTest::setText(int32_t element, const std::string& compartTypeId, const std::string& text) const {
  setAttr(compartmentOf(element, compartTypeId), "input", text);
}

std::string DomainTest::textOf(int32_t element, const std::string& compartTypeId) const {
  return attrOf(compartmentOf(element, compartTypeId), "input");
}

// The parameter hides the inherited method of the same name, hence the explicit this.
void DomainTest::runOn(const char* procedure, int32_t element) {
  // The call starts a session of its own, in which the cursor must be made.
  const auto run = this->procedure<void (*)(t7::T7_Var_2&)>(procedure);
  t7::T7_Var_2 cursor = cursorOn("Element", element);
  run(cursor);
}

// The handler takes no arguments, so the event and its info must be in the repository before it is
// called.
void DomainTest::handle(const char* handler, int32_t source, const std::string& info) {
  const int32_t event = eventOf("D#Event", {{"source", source}});
  setAttr(event, "info", info);
  procedure<void (*)()>(handler)();
}

int32_t DomainTest::form() {
  const std::vector<int32_t> forms = main_test_kit::objectsOf("D#Form");
  return forms.empty() ? 0 : forms.front();
}

std::vector<int32_t> DomainTest::componentsWithId(int32_t container, const std::string& id) {
  std::vector<int32_t> found;
  for (int32_t component : partnersOf(container, "component")) {
    if (attrOf(component, "id") == id) found.push_back(component);
  }
  return found;
}

std::vector<std::vector<std::string>> DomainTest::tableRows(int32_t table) {
  std::vector<std::vector<std::string>> rows;
  for (int32_t row : partnersOf(table, "vTableRow")) {
    std::vector<std::string> cells;
    for (int32_t cell : partnersOf(row, "vTableCell")) cells.push_back(attrOf(cell, "value"));
    rows.push_back(cells);
  }
  return rows;
}

std::vector<std::vector<std::string>> DomainTest::shownTableRows(int32_t table) {
  const size_t columns = partnersOf(partnersOf(table, "type").at(0), "column").size();
  std::vector<std::vector<std::string>> rows = tableRows(table);
  // The minimum makes resize shorten only: with three columns, a row of four cells is cut to three
  // and a row of two stays at two.
  for (std::vector<std::string>& cells : rows) cells.resize(std::min(cells.size(), columns));
  return rows;
}

// Cells are linked in the order given, so their positions match the columns. The row is returned
// so that a test can mark it deleted.
int32_t DomainTest::addRow(int32_t table, const std::vector<std::string>& cells) {
  const int32_t row = createObject("D#VTableRow");
  setAttr(row, "inserted", "true");
  link("D#VTable", "vTableRow", table, row);
  for (const std::string& value : cells) {
    const int32_t cell = createObject("D#VTableCell");
    setAttr(cell, "value", value);
    link("D#VTableRow", "vTableCell", row, cell);
  }
  return row;
}

bool DomainTest::hasClass(const std::string& name) { return classIdOf(name) != 0; }

std::string DomainTest::superClassOf(const std::string& name) {
  const int32_t super = GetExtendsId(classIdOf(name));
  return super != 0 ? typeNameOf(super) : std::string();
}

std::set<std::string> DomainTest::attributesOf(const std::string& name) {
  std::set<std::string> attributes;
  const int32_t classId = classIdOf(name);
  OxuIdList* list = GetPropertyTypeIdList(classId);
  const int32_t super = GetExtendsId(classId);
  for (int32_t index = 0; list != nullptr && index < list->Count(); ++index) {
    const int32_t property = list->Item(index);
    // An inherited property is found under the same name and the same id in the superclass and is
    // skipped. One that the class declares under an inherited name has its own id and stays.
    if (super != 0 && GetPropertyTypeIdByName(super, platform::fromUtf8(typeNameOf(property)).c_str()) == property) {
      continue;
    }
    attributes.insert(typeNameOf(property) + ":" + baseTypeName(property));
  }
  if (list != nullptr) list->Destroy();
  return attributes;
}

DomainTest::Role DomainTest::roleOf(const std::string& className, const std::string& role) {
  Role found;
  const int32_t classId = classIdOf(className);
  const int32_t linkType = classId != 0 ? GetLinkTypeIdByName(classId, platform::fromUtf8(role).c_str()) : 0;
  int32_t side1 = 0, side2 = 0, inverse = 0;
  uint8_t cardinality1 = 0, cardinality2 = 0, kind1 = 0, kind2 = 0, ordered1 = 0, ordered2 = 0;
  // A missing class or link type ends the condition before the attributes are asked for, and the
  // default Role is returned.
  if (linkType == 0 || GetLinkTypeAttributes3(linkType, &side1, &cardinality1, &kind1, &ordered1, &side2,
                                              &cardinality2, &kind2, &ordered2, &inverse) == 0) {
    return found;
  }
  // The values follow the field order of Role, so reordering that struct would silently swap the
  // numbers.
  return {typeNameOf(side2), typeNameOf(inverse), cardinality1, cardinality2, kind1, kind2, ordered1 != 0, ordered2 != 0};
}

}  // namespace main_testing
