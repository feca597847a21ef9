// The builder against a real repository: everything of the table arrives as the table says,
// through the repository's own lookups, and a second run changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/repository_project.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/names.h"
#include "tool_metamodel/query.h"
#include "tool_metamodel/tool_metamodel.h"

namespace toolmm::testing {
namespace {

const Table& table() { return toolMetamodel(); }

int32_t entityCount(const Table& t) {
  return static_cast<int32_t>(t.packages.size() + t.classes.size() + propertyTypes(t).size() +
                              t.attributes.size() + t.links.size());
}

using BuilderTest = EmptyToolTest;

TEST_F(BuilderTest, MakesEveryEntryOfTheTableWithoutABox) {
  const BuildResult result = buildInRepository(table());

  EXPECT_TRUE(result.refused.empty()) << result.refused.front();
  EXPECT_EQ(result.created, entityCount(table()));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  for (const ClassEntry& entry : table().classes) {
    const std::string name(entry.name);
    ASSERT_NE(classId(name), 0) << name;
    EXPECT_EQ(GetExtendsId(classId(name)), entry.superClass.empty() ? 0 : classId(entry.superClass)) << name;
    for (const AttributeEntry* attribute : attributesOf(table(), name)) {
      EXPECT_NE(attributeId(name, attribute->name), 0) << name << "." << attribute->name;
    }
    for (const Role& role : rolesOf(table(), name)) {
      const int32_t id = roleId(name, role.name());
      ASSERT_NE(id, 0) << name << "." << role.name();
      int32_t target = 0, inverse = 0;
      uint8_t cardinality = 0;
      GetLinkTypeAttributes(id, &target, &cardinality, &inverse);
      EXPECT_EQ(target, classId(role.target())) << name << "." << role.name();
      EXPECT_EQ(cardinality, static_cast<uint8_t>(role.end->cardinality)) << name << "." << role.name();
      EXPECT_EQ(inverse, roleId(role.target(), role.partner->role)) << name << "." << role.name();
    }
  }
}

// Only the procedure descriptions lie in a package, and their "name" is not the global one.
TEST_F(BuilderTest, PackagedNamesAreFoundOnlyByTheirQualifiedName) {
  buildInRepository(table());

  const int32_t utility = GetPackageIdByName(u"Utility");
  ASSERT_NE(utility, 0);
  EXPECT_EQ(GetEntityPackageId(classId(cls::Utility_Operation.text)), utility);
  EXPECT_EQ(classId("Operation"), 0);
  const int32_t packagedName = GetPropertyTypeIdByName(0, u"Utility::name");
  const int32_t globalName = GetPropertyTypeIdByName(0, u"name");
  ASSERT_NE(packagedName, 0);
  ASSERT_NE(globalName, 0);
  EXPECT_NE(packagedName, globalName);
  EXPECT_EQ(GetEntityPackageId(packagedName), utility);
  EXPECT_EQ(attributeId(cls::Utility_Prm.text, "Utility::name"), packagedName);
  EXPECT_EQ(attributeId(cls::Project.text, "name"), globalName);
  // A dialog class keeps its "#" prefix as part of a name in no package.
  EXPECT_EQ(GetEntityPackageId(classId(cls::D_Form.text)), 0);
}

// Test names allow letters, digits and "_" only.
std::string testName(std::string_view owner, std::string_view member) {
  std::string name = std::string(owner) + "_" + std::string(member);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

struct PropertyCase {
  const char* owner;
  const char* attribute;
  uint8_t baseType;
};

void PrintTo(const PropertyCase& c, std::ostream* out) { *out << c.owner << "." << c.attribute; }

class BuiltPropertyTypeTest : public EmptyToolTest, public ::testing::WithParamInterface<PropertyCase> {};

// Text single-valued, except where a reader needs another type.
TEST_P(BuiltPropertyTypeTest, HasItsBaseTypeAndOneValue) {
  buildInRepository(table());
  uint8_t baseType = 99, cardinality = 99;
  ASSERT_EQ(GetPropertyTypeAttributesMain(attributeId(GetParam().owner, GetParam().attribute), &baseType, &cardinality),
            1);
  EXPECT_EQ(baseType, GetParam().baseType);
  EXPECT_EQ(cardinality, 1);
}

INSTANTIATE_TEST_SUITE_P(Attributes, BuiltPropertyTypeTest,
                         ::testing::Values(PropertyCase{"Command", "info", 0}, PropertyCase{"D#Form", "caption", 0},
                                           PropertyCase{"CompartStyle", "isVisible", 0},
                                           PropertyCase{"ActiveView", "viewsWindowActive", 1},
                                           PropertyCase{"Utility::Operation", "Utility::isFunct", 3},
                                           PropertyCase{"Utility::Prm", "Utility::passedByVal", 3}),
                         [](const ::testing::TestParamInfo<PropertyCase>& info) { return testName(info.param.owner, info.param.attribute); });

// What the repository derives nothing for: both role codes, both cardinalities and the
// ordered flags of a link type as seen from its first end.
struct LinkCase {
  const char* owner;
  const char* role;
  uint8_t cardinality1, role1, ordered1;
  uint8_t cardinality2, role2, ordered2;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.owner << "." << c.role; }

class BuiltLinkTypeTest : public EmptyToolTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(BuiltLinkTypeTest, HasTheCodesOfItsKind) {
  buildInRepository(table());
  const LinkCase& c = GetParam();
  int32_t side1 = 0, side2 = 0, inverse = 0;
  uint8_t cardinality1 = 0, role1 = 0, ordered1 = 0, cardinality2 = 0, role2 = 0, ordered2 = 0;
  ASSERT_EQ(GetLinkTypeAttributes3(roleId(c.owner, c.role), &side1, &cardinality1, &role1, &ordered1, &side2,
                                   &cardinality2, &role2, &ordered2, &inverse),
            1);
  EXPECT_EQ(side1, classId(c.owner));
  EXPECT_EQ((std::array<int, 6>{cardinality1, role1, ordered1, cardinality2, role2, ordered2}),
            (std::array<int, 6>{c.cardinality1, c.role1, c.ordered1, c.cardinality2, c.role2, c.ordered2}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BuiltLinkTypeTest,
    ::testing::Values(
        // Associations are indifferent on both sides; the chain is single-valued both ways.
        LinkCase{"Command", "next", 1, 4, 0, 1, 4, 0},
        // The whole of a composition is side 1 (2), its parts side 2 (12); a part has one
        // whole; the parts are ordered as seen from the whole.
        LinkCase{"ElemType", "compartType", 1, 2, 0, 2, 12, 1},
        LinkCase{"CompartType", "elemType", 2, 12, 1, 1, 2, 0},
        LinkCase{"D#Container", "component", 1, 2, 0, 2, 12, 1},
        LinkCase{"View", "compartView", 3, 2, 0, 2, 12, 0},
        // The editor host's form of the click events' links.
        LinkCase{"Compartment", "rClickEvent", 3, 4, 0, 1, 3, 0},
        // Ordered only on the far end.
        LinkCase{"Element", "definition", 2, 4, 1, 1, 4, 0},
        // A role of the class itself in place of an inherited one of the same name.
        LinkCase{"D#Form", "propertyElement", 2, 4, 0, 2, 4, 0}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return testName(info.param.owner, info.param.role); });

TEST_F(BuilderTest, OwnRoleTakesThePlaceOfTheInheritedOne) {
  buildInRepository(table());
  int32_t target = 0, inverse = 0;
  uint8_t cardinality = 0;
  GetLinkTypeAttributes(roleId("D#Form", "propertyElement"), &target, &cardinality, &inverse);
  EXPECT_EQ(target, classId("PropertyDiagram"));
  GetLinkTypeAttributes(roleId("D#Button", "propertyElement"), &target, &cardinality, &inverse);
  EXPECT_EQ(target, classId("PropertyRow"));
}

TEST_F(BuilderTest, SecondRunChangesNothing) {
  buildInRepository(table());
  ASSERT_EQ(SaveRequest(11), 1);
  const std::string saved = fileBytes(project / "metamodel.xml");

  const BuildResult again = buildInRepository(table());
  EXPECT_EQ(again.created, 0);
  EXPECT_TRUE(again.refused.empty());
  ASSERT_EQ(SaveRequest(11), 1);
  EXPECT_EQ(fileBytes(project / "metamodel.xml"), saved);
}

// A repository that already holds part of the metamodel keeps it and gets the rest.
TEST_F(BuilderTest, CompletesAMetamodelThatHasSomeOfIt) {
  const int32_t command = CreateObjectType(0, u"Command", u"");
  const int32_t info = CreatePropertyType1(u"info", u"", 0, 1, u"");
  AddPropertyType(command, info);

  const BuildResult result = buildInRepository(table());

  EXPECT_TRUE(result.refused.empty());
  EXPECT_EQ(result.created, entityCount(table()) - 3);
  EXPECT_EQ(classId("Command"), command);
  EXPECT_EQ(attributeId("ExecTransfCmd", "info"), info);
  EXPECT_EQ(GetExtendsId(classId("ExecTransfCmd")), command);
}

TEST_F(BuilderTest, ReportsWhatItCouldNotMake) {
  const PackageEntry packages[] = {{"Utility"}};
  const ClassEntry classes[] = {{"Holder", ""}, {"Orphan", "Unknown"}};
  const AttributeEntry attributes[] = {{"Missing", "value", BaseType::String, Cardinality::ZeroOrOne}};
  const LinkPair links[] = {{{"Holder", "part", Cardinality::Many, false, false},
                             {"Nowhere", "whole", Cardinality::ZeroOrOne, false, false},
                             LinkKind::Composition}};
  const Table broken{packages, classes, attributes, links};

  const BuildResult result = buildInRepository(broken);

  EXPECT_EQ(result.refused, (std::vector<std::string>{"class Orphan: class Unknown is missing",
                                                      "attribute Missing.value: class Missing is missing",
                                                      "role Holder.part: class Nowhere is missing"}));
  EXPECT_EQ(classId("Orphan"), 0);
  EXPECT_NE(classId("Holder"), 0);
}

}  // namespace
}  // namespace toolmm::testing
