/*
 * Builds the fixture state for diagram type tests and gives them helpers that run editor
 * procedures by name and read or change dialog objects in the repository. SetUp follows links from
 * the drawn box to its diagram and on to the diagram's type. The helpers pass plain object ids,
 * with 0 for no object.
 */
#include "diagram_types/diagram_type_editing.h"

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

void DiagramTypeEditingTest::SetUp() {
  DefaultToolTest::SetUp();
  diagramTypeBox = drawDiagramTypeBox();
  walkChain();
  typeDiagram = firstPartner(diagramTypeBox, "target");
  diagramType = firstPartner(typeDiagram, "target_type");
  makeCurrent(typeDiagram);
  removeEvents();
}

void DiagramTypeEditingTest::runItemProcedure(const std::string& name) {
  const auto run = procedure<void (*)(t7::T7_Var_2&)>(name);
  // The procedure takes a non-const reference, which a temporary cursor could not bind to.
  t7::T7_Var_2 element = cursorOn("Element", 0);
  run(element);
}

void DiagramTypeEditingTest::handle(const std::string& handler, int32_t source) {
  // Earlier events go first, so the handler, which gets no arguments, is not left with a stale
  // source.
  removeEvents();
  eventOf("D#Event", {{"source", source}});
  procedure<void (*)()>(handler)();
}

int32_t DiagramTypeEditingTest::form() {
  const std::vector<int32_t> forms = objectsOf("D#Form");
  return forms.empty() ? 0 : forms.front();
}

int32_t DiagramTypeEditingTest::component(int32_t container, const std::string& id) {
  // Looks at direct parts only; a nested component needs another call on its own container.
  for (int32_t part : partnersOf(container, "component")) {
    if (attrOf(part, "id") == id) return part;
  }
  return 0;
}

std::string DiagramTypeEditingTest::handlerOf(int32_t source, const std::string& eventName) {
  for (int32_t handler : partnersOf(source, "eventHandler")) {
    if (attrOf(handler, "eventName") == eventName) return attrOf(handler, "procedureName");
  }
  return {};
}

DiagramTypeEditingTest::Rows DiagramTypeEditingTest::rowsOf(int32_t table) {
  Rows rows;
  for (int32_t row : partnersOf(table, "vTableRow")) {
    if (attrOf(row, "deleted") == "true") continue;
    Texts cells;
    for (int32_t cell : partnersOf(row, "vTableCell")) cells.push_back(attrOf(cell, "value"));
    rows.push_back(cells);
  }
  return rows;
}

int32_t DiagramTypeEditingTest::addRow(int32_t table, const Texts& cells) {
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

// Both indexes count from 0, and rows marked deleted count too, unlike in rowsOf: if row 0 is
// deleted, the first row of rowsOf is row 1 here. An index out of range throws through at().
void DiagramTypeEditingTest::setCell(int32_t table, size_t row, size_t column, const std::string& value) {
  setAttr(partnersOf(partnersOf(table, "vTableRow").at(row), "vTableCell").at(column), "value", value);
}

}  // namespace main_testing
