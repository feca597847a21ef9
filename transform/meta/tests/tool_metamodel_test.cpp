// The tool metamodel table itself: sound, with the packages, base types and generalisations
// that the engines and transformations rely on, and usable through the generated constants.

#include "tool_metamodel/check.h"
#include "tool_metamodel/names.h"
#include "tool_metamodel/query.h"
#include "tool_metamodel/tool_metamodel.h"

#include <gtest/gtest.h>

#include <set>

namespace toolmm {
namespace {

TEST(ToolMetamodelTest, IsConsistent) {
  std::string all;
  for (const auto& problem : findProblems(toolMetamodel())) all += problem + "\n";
  EXPECT_TRUE(all.empty()) << all;
}

TEST(ToolMetamodelTest, OnlyTheProcedureDescriptionsLieInAPackage) {
  // Engines find a class in a package only by its qualified name, so "#" classes must lie in
  // none; the procedure-description check asks for "Utility::Operation" and "Utility::Prm".
  std::set<std::string_view> packaged;
  for (const ClassEntry& c : toolMetamodel().classes)
    if (!packageOf(c.name).empty()) packaged.insert(c.name);
  EXPECT_EQ(packaged, (std::set<std::string_view>{"Utility::Operation", "Utility::Prm"}));
  for (std::string_view name : packaged) EXPECT_EQ(packageOf(name), "Utility");
}

TEST(ToolMetamodelTest, AttributesAreSingleValuedTextExceptTheTypedOnes) {
  // A multi-valued attribute keeps its first value for ever, and the runtime refuses "" for
  // an Integer and "0"/"1" for a Boolean, so only attributes whose readers need the type have it.
  std::set<std::pair<std::string_view, BaseType>> typed;
  for (const AttributeEntry& a : toolMetamodel().attributes) {
    EXPECT_EQ(a.cardinality, Cardinality::ZeroOrOne) << a.owner << "." << a.name;
    if (a.baseType != BaseType::String) typed.insert({a.name, a.baseType});
  }
  EXPECT_EQ(typed, (std::set<std::pair<std::string_view, BaseType>>{
                       {"Utility::isFunct", BaseType::Boolean},
                       {"Utility::passedByVal", BaseType::Boolean},
                       {"viewsWindowActive", BaseType::Integer}}));
}

struct Generalisation {
  const char* subclass;
  const char* superClass;
};

TEST(ToolMetamodelTest, KeepsTheGeneralisationsTheEnginesDispatchOn) {
  for (Generalisation g : {
           Generalisation{"GraphDiagramType", "Mapping#TypeWithMapping"},
           {"ElemType", "Mapping#TypeWithMapping"},
           {"CompartType", "Mapping#TypeWithMapping"},
           {"NodeType", "ElemType"},
           {"EdgeType", "ElemType"},
           {"PortType", "ElemType"},
           {"Node", "Element"},
           {"Edge", "Element"},
           {"Port", "Element"},
           {"NodeStyle", "ElemStyle"},
           {"EdgeStyle", "ElemStyle"},
           {"PortStyle", "ElemStyle"},
           {"PaletteBox", "PaletteElement"},
           {"PaletteLine", "PaletteElement"},
           {"PalettePin", "PaletteElement"},
           {"Mapping#MappingToObject", "Mapping#MappingItem"},
           {"Mapping#MappingToLink", "Mapping#MappingItem"},
           {"Mapping#MappingToAttribute", "Mapping#MappingItem"},
           {"D#Event", "Event"},
           {"D#Command", "Command"},
           {"PropertyDgrCmd", "Command"},
           {"OkPropertyEvent", "Event"},
           {"CancelPropertyEvent", "Event"},
           {"KeyDownEvent", "Event"},
           {"DefaultStyleCmd", "Command"},
           {"StyleDialogCmd", "Command"},
           {"SaveStylesCmd", "Command"},
       }) {
    const ClassEntry* c = findClass(toolMetamodel(), g.subclass);
    ASSERT_NE(c, nullptr) << g.subclass;
    EXPECT_EQ(c->superClass, g.superClass) << g.subclass;
  }
}

TEST(ToolMetamodelTest, TreeCommandsAreDirectSubclassesOfTheDialogCommand) {
  // The chain walk hands a command to the dialog engine only when its class or its direct
  // super class is D#Command; one level deeper it would go to the editor host.
  for (const ClassEntry& c : toolMetamodel().classes) {
    if (isKindOf(toolMetamodel(), c.name, "D#Command") && c.name != "D#Command") {
      EXPECT_EQ(c.superClass, "D#Command") << c.name;
    }
  }
}

TEST(ToolMetamodelTest, ElementOrCompartmentRolesReachACommonSuperClass) {
  for (auto [owner, role] : {std::pair{"D#Form", "presentationElement"},
                             std::pair{"D#MultiLineTextBox", "generatorRoot"}}) {
    auto r = findRole(toolMetamodel(), owner, role);
    ASSERT_TRUE(r) << owner << "." << role;
    EXPECT_TRUE(isKindOf(toolMetamodel(), "Element", r->target())) << r->target();
    EXPECT_TRUE(isKindOf(toolMetamodel(), "Compartment", r->target())) << r->target();
  }
}

TEST(ToolMetamodelTest, BoxNestingKeepsBothPairsApart) {
  // Both pairs are read by the engines; which one later code keeps in step is its decision.
  auto parent = findRole(toolMetamodel(), "Node", "parent");
  auto container = findRole(toolMetamodel(), "Node", "container");
  ASSERT_TRUE(parent && container);
  EXPECT_EQ(parent->partner->role, "child");
  EXPECT_EQ(container->partner->role, "component");
  EXPECT_NE(parent->pair, container->pair);
}

TEST(ToolMetamodelTest, CarriesTheTreeNodeLinkBesideTheSubCompartmentComposition) {
  // Opening the element-type dialog adds D#TreeNode.typeWithMapping only right after it added
  // the sub-compartment composition, so a seed with the composition needs the link too.
  auto sub = findRole(toolMetamodel(), "CompartType", "subCompartType");
  ASSERT_TRUE(sub);
  EXPECT_TRUE(sub->cascades());
  EXPECT_EQ(sub->partner->role, "parentCompartType");
  auto treeNode = findRole(toolMetamodel(), "D#TreeNode", "typeWithMapping");
  ASSERT_TRUE(treeNode);
  EXPECT_EQ(treeNode->target(), "Mapping#TypeWithMapping");
  EXPECT_EQ(treeNode->partner->role, "treeNode");
}

TEST(ToolMetamodelTest, LeavesOutTheSpecialCompartmentLink) {
  // Added at run time without a test first: having it already would make that add fail.
  EXPECT_FALSE(findRole(toolMetamodel(), "CompartStyle", "specialCompartment"));
  EXPECT_FALSE(findRole(toolMetamodel(), "Compartment", "specialCompartStyle"));
}

TEST(ToolMetamodelTest, SuperClassesComeFirstSoIdentifiersFollowTheTable) {
  // A builder creates classes in table order and needs each super class's identifier first.
  std::set<std::string_view> created;
  for (const ClassEntry& c : toolMetamodel().classes) {
    if (!c.superClass.empty()) {
      EXPECT_TRUE(created.count(c.superClass)) << c.name;
    }
    created.insert(c.name);
  }
}

TEST(ToolMetamodelTest, SharedAttributesBecomeOnePropertyTypeEach) {
  std::set<std::string_view> names;
  for (const AttributeEntry& a : toolMetamodel().attributes) names.insert(a.name);
  auto types = propertyTypes(toolMetamodel());
  EXPECT_EQ(types.size(), names.size());
  // "name" and "Utility::name" are different property types: one lies in package Utility.
  EXPECT_TRUE(names.count("name") && names.count("Utility::name"));
}

// The constants are checked by the compiler: a misspelt one does not build.
static_assert(cls::D_Form.text == "D#Form");
static_assert(cls::Utility_Operation.wide == u"Utility::Operation");
static_assert(pkg::Utility.text == "Utility");
static_assert(attr::Utility_Operation_Utility_isFunct.text == "Utility::isFunct");
static_assert(role::Command_next.text == "next");

TEST(ToolMetamodelTest, ConstantsNameWhatTheTableHolds) {
  auto next = findRole(toolMetamodel(), cls::D_AddTreeNodeCmd.text, role::Command_next.text);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->partner->role, role::Command_previous.text);
  const AttributeEntry* caption =
      findAttribute(toolMetamodel(), cls::NodeType.text, attr::ElemType_caption.text);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->owner, cls::ElemType.text);
}

}  // namespace
}  // namespace toolmm
