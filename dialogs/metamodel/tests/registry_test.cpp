// Resolving the identifier table: the names asked and their order, the fallback to the
// generated name, the strict messages, and the table against the tool metamodel.

#include "metamodel/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/tool_project.h"

namespace metamodel {
namespace {

std::string text(const char16_t* name) { return platform::toUtf8(name); }

// Answers from its maps (0 for what they lack) and records every question in order.
class RecordingLookup final : public NameLookup {
 public:
  std::map<std::string, int32_t> classes;
  // "<classId> <name>" -> identifier; "* <name>" answers for every class.
  std::map<std::string, int32_t> members;
  std::vector<std::string> asked;

  int32_t objectType(const char16_t* name) override {
    asked.push_back("class " + text(name));
    return find(classes, text(name));
  }
  int32_t propertyType(int32_t classId, const char16_t* name) override {
    return member("attribute", classId, name);
  }
  int32_t linkType(int32_t classId, const char16_t* name) override { return member("role", classId, name); }

 private:
  // Zero is the answer for an unknown name, the same value the resolved table holds for a gap.
  static int32_t find(const std::map<std::string, int32_t>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
  }
  int32_t member(const char* kind, int32_t classId, const char16_t* name) {
    const std::string key = std::to_string(classId) + " " + text(name);
    // The question is recorded before the search, so names without an answer appear in the list
    // too.
    asked.push_back(std::string(kind) + " " + key);
    // An exact entry wins even when its value is 0. A test can thus hide one member of one class
    // while the "* " entry goes on answering for the others.
    auto exact = members.find(key);
    return exact != members.end() ? exact->second : find(members, "* " + text(name));
  }
};

// Every class under its repository name, numbered from 1 in table order; every member answers.
RecordingLookup completeLookup() {
  RecordingLookup lookup;
  // The numbers follow the position in the table, so AddTreeNodeCmd gets 1 and SuperCommand, the
  // 36th record, gets 36. Messages and keys such as "36 info" depend on this.
  int32_t id = 0;
  for (const RegistryClass& c : registryClasses()) {
    lookup.classes[text(c.repositoryName)] = ++id;
    // Attributes and roles get different values, so a test can tell which kind of lookup filled a
    // field.
    for (const RegistrySlot& s : c.attributes) lookup.members["* " + text(s.name)] = 1000;
    for (const RegistrySlot& s : c.roles) lookup.members["* " + text(s.name)] = 2000;
  }
  return lookup;
}

// Names are compared by content, not by pointer. A class that has no record gives an empty list,
// whereas a record without members would still give "classId".
std::vector<std::string> fieldNames(const char16_t* generatedName) {
  for (const RegistryClass& c : registryClasses()) {
    if (std::u16string_view(c.generatedName) != generatedName) continue;
    std::vector<std::string> names{"classId"};
    for (const RegistrySlot& s : c.attributes) names.push_back(text(s.name));
    for (const RegistrySlot& s : c.roles) names.push_back(text(s.name));
    return names;
  }
  return {};
}

// An empty result means that the strict run found no gap.
std::string resolveStrictly(NameLookup& lookup) {
  try {
    resolve(lookup, true);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

struct ClassSize {
  const char* generatedName;
  size_t attributes;
  size_t roles;
};

// The rows stand in generated-name order because the test pairs them with the records by index. A
// change in the members of a class needs its row changed, and the totals in the tests below as
// well.
constexpr ClassSize kClassSizes[] = {
    {"AddTreeNodeCmd", 1, 6}, {"Button", 31, 19}, {"CheckBox", 31, 14}, {"CollapseTreeNodeCmd", 1, 4},
    {"Column", 39, 12}, {"ColumnMovedEvent", 2, 6}, {"ComboBox", 30, 16}, {"Command", 1, 3},
    {"Component", 27, 10}, {"Container", 39, 12}, {"DeleteTreeNodeCmd", 1, 4}, {"Event", 2, 3},
    {"EventHandler", 3, 1}, {"EventSource", 0, 2}, {"ExpandTreeNodeCmd", 1, 4}, {"Form", 47, 19},
    {"Group", 0, 3}, {"GroupBox", 40, 12}, {"HorizontalBox", 39, 12}, {"HorizontalScrollBox", 39, 12},
    {"HorizontalScrollBoxWrapper", 39, 12}, {"Image", 30, 14}, {"InputField", 31, 14}, {"Item", 1, 7},
    {"Label", 28, 10}, {"ListBox", 28, 12}, {"ListBoxChangeEvent", 2, 5}, {"MultiLineTextBox", 31, 16},
    {"MultiLineTextBoxChangeEvent", 2, 6}, {"RadioButton", 29, 10}, {"Row", 39, 12}, {"RowMovedEvent", 2, 6},
    {"ScrollBox", 39, 12}, {"SelectTreeNodeCmd", 1, 4}, {"Stack", 39, 12}, {"SuperCommand", 1, 2},
    {"SuperEvent", 1, 0}, {"Tab", 40, 14}, {"TabChangeEvent", 2, 4}, {"TabContainer", 39, 13},
    {"TableComponent", 28, 14}, {"TableDiagram", 47, 19}, {"TextArea", 31, 14}, {"TextBox", 31, 14},
    {"TextLine", 4, 5}, {"Tree", 28, 12}, {"TreeNode", 3, 17}, {"TreeNodeMoveEvent", 2, 7},
    {"TreeNodeSelectEvent", 2, 5}, {"VTable", 36, 20}, {"VTableCell", 1, 7}, {"VTableColumnType", 6, 5},
    {"VTableRow", 4, 7}, {"VTableType", 36, 17}, {"VerticalBox", 39, 12}, {"VerticalScrollBox", 39, 12},
    {"VerticalScrollBoxWrapper", 39, 12}};

TEST(RegistryTableTest, HasOneRecordPerClassInGeneratedNameOrder) {
  auto classes = registryClasses();
  // The loop indexes kClassSizes with the record's position, so a longer registry must stop the
  // test here before it reads past the array.
  ASSERT_EQ(classes.size(), std::size(kClassSizes));
  size_t attributes = 0, roles = 0;
  for (size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(text(classes[i].generatedName), kClassSizes[i].generatedName);
    EXPECT_EQ(classes[i].attributes.size(), kClassSizes[i].attributes) << kClassSizes[i].generatedName;
    EXPECT_EQ(classes[i].roles.size(), kClassSizes[i].roles) << kClassSizes[i].generatedName;
    attributes += classes[i].attributes.size();
    roles += classes[i].roles.size();
  }
  EXPECT_EQ(attributes, 1174u);
  EXPECT_EQ(roles, 558u);
}

TEST(RegistryTableTest, RecordsHoldTheClassIdThenAttributesThenRolesByName) {
  EXPECT_EQ(fieldNames(u"SuperEvent"), (std::vector<std::string>{"classId", "info"}));
  EXPECT_EQ(fieldNames(u"SuperCommand"), (std::vector<std::string>{"classId", "info", "next", "previous"}));
  EXPECT_EQ(fieldNames(u"Command"), (std::vector<std::string>{"classId", "info", "next", "previous", "receiver"}));
  EXPECT_EQ(fieldNames(u"EventSource"), (std::vector<std::string>{"classId", "event", "eventHandler"}));
  const auto form = fieldNames(u"Form");
  // The order compares character codes: the capital F of foForm sorts before the c of focus, where
  // an order that ignores case would put focus first.
  EXPECT_LT(std::find(form.begin(), form.end(), "foForm"), std::find(form.begin(), form.end(), "focus"));
  const auto& last = registryClasses().back();
  // Records hold the addresses of the fields in the global identifier structs. Comparing pointers
  // shows that resolving a record writes to the struct the accessors use, not to a copy.
  EXPECT_EQ(last.classId, &VerticalScrollBoxWrapperIds.classId);
  EXPECT_EQ(registryClasses()[1].attributes[0].value, &ButtonIds.bottomMargin);
}

TEST(RegistryTest, AsksEveryNameOnceInTableOrder) {
  RecordingLookup lookup = completeLookup();
  resolve(lookup, true);
  // One question per class and per member makes 1789. There are no second tries, because the
  // lookup knows every class by its repository name.
  ASSERT_EQ(lookup.asked.size(), 57u + 1174u + 558u);
  // The members of a class are asked with the identifier just found for it, before the next class
  // begins. AddTreeNodeCmd takes one class question, one attribute and six roles, so index 8 is
  // Button.
  EXPECT_EQ(std::vector<std::string>(lookup.asked.begin(), lookup.asked.begin() + 8),
            (std::vector<std::string>{"class D#AddTreeNodeCmd", "attribute 1 info", "role 1 before", "role 1 next",
                                      "role 1 parent", "role 1 previous", "role 1 receiver", "role 1 treeNode"}));
  EXPECT_EQ(lookup.asked[8], "class D#Button");
  EXPECT_EQ(AddTreeNodeCmdIds.classId, 1);
  EXPECT_EQ(SuperCommandIds.classId, 36);
  EXPECT_EQ(SuperEventIds.info, 1000);
  EXPECT_EQ(VerticalScrollBoxWrapperIds.container, 2000);
}

TEST(RegistryTest, FallsBackToTheGeneratedNameOnlyWhereTheRepositoryNameFails) {
  RecordingLookup lookup;
  // Button is known under both names with different numbers, so 5 proves that the repository name
  // was preferred. Form and SuperCommand are known only by their generated names.
  lookup.classes = {{"D#Button", 5}, {"Button", 6}, {"Form", 7}, {"SuperCommand", 8}, {"EventHandler", 9}};
  resolve(lookup, false);
  EXPECT_EQ(ButtonIds.classId, 5);
  EXPECT_EQ(FormIds.classId, 7);
  EXPECT_EQ(SuperCommandIds.classId, 8);
  EXPECT_EQ(EventHandlerIds.classId, 9);
  EXPECT_EQ(std::count(lookup.asked.begin(), lookup.asked.end(), "class Button"), 0);
  EXPECT_EQ(std::count(lookup.asked.begin(), lookup.asked.end(), "class Form"), 1);
  // The other question is SuperCommand's first try, since Command is its repository name.
  EXPECT_EQ(std::count(lookup.asked.begin(), lookup.asked.end(), "class Command"), 2);  // D#Command's second try
}

TEST(RegistryTest, AClassNotFoundStillHasItsMembersLookedUpWithClassIdZero) {
  RecordingLookup lookup;
  lookup.members = {{"0 caption", 44}};
  resolve(lookup, false);
  EXPECT_EQ(ButtonIds.classId, 0);
  EXPECT_EQ(ButtonIds.caption, 44);
  EXPECT_EQ(ButtonIds.bottomMargin, 0);
  // No class is found here, so each of them asks with identifier 0. The count is therefore the
  // number of classes that have a caption attribute.
  EXPECT_EQ(std::count(lookup.asked.begin(), lookup.asked.end(), "attribute 0 caption"), 9);
}

TEST(RegistryTest, StrictRunsNameTheFirstGap) {
  struct Case {
    const char* name;
    void (*remove)(RecordingLookup&);
    const char* message;
  };
  // Each case spoils one answer of a complete lookup, and the message names the first class in
  // table order that needs it. Button is the first with caption and with focusContainer.
  const Case cases[] = {
      {"class", [](RecordingLookup& l) { l.classes.erase("D#AddTreeNodeCmd"); },
       "Could not get 'D#AddTreeNodeCmd' object type!"},
      {"attribute", [](RecordingLookup& l) { l.members.erase("* caption"); },
       "Could not get D#Button property type for 'caption'!"},
      {"role", [](RecordingLookup& l) { l.members.erase("* focusContainer"); },
       "Could not get link type 'focusContainer' from class D#Button!"},
      {"platform class", [](RecordingLookup& l) { l.classes.erase("Command"); },
       "Could not get 'Command' object type!"},
      {"platform attribute", [](RecordingLookup& l) { l.members["36 info"] = 0; },
       "Could not get Command property type for 'info'!"},
  };
  for (const Case& c : cases) {
    RecordingLookup lookup = completeLookup();
    c.remove(lookup);
    EXPECT_EQ(resolveStrictly(lookup), c.message) << c.name;
  }
}

TEST(RegistryTest, AStrictGapKeepsWhatCameBeforeAndNothingOfAnEarlierRun) {
  RecordingLookup complete = completeLookup();
  // This run fills every field, so the zeros expected below can only come from clearing the table
  // at the start of the next run.
  resolve(complete, false);
  RecordingLookup lookup = completeLookup();
  lookup.members.erase("* focusContainer");
  EXPECT_EQ(resolveStrictly(lookup), "Could not get link type 'focusContainer' from class D#Button!");
  // Roles are resolved by name: foForm comes before the gap and keeps its value, while form and
  // the whole of CheckBox come after it and stay 0.
  EXPECT_EQ(ButtonIds.foForm, 2000);
  EXPECT_EQ(ButtonIds.focusContainer, 0);
  EXPECT_EQ(ButtonIds.form, 0);
  EXPECT_EQ(CheckBoxIds.classId, 0);
  EXPECT_EQ(AddTreeNodeCmdIds.classId, 1);
}

using RegistryToolMetamodelTest = testing::ToolProjectTest;

TEST_F(RegistryToolMetamodelTest, ResolvesEveryFieldFromTheToolMetamodel) {
  // The fixture has already resolved the table without strictness; here any gap would raise.
  EXPECT_NO_THROW(initialize(true));
  size_t zero = 0;
  for (const RegistryClass& c : registryClasses()) {
    EXPECT_NE(*c.classId, 0) << text(c.repositoryName);
    // Adding the comparison counts the empty fields, so a failure shows how many there are in
    // place of one message per field.
    for (const RegistrySlot& s : c.attributes) zero += *s.value == 0;
    for (const RegistrySlot& s : c.roles) zero += *s.value == 0;
  }
  EXPECT_EQ(zero, 0u);
  EXPECT_EQ(ButtonIds.classId, GetObjectTypeIdByName(u"D#Button"));
  EXPECT_EQ(CommandIds.classId, GetObjectTypeIdByName(u"D#Command"));
  EXPECT_EQ(SuperCommandIds.classId, GetObjectTypeIdByName(u"Command"));
  EXPECT_EQ(SuperEventIds.classId, GetObjectTypeIdByName(u"Event"));
}

TEST_F(RegistryToolMetamodelTest, ResolvesTheNewProjectsIdentifiersAfterASwitch) {
  // The former values are kept to show below that the identifiers really moved. Without that,
  // values left over from the first project could satisfy the later comparisons.
  const int32_t formerButton = ButtonIds.classId;
  const int32_t formerCaption = ButtonIds.caption;
  testing::disconnectProject();
  // A fatal failure inside a helper returns only from that helper. The wrapper ends this test as
  // well, so nothing runs on a project that is not connected.
  ASSERT_NO_FATAL_FAILURE(testing::connectEmptyProject("Other"));
  // Types made before the tool metamodel move every identifier of the second project.
  ASSERT_NE(CreateObjectType(0, u"Unrelated", u""), 0);
  ASSERT_NE(CreatePropertyType1(u"unrelated", u"", 0, 1, u""), 0);
  ASSERT_NO_FATAL_FAILURE(testing::buildToolMetamodel());

  // The table still holds the first project's identifiers until it is resolved again.
  initialize(false);
  EXPECT_NE(ButtonIds.classId, formerButton);
  EXPECT_NE(ButtonIds.caption, formerCaption);
  EXPECT_EQ(ButtonIds.classId, GetObjectTypeIdByName(u"D#Button"));
  EXPECT_EQ(ButtonIds.caption, GetPropertyTypeIdByName(ButtonIds.classId, u"caption"));
  EXPECT_EQ(ButtonIds.formOnClick, GetLinkTypeIdByName(ButtonIds.classId, u"formOnClick"));
}

}  // namespace
}  // namespace metamodel
