// The class box's container and parent type: both are sought by id among the element types of
// one diagram-type diagram only, and a miss is shown and costs only the link.
#include <gtest/gtest.h>

#include "const/procedures.h"
#include "platform/testing/recording_ui.h"
#include "support/definition_reader.h"

namespace const_test {
namespace {

using platform::testing::testUi;

// Makes a bare diagram type with nothing but an id. Nothing checks for duplicates, and one test
// uses this to make two diagram types with the same id.
T7_Var_2 diagramTypeWithId(const std::string& id) {
  T7_Var_2 diagramType("GraphDiagramType");
  diagramType.addObj("GraphDiagramType");
  diagramType.setAttr("id", id);
  return diagramType;
}

// Every element type procedure used here takes a palette, so each diagram type gets its own before
// its kinds are made.
T7_Var_2 newPalette(const T7_Var_2& diagramType) { return T7_Func_create_diagramType_palette(T7_Var_2(diagramType)); }

using ParentAndContainerTest = DefinitionTest;

TEST_F(ParentAndContainerTest, ClassTakesTheDomainOfItsOwnDiagramType) {
  // The foreign domain is made first on purpose: a search over the whole repository would meet it
  // before the right one, and the class would get the wrong container.
  T7_Var_2 other = diagramTypeWithId("elsewhere");
  T7_Var_2 foreignDomain = T7_Func_create_diagramType_domain_type(T7_Var_2(other), newPalette(other));
  T7_Var_2 own = diagramTypeWithId("diagramTypeDiagram");
  T7_Var_2 ownPalette = newPalette(own);
  T7_Var_2 ownDomain = T7_Func_create_diagramType_domain_type(T7_Var_2(own), T7_Var_2(ownPalette));

  T7_Var_2 classType = T7_Func_create_diagramType_class_type(T7_Var_2(own), T7_Var_2(ownPalette));

  const std::vector<T7_Var_2> containers = partners(classType, "containerType", "NodeType");
  // Stops here when there is no container, since containers[0] is read next.
  ASSERT_EQ(containers.size(), 1u);
  EXPECT_TRUE(containers[0].isEqual(ownDomain));
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(ParentAndContainerTest, ClassWithoutDomainIsShownAndKeepsTheRest) {
  T7_Var_2 own = diagramTypeWithId("diagramTypeDiagram");
  // The reply is queued together with the expected text before the call, because the box comes up
  // while the class type is being made.
  testUi().answerMessage(platform::ButtonOk, u"getElemTypeByName Error.");

  T7_Var_2 classType = T7_Func_create_diagramType_class_type(T7_Var_2(own), newPalette(own));

  EXPECT_EQ(testUi().messages().size(), 1u);
  EXPECT_TRUE(partners(classType, "containerType", "NodeType").empty());
  // The container stays mandatory and both compartment types are made, so the procedure carries on
  // after the failed search.
  EXPECT_EQ(value(classType, "isContainerMandatory"), "true");
  EXPECT_EQ(partners(classType, "compartType", "CompartType").size(), 2u);
}

// The first diagram type has a class but no domain, the second a domain but no class. A search
// that went on to the second would find a parent; the miss shows that it stops at the first.
TEST_F(ParentAndContainerTest, ParentIsSoughtInTheFirstDiagramTypeDiagramOnly) {
  T7_Var_2 first = diagramTypeWithId("diagramTypeDiagram");
  T7_Var_2 firstPalette = newPalette(first);
  testUi().answerMessage(platform::ButtonOk, u"getElemTypeByName Error.");
  T7_Var_2 firstClass = T7_Func_create_diagramType_class_type(T7_Var_2(first), T7_Var_2(firstPalette));
  T7_Var_2 second = diagramTypeWithId("diagramTypeDiagram");
  T7_Var_2 secondPalette = newPalette(second);
  T7_Func_create_diagramType_domain_type(T7_Var_2(second), T7_Var_2(secondPalette));
  // Drops the box from making the class without a domain, so that the count of 2 below covers
  // T7_Func_add_parent_child alone.
  testUi().clear();
  // One miss gives two boxes: the search reports that it found no parent, then the link reports
  // the null it was given.
  testUi().answerMessage(platform::ButtonOk, u"Error in get_parent");
  testUi().answerMessage(platform::ButtonOk, u"Null in AddLink.");

  T7_Func_add_parent_child();

  EXPECT_EQ(testUi().messages().size(), 2u);
  EXPECT_TRUE(partners(firstClass, "parentType", "NodeType").empty());
}

TEST_F(ParentAndContainerTest, MissingChildIsShownAndLinksNothing) {
  T7_Var_2 own = diagramTypeWithId("diagramTypeDiagram");
  T7_Var_2 domain = T7_Func_create_diagramType_domain_type(T7_Var_2(own), newPalette(own));
  // Here the parent exists and the class is missing, so a single box is expected and no link is
  // tried with a null.
  testUi().answerMessage(platform::ButtonOk, u"Error in add_child");

  T7_Func_add_parent_child();

  EXPECT_EQ(testUi().messages().size(), 1u);
  EXPECT_TRUE(partners(domain, "childType", "NodeType").empty());
}

}  // namespace
}  // namespace const_test
