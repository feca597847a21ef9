// The dialog metamodel that the generator takes from a table: records, orders, descendants, and
// the gaps that stop the build.

#include "dialog_model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace metamodel::gen {
namespace {

// D#Command takes the generated name Command, so the plain Command is given SuperCommand by its
// platform line. Element has no such line and gets no record. The tests address records by index,
// so a class added here shifts the numbers they use.
constexpr const char* kTable =
    "class Command\n"
    "class Element\n"
    "class D#Command : Command\n"
    "class D#Component\n"
    "class D#Button : D#Component\n"
    "class D#Box : D#Component\n"
    "class D#Form : D#Box\n"
    "attr Command info\n"
    "attr D#Component width type\n"
    "attr D#Button caption\n"
    "link Command.next 0..1 Command.previous 0..1 assoc\n"
    "link Command.element * Element.command * assoc\n"
    "link D#Command.receiver * D#Component.command * assoc\n"
    "dialog platform Command SuperCommand\n"
    "dialog value int width\n"
    "dialog value text caption info\n"
    "dialog outside D#Component.type Command.element\n"
    "dialog linkset Command.next D#Command\n"
    "dialog linkset Command.previous D#Command\n";

// The records name the table's text, so the table stays with them.
struct TableModel {
  toolmm::format::ParsedTable table;
  std::vector<DialogClass> classes;
};

TableModel modelOf(const std::string& text) {
  toolmm::format::ParsedTable table = toolmm::format::parseTable(text);
  std::vector<DialogClass> classes = dialogModel(table);
  return {std::move(table), std::move(classes)};
}

// An empty result means the model was built without a gap. Exceptions other than
// std::runtime_error pass through and fail the test.
std::string gapIn(const std::string& text) {
  try {
    modelOf(text);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(DialogModelTest, MakesOneRecordPerClassInGeneratedNameOrder) {
  const TableModel model = modelOf(kTable);
  const std::vector<DialogClass>& classes = model.classes;
  std::vector<std::string_view> names;
  for (const DialogClass& c : classes) names.push_back(c.generatedName);
  // The order follows the generated name, not the repository name: the plain Command comes last,
  // as SuperCommand, although its class line is the table's first.
  EXPECT_EQ(names, (std::vector<std::string_view>{"Box", "Button", "Command", "Component", "Form", "SuperCommand"}));
  EXPECT_EQ(classes[5].repositoryName, "Command");
  EXPECT_FALSE(classes[5].hasAccessor);
  EXPECT_TRUE(classes[2].hasAccessor);
}

TEST(DialogModelTest, RecordsHoldInheritedMembersByNameWithoutTheOutsideOnes) {
  const TableModel model = modelOf(kTable);
  const std::vector<DialogClass>& classes = model.classes;
  const DialogClass& button = classes[1];
  // Button has its own caption and the width inherited from D#Component. The inherited type is
  // left out by the outside line, which is why two remain of three.
  ASSERT_EQ(button.attributes.size(), 2u);
  EXPECT_EQ(button.attributes[0].name, "caption");
  EXPECT_EQ(button.attributes[0].type, toolmm::format::ValueType::Text);
  EXPECT_EQ(button.attributes[1].name, "width");
  ASSERT_EQ(button.roles.size(), 1u);
  EXPECT_EQ(button.roles[0].name, "command");
  EXPECT_EQ(button.roles[0].memberClass, "Command");
  const DialogClass& command = classes[2];
  // Command inherits next and previous and adds receiver, while the inherited element is outside.
  // The linkset lines turn the member class of next from the plain Command into D#Command, hence
  // the generated name Command and not SuperCommand.
  ASSERT_EQ(command.roles.size(), 3u);
  EXPECT_EQ(command.roles[0].name, "next");
  EXPECT_EQ(command.roles[0].memberClass, "Command");
  EXPECT_EQ(command.roles[2].memberClass, "Component");
}

TEST(DialogModelTest, DescendantsCoverAllDepthsInNameOrder) {
  const TableModel model = modelOf(kTable);
  const std::vector<DialogClass>& classes = model.classes;
  // Form derives from Box, so it is reached at the second level and still listed; Component itself
  // is not.
  EXPECT_EQ(classes[3].descendants, (std::vector<std::string_view>{"Box", "Button", "Form"}));
  EXPECT_EQ(classes[0].descendants, (std::vector<std::string_view>{"Form"}));
  EXPECT_TRUE(classes[4].descendants.empty());
}

// Each case adds one line to a table that builds without a gap, so the message can only come from
// that line.
TEST(DialogModelTest, GapsStopTheBuild) {
  const std::string table = kTable;
  EXPECT_EQ(gapIn(table + "attr D#Form height\n"), "dialog attribute D#Form.height has no value type");
  EXPECT_EQ(gapIn(table + "link D#Form.owner 0..1 Element.form * assoc\n"),
            "role D#Form.owner leads to 'Element', which has no accessor class");
  EXPECT_EQ(gapIn(table + "dialog outside D#Form.nothing\n"), "dialog outside D#Form.nothing names no member");
  // The attribute width does exist on D#Form by inheritance, so this shows that a linkset line
  // accepts only a role.
  EXPECT_EQ(gapIn(table + "dialog linkset D#Form.width D#Form\n"), "dialog linkset D#Form.width names no role");
  EXPECT_EQ(gapIn(table + "dialog platform Nothing Else\n"), "dialog platform class 'Nothing' is not a class");
}

}  // namespace
}  // namespace metamodel::gen
