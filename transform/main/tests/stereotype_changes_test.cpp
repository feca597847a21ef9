// A changed stereotype element: its stereotype offered by every base its base fields name,
// never renamed or removed, and the look it then shows.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/stereotype_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Runs updateStereotype on a field of a stereotype element and checks three results: the choice
// items added to the stereotype lists of the matching bases, the style the element then shows, and
// the commands and messages produced. Element stereotypes are matched by their base type,
// compartment stereotypes by base element type and base compartment type together. The lists only
// grow, so an existing item is neither changed nor removed. The tag names are written before
// anything else, which is why some cases expect messages or an emptied Tags field although no
// stereotype is added.
class StereotypeChanges : public main_testing::StereotypeToolTest {
 protected:
  // The procedure takes the cursor by reference and could move it. The check runs with every call
  // made through this helper, so each test also covers it.
  void updateStereotype(int32_t field) {
    const auto update = procedure<void (*)(T7_Var_2&)>("updateStereotype");
    T7_Var_2 cursor = cursorOn("Compartment", field);
    update(cursor);
    EXPECT_EQ(cursor.getCurrentObjID(), field) << "the caller's cursor stays where it was";
  }
  // Tags is present but empty, so that the step that writes the tag names has its field to work
  // on.
  int32_t elementStereotype(const std::string& base, const std::string& name) {
    return stereotypeElement("NodeStereotype", {{"Base type", base}, {"Stereotype name", name}, {"Tags", ""}});
  }
  Texts names(int32_t stereotypeCompartType) { return valuesOf(stereotypesOf(stereotypeCompartType), "value"); }
};

TEST_F(StereotypeChanges, EveryBaseOfTheNameOffersTheStereotype) {
  updateStereotype(fieldOf(elementStereotype("Class", "Entity"), "Stereotype name"));
  // One base name, Class, reaches two lists, those of the class and the actor types. Each gets an
  // item of its own, and both items store the name as it stands in the field. The flow list has
  // another base and stays empty.
  for (int32_t stereotypes : {classStereotypes, actorStereotypes}) {
    const Ids items = stereotypesOf(stereotypes);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(attrOf(items[0], "value"), "Entity");
    EXPECT_EQ(attrOf(items[0], "baseElemType"), "Class");
    EXPECT_EQ(attrOf(items[0], "baseCompartType"), "");
  }
  EXPECT_TRUE(stereotypesOf(flowStereotypes).empty());
}

TEST_F(StereotypeChanges, AnExistingNameIsLeftAsItIsAndARenameAdds) {
  const int32_t existing = newChoiceItem(classStereotypes, "Entity");
  // A value the procedure would not write itself. If the existing item were filled in again, Old
  // would turn into Class.
  setAttr(existing, "baseElemType", "Old");
  const int32_t element = elementStereotype("Class", "Entity");
  updateStereotype(fieldOf(element, "Stereotype name"));
  EXPECT_EQ(stereotypesOf(classStereotypes), Ids{existing});
  EXPECT_EQ(attrOf(existing, "baseElemType"), "Old");
  EXPECT_EQ(names(actorStereotypes), Texts{"Entity"});
  updateStereotype(fieldOf(element, "Stereotype name"));
  EXPECT_EQ(names(actorStereotypes), Texts{"Entity"}) << "a second call adds nothing";
  // Renames the element's stereotype from Entity to Boundary. Both lists must then hold the two
  // names, because other elements may still use the old one.
  setAttr(fieldOf(element, "Stereotype name"), "value", "Boundary");
  updateStereotype(fieldOf(element, "Stereotype name"));
  EXPECT_EQ(names(classStereotypes), (Texts{"Entity", "Boundary"}));
  EXPECT_EQ(names(actorStereotypes), (Texts{"Entity", "Boundary"}));
}

TEST_F(StereotypeChanges, TheLastMatchingBaseWithAStyleGivesTheLook) {
  const int32_t classStyle = newStyle("NodeStyle", "class entity");
  const int32_t actorStyle = newStyle("NodeStyle", "actor entity");
  // Both lists already offer Entity, each with a style of its own, so no item is added and the
  // result depends only on the order of the bases: class first, then actor, whose style stays.
  link("ChoiceItem", "elemStyleByChoiceItem", newChoiceItem(classStereotypes, "Entity"), classStyle);
  link("ChoiceItem", "elemStyleByChoiceItem", newChoiceItem(actorStereotypes, "Entity"), actorStyle);
  const int32_t element = elementStereotype("Class", "Entity");
  updateStereotype(fieldOf(element, "Stereotype name"));
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{actorStyle});
  // Without a style link of its own the element takes the stereotype's all the same.
  DeleteLink(main_test_kit::roleId("Element", "elemStyle"), element, actorStyle);
  updateStereotype(fieldOf(element, "Stereotype name"));
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{actorStyle});
}

TEST_F(StereotypeChanges, AStereotypeWithoutStyleKeepsTheElementsLook) {
  const int32_t element = elementStereotype("Class", "Entity");
  // The element's style before the call. Class matches, so the items are added, but they have no
  // style to give. The element keeps what it had and does not fall back to its type's style as in
  // the next test.
  const int32_t own = partnerOf(element, "elemStyle");
  updateStereotype(fieldOf(element, "Stereotype name"));
  EXPECT_EQ(partnersOf(element, "elemStyle"), Ids{own}) << "a matching base, so no base style either";
}

TEST_F(StereotypeChanges, WithoutAMatchingBaseTheElementShowsItsBaseLook) {
  // None of the three matches: an empty name, a name that differs from Class only in case, and a
  // name no type has.
  for (const char* base : {"", "class", "Nothing"}) {
    const int32_t element = elementStereotype(base, "Entity");
    // The tag names, written first, are looked up under the base name that the fixed counts cut
    // out of the field; of these only Nothing's names an element type that is missing.
    if (std::string(base) == "Nothing") ui().answerMessage(platform::ButtonOk, u"Error in get_compartType_by_id");
    // The element's own style link is removed first, so the style found afterwards must have been
    // set by the call. It has to be the one its type, NodeStereotype, is linked to.
    DeleteLink(main_test_kit::roleId("Element", "elemStyle"), element, partnerOf(element, "elemStyle"));
    updateStereotype(fieldOf(element, "Stereotype name"));
    EXPECT_EQ(partnersOf(element, "elemStyle"), partnersOf(type("NodeStereotype"), "elemStyle")) << base;
  }
  EXPECT_TRUE(stereotypesOf(classStereotypes).empty());
  EXPECT_TRUE(stereotypesOf(actorStereotypes).empty());
}

TEST_F(StereotypeChanges, ABaseWithoutStereotypeCompartmentTypeIsPassedOver) {
  // Counts the items of the whole repository and not of one list, because an item made without an
  // owner would appear in no list.
  const int32_t items = objectCount("ChoiceItem");
  const int32_t element = elementStereotype("Note", "Entity");
  updateStereotype(fieldOf(element, "Stereotype name"));
  EXPECT_EQ(objectCount("ChoiceItem"), items) << "no ChoiceItem that belongs to nothing";
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(StereotypeChanges, AnEmptyNameIsAStereotypeToo) {
  updateStereotype(fieldOf(elementStereotype("Flow", ""), "Stereotype name"));
  // An empty name is not treated as missing: the list gets one item whose value is empty.
  EXPECT_EQ(names(flowStereotypes), Texts{""});
}

TEST_F(StereotypeChanges, ACompartmentStereotypeIsOfferedByItsBaseCompartmentTypes) {
  // Both base names lead to one list, that of the compartment type ClassName within Class. The
  // class's own stereotype list must stay empty although the base element type names it.
  const int32_t element = stereotypeElement("CompartmentStereotype",
                                            {{"Stereotype name", "Key"}, {"Base element type", "Class"},
                                             {"Base compartment type", "ClassName"}, {"Example text", "id"},
                                             {"Tags", "A\r\nB\r\n"}});
  updateStereotype(fieldOf(element, "Stereotype name"));
  const Ids items = stereotypesOf(nameStereotypes);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(attrOf(items[0], "value"), "Key");
  EXPECT_EQ(attrOf(items[0], "baseElemType"), "Class");
  EXPECT_EQ(attrOf(items[0], "baseCompartType"), "ClassName");
  EXPECT_TRUE(stereotypesOf(classStereotypes).empty()) << "an element base is not served";
  // The two tag lines are gone after the call, and one SaveStylesCmd is queued.
  EXPECT_EQ(attrOf(fieldOf(element, "Tags"), "value"), "");
  EXPECT_EQ(queuedCommandNames(), Texts{"SaveStylesCmd"});
}

TEST_F(StereotypeChanges, ACompartmentStereotypeWithoutBothBaseNamesAddsNothing) {
  const int32_t items = objectCount("ChoiceItem");
  // Neither an empty compartment base nor Stereotype leads to a list that takes the item. The Tags
  // field is emptied and the styles are saved all the same, once for each call, hence the two
  // commands.
  for (const char* compartBase : {"", "Stereotype"}) {
    const int32_t element = stereotypeElement(
        "CompartmentStereotype",
        {{"Stereotype name", "Key"}, {"Base element type", "Class"}, {"Base compartment type", compartBase},
         {"Tags", "A"}});
    updateStereotype(fieldOf(element, "Stereotype name"));
    EXPECT_EQ(attrOf(fieldOf(element, "Tags"), "value"), "") << compartBase;
  }
  EXPECT_EQ(objectCount("ChoiceItem"), items);
  EXPECT_EQ(queuedCommandNames(), (Texts{"SaveStylesCmd", "SaveStylesCmd"}));
}

TEST_F(StereotypeChanges, NothingHappensWithoutElementOrElementType) {
  const int32_t items = objectCount("ChoiceItem");
  const int32_t element = elementStereotype("Class", "Entity");
  const int32_t nested = createObject("Compartment");
  // A compartment below the name field, so it has no element directly above it. The call for it
  // ends without a message.
  link("Compartment", "subCompartment", fieldOf(element, "Stereotype name"), nested);
  updateStereotype(nested);
  DeleteLink(main_test_kit::roleId("Element", "elemType"), element, type("NodeStereotype"));
  ui().answerMessage(platform::ButtonOk, u"Error in get_tagged_values");
  updateStereotype(fieldOf(element, "Stereotype name"));
  const auto update = procedure<void (*)(T7_Var_2&)>("updateStereotype");
  // A cursor on object 0 stands for no compartment at all. The procedure is called directly here,
  // without the helper's check of the cursor.
  T7_Var_2 none = cursorOn("Compartment", 0);
  ui().answerMessage(platform::ButtonOk, u"Error in get_element_from_compartment");
  ui().answerMessage(platform::ButtonOk, u"Error in get_tagged_values");
  update(none);
  // The nested compartment gives none, the element without type one, and the empty cursor two: one
  // for the missing element and one for the tagged values. That makes 3.
  EXPECT_EQ(boxTexts().size(), 3u) << "the tag names, written first, report what they miss";
  EXPECT_EQ(objectCount("ChoiceItem"), items);
  EXPECT_TRUE(queuedCommandNames().empty());
}

TEST_F(StereotypeChanges, ANameEnteredReachesTheProcedureByName) {
  const int32_t element = elementStereotype("Class", "");
  // Goes through the entering of a value instead of calling the procedure directly, so the
  // procedure has to be found by its name. The lists hold Control alone, which shows that the
  // empty name the element started with was not added on the way.
  enter(fieldOf(element, "Stereotype name"), "Control");
  EXPECT_EQ(names(classStereotypes), Texts{"Control"});
  EXPECT_EQ(names(actorStereotypes), Texts{"Control"});
}

}  // namespace
