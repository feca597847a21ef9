/*
 * Builds the dialog's component tree by hand and lets a test act as the dialog engine on its
 * tables. SetUp creates the form, the tree with one selected node, and the tabs; select then
 * decides which type that node shows. Row helpers write cells and the marks "inserted" and
 * "edited", and the event helpers create an event and run the procedure bound to it. The tables
 * themselves are not made here, so a test has to have them built before it looks for them with
 * tableOn.
 */
#include "support/type_table_tool.h"

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

// Every part hangs on its parent through the same "component" role, whatever its class, so lookups
// by id work alike on all levels.
int32_t child(int32_t container, const char* className, const std::string& id) {
  const int32_t object = createObject(className);
  setAttr(object, "id", id);
  link("D#Container", "component", container, object);
  return object;
}

}  // namespace

void TypeTableTest::addTypes(main_test_kit::ToolTable& table) const {
  for (const char* id : {"Alpha", "Beta"}) table.elemTypes.push_back({"NodeType", id, "", {}, {{"caption", id}}});
  table.elemTypes.push_back({"EdgeType", "Gamma", "", {}, {{"caption", "Gamma"}}});
  table.compartTypes.push_back({"Alpha", "Name", {}});
}

void TypeTableTest::SetUp() {
  ElementToolTest::SetUp();
  form = createObject("D#Form");
  const int32_t outer = child(form, "D#HorizontalBox", "HorizontalBox");
  tree = child(child(outer, "D#VerticalBox", "VerticalBox"), "D#Tree", "Tree");
  node = createObject("D#TreeNode");
  link("D#Tree", "treeNode", tree, node);
  // The node is linked both as content and as selection; select later swaps only the type behind
  // it and leaves these links alone.
  link("D#Tree", "selected", tree, node);
  const int32_t tabContainer = child(outer, "D#TabContainer", "TabContainer");
  // Pushed in number order, since tab(n) reads index n - 1: tab(1) is "tab1".
  for (const char* id : {"tab1", "tab2", "tab3", "tab4"}) tabs.push_back(child(tabContainer, "D#Tab", id));
}

void TypeTableTest::select(int32_t type) const {
  for (int32_t shown : partnersOf(node, "typeWithMapping"))
    DeleteLink(main_test_kit::roleId("D#TreeNode", "typeWithMapping"), node, shown);

  link("D#TreeNode", "typeWithMapping", node, type);
}

int32_t TypeTableTest::tableOn(int32_t tab, int n) {
  for (int32_t component : partnersOf(tab, "component")) {
    // The count drops only on tables, because the class is tested first. With n = 2 the first
    // table brings it to 1 and the second to 0, which is the one returned; too few tables give 0.
    if (classNameOf(component) == "D#VTable" && --n == 0) return component;
  }
  return 0;
}

std::vector<TypeTableTest::Texts> TypeTableTest::shownRows(int32_t table) {
  std::vector<Texts> rows;
  for (int32_t row : partnersOf(table, "vTableRow")) {
    // A deleted row is still linked to the table and only carries a mark, so it has to be skipped
    // here.
    if (attrOf(row, "deleted") == "true") continue;
    Texts cells;
    for (int32_t cell : partnersOf(row, "vTableCell")) cells.push_back(attrOf(cell, "value"));
    rows.push_back(cells);
  }
  return rows;
}

int32_t TypeTableTest::insertRow(int32_t table) {
  Texts defaults;
  const int32_t tableType = partnersOf(table, "type").at(0);
  // Cells follow the order of the columns, so a cell's position tells which column it belongs to.
  for (int32_t column : partnersOf(tableType, "column")) defaults.push_back(attrOf(column, "defaultValue"));
  const int32_t row = appendRow(table, defaults);
  setAttr(row, "inserted", "true");
  return row;
}

int32_t TypeTableTest::appendRow(int32_t table, const Texts& cells) {
  const int32_t row = createObject("D#VTableRow");
  link("D#VTable", "vTableRow", table, row);
  for (const std::string& value : cells) {
    const int32_t cell = createObject("D#VTableCell");
    setAttr(cell, "value", value);
    link("D#VTableRow", "vTableCell", row, cell);
  }
  return row;
}

void TypeTableTest::editCell(int32_t table, int row, int column, const std::string& value) {
  // The row index counts rows marked deleted as well, so it can differ from the position in
  // shownRows.
  const int32_t rowObject = partnersOf(table, "vTableRow").at(row);
  setAttr(partnersOf(rowObject, "vTableCell").at(column), "value", value);
  setAttr(rowObject, "edited", "true");
}

int32_t TypeTableTest::tableEvent(int32_t table, const std::string& eventName) {
  const int32_t event = createObject("D#Event");
  setAttr(event, "info", eventName);
  link("D#Event", "source", event, table);
  return event;
}

std::string TypeTableTest::boundProcedure(int32_t table, const std::string& eventName) {
  for (int32_t handler : partnersOf(table, "eventHandler")) {
    if (attrOf(handler, "eventName") == eventName) return attrOf(handler, "procedureName");
  }
  return {};
}

void TypeTableTest::clickDelete(int32_t table, int32_t row) {
  for (int32_t selected : partnersOf(table, "selectedRow"))
    DeleteLink(main_test_kit::roleId("D#VTable", "selectedRow"), table, selected);
  link("D#VTable", "selectedRow", table, row);
  // The event must exist before the handler runs, since the handler gets no arguments. The row is
  // only selected here; marking or removing it is left to the bound procedure.
  tableEvent(table, "DeleteButtonClick");
  procedure<void (*)()>(boundProcedure(table, "DeleteButtonClick"))();
}

void TypeTableTest::loseFocus(int32_t table) {
  tableEvent(table, "FocusLost");
  procedure<void (*)()>(boundProcedure(table, "FocusLost"))();
}

void TypeTableTest::activateDefinitionOf(int32_t type) {
  // The box is itself of type "Beta" whatever type is passed; the type it defines is given by the
  // "target_type" link alone.
  const int32_t box = nodeOf("Beta");
  link("Element", "target_type", box, type);
  const int32_t collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  link("Collection", "element", collection, box);
}

}  // namespace main_testing
