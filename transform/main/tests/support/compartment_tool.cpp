/*
 * Sets up a project whose single element type, Box, carries the compartment types a test supplies
 * through rootTypes. Further sub-types, property rows, styles and choice items are added directly
 * as repository objects, while compartments are created, changed and deleted through the library's
 * own procedures, looked up by name and called with cursors on the objects concerned.
 */
#include "support/compartment_tool.h"

#include "support/call_log.h"

namespace main_testing {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;
using t7::T7_Var_2;

main_test_kit::ToolTable CompartmentToolTest::toolTable() const {
  main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("Demo");
  table.elemTypes = {{"NodeType", "Box", "", {}, {}}};
  table.compartTypes = rootTypes();
  // The owner is overwritten in every row, so whatever element type rootTypes names has no effect.
  for (auto& row : table.compartTypes) row.elemType = "Box";
  return table;
}

void CompartmentToolTest::SetUp() {
  OpenedProjectTest::SetUp();
  boxType = main_test_kit::objectsById("ElemType").at("Box");
  // Replaces the whole map, so addSubType can register its types only after this set-up.
  compartTypes = main_test_kit::objectsById("CompartType");
  // Calls recorded while the project was being opened are dropped, leaving a test with its own
  // calls only.
  head::testing::clearRecordedCalls();
}

// The new type is entered in the map under its id; a repeated id replaces the earlier entry, even
// if that type has another parent.
int32_t CompartmentToolTest::addSubType(int32_t parentType, const std::string& id, const Attributes& attributes) {
  const int32_t subType = createObject("CompartType");
  setAttr(subType, "id", id);
  for (const auto& [name, value] : attributes) setAttr(subType, name, value);
  link("CompartType", "subCompartType", parentType, subType);
  compartTypes[id] = subType;
  return subType;
}

void CompartmentToolTest::addPropertyRow(int32_t compartType, const std::string& rowType) {
  const int32_t row = createObject("PropertyRow");
  setAttr(row, "rowType", rowType);
  link("CompartType", "propertyRow", compartType, row);
}

int32_t CompartmentToolTest::addStyle(int32_t compartType, const std::string& id) {
  const int32_t style = createObject("CompartStyle");
  setAttr(style, "id", id);
  link("CompartType", "compartStyle", compartType, style);
  return style;
}

int32_t CompartmentToolTest::addChoiceItem(int32_t compartType, const std::string& value,
                                           const std::string& notation) {
  const int32_t item = createObject("ChoiceItem");
  setAttr(item, "value", value);
  link("CompartType", "choiceItem", compartType, item);
  // An empty notation leaves the item with no Notation object at all, rather than one with an
  // empty value.
  if (notation.empty()) return item;
  const int32_t shown = createObject("Notation");
  setAttr(shown, "value", notation);
  link("ChoiceItem", "notation", item, shown);
  return item;
}

int32_t CompartmentToolTest::newBox() const {
  const int32_t box = createObject("Node");
  link("Element", "elemType", box, boxType);
  return box;
}

// The cursor's class is read from the parent object, so the same call serves an element and a
// compartment as parent. The new compartment's id is taken from the cursor that the procedure
// returns.
int32_t CompartmentToolTest::createCompartment(int32_t parent, int32_t compartType) {
  const std::string parentClass = main_test_kit::classNameOf(parent);
  const T7_Var_2 created = procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("create_compartment")(
      cursorOn(parentClass, parent), cursorOn("CompartType", compartType));
  return created.getCurrentObjID();
}

void CompartmentToolTest::setValue(int32_t compartment, const std::string& value) {
  procedure<void (*)(T7_Var_2, std::string)>("set_compartment_value")(cursorOn("Compartment", compartment), value);
}

void CompartmentToolTest::deleteCompartment(int32_t compartment) {
  procedure<void (*)(T7_Var_2)>("delete_compartment")(cursorOn("Compartment", compartment));
}

std::string CompartmentToolTest::valueOf(int32_t compartment) { return main_test_kit::attrOf(compartment, "value"); }

std::string CompartmentToolTest::inputOf(int32_t compartment) { return main_test_kit::attrOf(compartment, "input"); }

// Gives the first partner when there are several, and 0 when there is none.
int32_t CompartmentToolTest::partnerOf(int32_t object, const std::string& role) {
  const Ids partners = main_test_kit::partnersOf(object, role);
  return partners.empty() ? 0 : partners.front();
}

}  // namespace main_testing
