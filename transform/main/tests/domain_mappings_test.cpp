// Elements and compartments create, fill and delete the domain objects they stand for, by the
// class, role and attribute names they are given.
#include "repository/oxu_rep.h"
#include "support/style_tool.h"
#include "t7/metamodel_editing.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

// Each test gets a domain class added to the metamodel at run time, reachable through a role named
// "thing" from both elements and compartments. The shared node owns the compartment "Name", whose
// input "Order" is the text that the mappings copy.
class DomainMappings : public main_testing::StyleToolTest {
 protected:
  void SetUp() override {
    StyleToolTest::SetUp();
    t7::MM_addClass("Dom#Thing");
    t7::MM_addAttr("Dom#Thing", "name", 0);
    // The role is called "thing" on both owners, while the opposite role is named after the owner,
    // "thingOfElement" and "thingOfCompartment", so the two associations stay distinct on
    // Dom#Thing.
    for (const char* owner : {"Element", "Compartment"})
      t7::MM_addAssoc(owner, "thing", 2, "Dom#Thing", std::string("thingOf") + owner, 2, true, false);
    node = nodeOf("class");
    compartment = compartmentOf(node, "Name");
    setAttr(compartment, "input", "Order");
  }
  using TwoTexts = void (*)(T7_Var_2, std::string, std::string);
  using ThreeTexts = void (*)(T7_Var_2, std::string, std::string, std::string);

  int32_t node = 0;
  int32_t compartment = 0;
};

// The create mapping does not look for an existing partner: a second identical call adds a second
// object.
TEST_F(DomainMappings, CreateTwiceMakesTwoDeleteRemovesTheFirst) {
  const auto create = procedure<TwoTexts>("mapping_node_to_class_create_domain_part");
  create(cursorOn("Element", node), "Dom#Thing", "thing");
  create(cursorOn("Element", node), "Dom#Thing", "thing");
  const auto things = partnersOf(node, "thing");
  ASSERT_EQ(things.size(), 2u);
  EXPECT_EQ(classNameOf(things[0]), "Dom#Thing");
  // Deleting goes by the role alone; the class name passed is no class of the model and makes no
  // difference. One call removes one partner, the first, and leaves the second.
  procedure<TwoTexts>("mapping_node_to_class_delete_domain_part")(cursorOn("Element", node), "unused", "thing");
  EXPECT_EQ(partnersOf(node, "thing"), std::vector<int32_t>{things[1]});
  procedure<TwoTexts>("mapping_compartment_to_class_create_domain_part")(cursorOn("Compartment", compartment),
                                                                          "Dom#Thing", "thing");
  EXPECT_EQ(partnersOf(compartment, "thing").size(), 1u);
}

// The two fill mappings differ in whose partner they write to: the first goes from the compartment
// to its element's thing, the "pure class" one to the compartment's own thing. Two separate
// objects keep the results apart.
TEST_F(DomainMappings, FillsWriteTheInputAlsoWhenEmpty) {
  const int32_t ofElement = createObject("Dom#Thing");
  link("Element", "thing", node, ofElement);
  const int32_t ofCompartment = createObject("Dom#Thing");
  link("Compartment", "thing", compartment, ofCompartment);
  procedure<ThreeTexts>("mapping_compartment_to_class_attribute_create_domain_part")(
      cursorOn("Compartment", compartment), "unused", "thing", "name");
  EXPECT_EQ(attrOf(ofElement, "name"), "Order");
  procedure<ThreeTexts>("mapping_compartment_to_pure_class_create_domain_part")(cursorOn("Compartment", compartment),
                                                                                 "unused", "thing", "name");
  EXPECT_EQ(attrOf(ofCompartment, "name"), "Order");
  // The element's thing still holds "Order" from the first fill, so reading an empty name at the
  // end proves that the empty input was written and not skipped.
  setAttr(compartment, "input", "");
  // Of the five texts only the role "thing" and the attribute "name" matter; "a", "b" and "c" name
  // nothing in the model.
  procedure<void (*)(T7_Var_2, std::string, std::string, std::string, std::string, std::string)>(
      "mapping_compartment_to_class_connected_clases_attribute_create_domain_part")(
      cursorOn("Compartment", compartment), "a", "thing", "b", "c", "name");
  EXPECT_EQ(attrOf(ofElement, "name"), "");
}

TEST_F(DomainMappings, ASubCompartmentReachesOnlyItsOwnPartner) {
  const int32_t sub = createObject("Compartment");
  // The inner compartment hangs on the outer one and is not linked to the element. The element
  // mapping therefore finds no element to go through and leaves its thing's name empty, while the
  // pure class mapping needs only the compartment's own link.
  link("Compartment", "subCompartment", compartment, sub);
  setAttr(sub, "input", "Sub");
  const int32_t ofElement = createObject("Dom#Thing");
  link("Element", "thing", node, ofElement);
  const int32_t ofSub = createObject("Dom#Thing");
  link("Compartment", "thing", sub, ofSub);
  procedure<ThreeTexts>("mapping_compartment_to_class_attribute_create_domain_part")(cursorOn("Compartment", sub),
                                                                                      "unused", "thing", "name");
  EXPECT_EQ(attrOf(ofElement, "name"), "");
  procedure<ThreeTexts>("mapping_compartment_to_pure_class_create_domain_part")(cursorOn("Compartment", sub),
                                                                                 "unused", "thing", "name");
  EXPECT_EQ(attrOf(ofSub, "name"), "Sub");
}

}  // namespace
