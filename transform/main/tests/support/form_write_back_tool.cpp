/*
 * Sets up a box type with nine root compartment types, gives each a property row of a different
 * kind, and runs dialog handlers on the resulting controls. SetUp keeps the row ids by type id,
 * and controlOf goes from such an id to the control in the generated form. A test therefore fills
 * the form first, then changes a control, runs a handler on it and reads the queued commands.
 */
#include "support/form_write_back_tool.h"

#include "main_test_kit/chain_inspector.h"

namespace main_testing {

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;

std::vector<main_test_kit::CompartTypeRow> FormWriteBackTest::rootTypes() const {
  std::vector<main_test_kit::CompartTypeRow> types;
  for (const char* id : {"Name", "Done", "Kind", "Note", "Ref", "Lines", "Stereo", "Tags", "Title"}) {
    types.push_back({"", id, {{"caption", id}}});
  }
  return types;
}

void FormWriteBackTest::SetUp() {
  PropertyFormToolTest::SetUp();
  description = addPropertyDiagram(boxType);
  // A vector of pairs, not a map, so that the rows are added in the order written here.
  for (const auto& [typeId, rowType] : std::vector<std::pair<std::string, std::string>>{
           {"Name", "InputRow"},
           {"Done", "CheckBoxRow"},
           {"Kind", "ComboBoxRow"},
           {"Note", "MultiLineTextBoxRow"},
           {"Ref", "InputRow+Button"},
           {"Lines", "MultiLineTextBoxRow+Button"},
           {"Stereo", "StereotypeRow"},
           {"Tags", "TagRow"},
           {"Title", "LabelRow"}}) {
    propertyRows[typeId] = addRow(description, type(typeId), rowType);
  }
  actor = addChoiceItem(type("Stereo"), "actor");
  plain = addChoiceItem(type("Stereo"), "plain");
  // Only "actor" gets tag types, "plain" has none, so the two choices differ in the tags they
  // bring. The start value tells the tags apart: "Author unknown" and "Version unknown".
  for (const char* id : {"Author", "Version"}) {
    const int32_t tagType = createObject("CompartType");
    setAttr(tagType, "id", id);
    setAttr(tagType, "caption", id);
    setAttr(tagType, "startValue", std::string(id) + " unknown");
    setAttr(tagType, "procCompose", "default_compose");
    link("ChoiceItem", "tag", actor, tagType);
  }
  // Placed, so that a changed compartment queues the OkCmd of its element.
  box = newBox();
  link("GraphDiagram", "element", main_test_kit::objectsOf("GraphDiagram").front(), box);
}

int32_t FormWriteBackTest::compartment(int32_t parent, const std::string& typeId, const std::string& value) {
  const int32_t made = createCompartment(parent, type(typeId));
  // Written straight to the attribute, without going through setValue.
  setAttr(made, "value", value);
  return made;
}

int32_t FormWriteBackTest::filledForm() {
  const int32_t form = generate(boxType);
  populate(form, box);
  return form;
}

int32_t FormWriteBackTest::controlOf(const std::string& typeId) const {
  // The row must be part of a form generated before; at() throws when the row has no second
  // component.
  const int32_t second = componentsOf(rowOf(propertyRows.at(typeId))).at(1);
  return typeId == "Done" ? componentsOf(second).at(0) : second;
}

void FormWriteBackTest::handle(const char* handler, int32_t source) {
  // The event has to exist before the procedure is looked up, since that lookup begins the session
  // the handler works in.
  eventOf("D#Event", {{"source", source}});
  procedure<void (*)()>(handler)();
}

std::vector<std::string> FormWriteBackTest::queued() {
  std::vector<std::string> names;
  for (const std::string& name : main_test_kit::queuedCommandNames()) {
    // Other commands are dropped, but repeated ones stay, so a test can count the refreshes.
    if (name == "OkCmd" || name == "D#Command Refresh") names.push_back(name);
  }
  return names;
}

}  // namespace main_testing
