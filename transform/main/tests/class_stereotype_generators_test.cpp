// The combo boxes of a class-diagram tool's stereotype definitions: the bases and stereotype
// names they offer, the adornments cut off the fields by fixed counts, and the dependent fields
// emptied when a base changes, never when a list drops down.
#include "repository/oxu_rep.h"
#include "support/class_diagram_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Items = std::vector<std::string>;

// One cut: the text, the two counts and the expected rest. The last position kept is the length
// minus fromEnd, so "abcdef" with 4 and 2 ends at position 6 - 2 = 4 and gives "e".
struct CutCase {
  const char* text;
  // Position of the first character kept, counted from 0, which is also the number of characters
  // cut off the front.
  int32_t start;
  // One more than the number of characters cut off the end: 1 keeps the last character, 2 drops
  // it.
  int32_t fromEnd;
  const char* cut;
};

// Edits stereotype definitions as a user would: a base is chosen with setValue, then comboItems
// drops a list down to see what is offered. The names on offer are choice items that the tests
// hang on compartment types. Node and edge definitions find their base through the active element,
// compartment definitions through the element that owns the field.
class ClassStereotypeGenerators : public main_testing::ClassDiagramToolTest {
 protected:
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    diagram = classDiagram();
  }
  // Adds one stereotype name to a compartment type. The lists offer such names in the order in
  // which they were added to that type.
  static int32_t choiceItem(int32_t compartType, const std::string& value) {
    const int32_t item = createObject("ChoiceItem");
    setAttr(item, "value", value);
    link("CompartType", "choiceItem", compartType, item);
    return item;
  }
  // The "Stereotype" part of a class's attribute lines.
  int32_t attributeStereotypes() const {
    // The part is found by its id among the sub-types of the attribute type; 0 means there is
    // none.
    for (int32_t part : partnersOf(attributes, "subCompartType")) {
      if (attrOf(part, "id") == "Stereotype") return part;
    }
    return 0;
  }
  // A definition of the kind, the element being edited.
  int32_t activeDefinition(const std::string& typeId) {
    const int32_t definition = stereotypeDefinition(typeId, diagram);
    // The name lists of node and edge definitions read the base from the active element, so a
    // definition must be active before they are dropped down.
    makeActive(definition);
    return definition;
  }
  int32_t field(int32_t definition, int32_t compartType) const { return compartmentOf(definition, compartType); }
  // A compartment definition keeps its base in two parts below one compartment, the element type
  // and the compartment type, where node and edge definitions have a single field.
  int32_t baseSub(int32_t definition, int32_t compartType) const {
    return subOf(compartmentOf(definition, compartmentDefinition.base), compartType);
  }

  int32_t diagram = 0;
};

// The number of characters taken is end - start + 1. With "abcdef" and start 4, a fromEnd of 3
// gives an end of 3 and a count of 0, hence "". With 4 or 5 the count is -1 or -2, and the
// expected result is all the text from start on, "ef". A start at or past the end of the text
// gives "".
TEST_F(ClassStereotypeGenerators, FixedCountsCutTheAdornmentsOffAndShortTextsGiveNothing) {
  const auto getId = procedure<std::string (*)(std::string, int32_t, int32_t)>("get_id");
  for (const CutCase& cut : {CutCase{"abcdef", 4, 1, "ef"}, CutCase{"abcdef", 4, 2, "e"},
                             CutCase{"abcdef", 0, 2, "abcde"}, CutCase{"abcdef", 2, 3, "cd"},
                             CutCase{"abcdef", 4, 3, ""}, CutCase{"abcdef", 4, 4, "ef"}, CutCase{"abcdef", 4, 5, "ef"},
                             CutCase{"abcd", 4, 1, ""}, CutCase{"", 0, 2, ""}, CutCase{"abc", 4, 1, ""},
                             CutCase{"abc", 4, 2, ""}, CutCase{"", 4, 2, ""}, CutCase{"x", 2, 3, ""},
                             CutCase{"<<S>>", 2, 3, "S"}, CutCase{"(on Class)", 4, 2, "Class"}}) {
    // The arguments are added to the failure text because all the cases share this one check.
    EXPECT_EQ(getId(cut.text, cut.start, cut.fromEnd), cut.cut) << cut.text << " " << cut.start << " " << cut.fromEnd;
  }
}

TEST_F(ClassStereotypeGenerators, ACutTracesItsArgumentsAndSteps) {
  EXPECT_EQ(procedure<std::string (*)(std::string, int32_t, int32_t)>("get_id")("<<S>>", 2, 3), "S");
  // This compares the whole record of the call, arguments and closing line included, down to the
  // spaces. The end position follows from the length of "<<S>>": 5 - 3 = 2, so just the character
  // at position 2 is kept.
  EXPECT_EQ(lastTracedCall("get_id"),
            (Items{"   0 : function get_id", "    str = \"<<S>>\"", "    start = 2", "    from_end = 3",
                   "   1 : the end position is 2", "   2 : the characters from 2 through the end position", "   0 : end",
                   "Return from  get_id "}));
}

// Types are looked up under the exact class name: "NodeType" gives its two, while "ElemType" gives
// nothing, just like a name that does not exist. In the joined form each name is followed by the
// separator, the last one too.
TEST_F(ClassStereotypeGenerators, BasesAreTheStereotypableTypesOfExactlyTheClass) {
  const int32_t node = activeDefinition("NodeStereotype");
  EXPECT_EQ(comboItems(field(node, nodeDefinition.base)), (Items{"Class", "Reference"}));
  const int32_t edge = activeDefinition("EdgeStereotypeLine");
  EXPECT_EQ(comboItems(field(edge, edgeDefinition.base)), (Items{"Association", "Generalization"}));
  const int32_t compartment = activeDefinition("CompartmentStereotype");
  EXPECT_EQ(comboItems(baseSub(compartment, compartmentDefinition.baseElement)), (Items{"Class", "Association"}));
  const auto bases = procedure<std::string (*)(std::string, std::string)>("get_stereotype_base");
  EXPECT_EQ(bases("NodeType", "$"), "Class$Reference$");
  EXPECT_EQ(bases("ElemType", "$"), "");
  EXPECT_EQ(bases("Nothing", "$"), "");
  // The bases for compartments are a fixed pair and do not depend on the compartment passed, so a
  // null one will do.
  EXPECT_EQ(procedure<std::string (*)(T7_Var_2)>("get_compartment_stereotype_base")(cursorOn("Compartment", 0)),
            "Class$Association$");
  EXPECT_TRUE(boxTexts().empty());
}

// Filling a list and changing a base are separate events, and only the second may empty the
// dependent fields. Otherwise a mere look at the list of bases would lose the name and tags
// already entered.
TEST_F(ClassStereotypeGenerators, DroppingAListDownChangesNoField) {
  const int32_t node = activeDefinition("NodeStereotype");
  setValue(field(node, nodeDefinition.name), "S");
  setValue(field(node, nodeDefinition.tags), "A");
  comboItems(field(node, nodeDefinition.base));
  EXPECT_EQ(valueOf(field(node, nodeDefinition.name)), "S");
  EXPECT_EQ(valueOf(field(node, nodeDefinition.tags)), "A");
  const int32_t compartment = activeDefinition("CompartmentStereotype");
  setValue(baseSub(compartment, compartmentDefinition.baseCompartment), "Attributes");
  setValue(field(compartment, compartmentDefinition.name), "S");
  comboItems(baseSub(compartment, compartmentDefinition.baseElement));
  EXPECT_EQ(valueOf(baseSub(compartment, compartmentDefinition.baseCompartment)), "Attributes");
  EXPECT_EQ(valueOf(field(compartment, compartmentDefinition.name)), "S");
}

TEST_F(ClassStereotypeGenerators, AChangedBaseEmptiesTheFieldsThatDependOnIt) {
  const int32_t node = activeDefinition("NodeStereotype");
  setValue(field(node, nodeDefinition.name), "S");
  setValue(field(node, nodeDefinition.tags), "A");
  // The definition being changed, not the element being edited, loses its fields.
  makeActive(stereotypeDefinition("NodeStereotype", diagram));
  // The changed field belongs to node while another definition is active, so the fields to empty
  // must be found from the changed field and not from the active element.
  setValue(field(node, nodeDefinition.base), "Class");
  EXPECT_EQ(valueOf(field(node, nodeDefinition.name)), "");
  EXPECT_EQ(valueOf(field(node, nodeDefinition.tags)), "");
  // The value is "Class", but its input carries the adornment "(on " and ")". These are the
  // characters that a cut with 4 and 2 removes: the input has 10 characters, so positions 4
  // through 8 remain.
  EXPECT_EQ(attrOf(field(node, nodeDefinition.base), "input"), "(on Class)");

  const int32_t compartment = activeDefinition("CompartmentStereotype");
  setValue(baseSub(compartment, compartmentDefinition.baseCompartment), "Attributes");
  setValue(field(compartment, compartmentDefinition.name), "S");
  setValue(field(compartment, compartmentDefinition.tags), "A");
  // A new base element makes the chosen base compartment obsolete as well, so this part is emptied
  // along with the name and tags, while the base element keeps its new value.
  setValue(baseSub(compartment, compartmentDefinition.baseElement), "Class");
  EXPECT_EQ(valueOf(baseSub(compartment, compartmentDefinition.baseElement)), "Class");
  EXPECT_EQ(valueOf(baseSub(compartment, compartmentDefinition.baseCompartment)), "");
  EXPECT_EQ(valueOf(field(compartment, compartmentDefinition.name)), "");
  EXPECT_EQ(valueOf(field(compartment, compartmentDefinition.tags)), "");
  EXPECT_TRUE(boxTexts().empty());
}

// Emptying is all or nothing: if one of the dependent fields is missing, those that exist keep
// their texts. No message is shown in any of the three cases.
TEST_F(ClassStereotypeGenerators, ADefinitionLackingAFieldKeepsThemAll) {
  const int32_t withoutTags = node("NodeStereotype", diagram);
  const int32_t base = addCompartment(withoutTags, nodeDefinition.base);
  const int32_t name = addCompartment(withoutTags, nodeDefinition.name);
  setValue(name, "S");
  makeActive(withoutTags);
  setValue(base, "Class");
  EXPECT_EQ(valueOf(name), "S");

  // Without a base field there is nothing to derive names from, so the list is empty.
  const int32_t withoutBase = line("EdgeStereotypeLine", node("Object", diagram), node("Object", diagram));
  const int32_t edgeName = addCompartment(withoutBase, edgeDefinition.name);
  makeActive(withoutBase);
  EXPECT_TRUE(comboItems(edgeName).empty());

  // This definition is not made active, since the lists and resets of a compartment definition
  // start from the element that owns the field.
  const int32_t withoutBaseCompartment = node("CompartmentStereotype", diagram);
  const int32_t baseElement = plainSub(plainCompartment(withoutBaseCompartment, compartmentDefinition.base, ""),
                                       compartmentDefinition.baseElement, "");
  const int32_t compartmentName = addCompartment(withoutBaseCompartment, compartmentDefinition.name);
  addCompartment(withoutBaseCompartment, compartmentDefinition.tags);
  setValue(compartmentName, "S");
  setValue(baseElement, "Class");
  EXPECT_EQ(valueOf(compartmentName), "S");
  EXPECT_TRUE(comboItems(compartmentName).empty());
  EXPECT_TRUE(boxTexts().empty());
}

// The base is chosen and "Entity" exists, so only the missing active element can account for the
// empty list.
TEST_F(ClassStereotypeGenerators, WithoutAnElementBeingEditedNoNamesAreOffered) {
  choiceItem(classStereotypes, "Entity");
  const int32_t definition = stereotypeDefinition("NodeStereotype", diagram);
  setValue(compartmentOf(definition, nodeDefinition.base), "Class");
  EXPECT_TRUE(comboItems(compartmentOf(definition, nodeDefinition.name)).empty());
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassStereotypeGenerators, NamesAreOfferedPerKindOfBase) {
  choiceItem(classStereotypes, "Entity");
  choiceItem(classStereotypes, "Control");
  const int32_t node = activeDefinition("NodeStereotype");
  setValue(field(node, nodeDefinition.base), "Class");
  EXPECT_EQ(comboItems(field(node, nodeDefinition.name)), (Items{"Entity", "Control"}));

  // The end name is added first on purpose: the list still gives the start names before it, so the
  // order comes from the role types and not from when the items were made.
  choiceItem(endStereotypes, "e1");
  choiceItem(startStereotypes, "s1");
  choiceItem(startStereotypes, "s2");
  const int32_t edge = activeDefinition("EdgeStereotypeLine");
  setValue(field(edge, edgeDefinition.base), "Association");
  EXPECT_EQ(comboItems(field(edge, edgeDefinition.name)), (Items{"s1", "s2", "e1"}));

  // The parts build on each other: the base element decides which base compartments are offered,
  // and the base compartment decides the names. Setting them in another order would fail, because
  // a new base element empties what depends on it.
  choiceItem(attributeStereotypes(), "Id");
  const int32_t compartment = activeDefinition("CompartmentStereotype");
  setValue(baseSub(compartment, compartmentDefinition.baseElement), "Class");
  EXPECT_EQ(comboItems(baseSub(compartment, compartmentDefinition.baseCompartment)), Items{"Attributes"});
  setValue(baseSub(compartment, compartmentDefinition.baseCompartment), "Attributes");
  EXPECT_EQ(comboItems(field(compartment, compartmentDefinition.name)), Items{"Id"});
  setValue(baseSub(compartment, compartmentDefinition.baseElement), "Association");
  EXPECT_EQ(comboItems(baseSub(compartment, compartmentDefinition.baseCompartment)), Items{"Role name"});
  // The base element is compared with case, so "class" names no known base and offers no
  // compartments.
  setValue(baseSub(compartment, compartmentDefinition.baseElement), "class");
  EXPECT_TRUE(comboItems(baseSub(compartment, compartmentDefinition.baseCompartment)).empty());
  EXPECT_TRUE(boxTexts().empty());
}

// Choice items exist for the class and the association, so the lists of the node and the edge are
// empty for want of a base and not for want of names. A base not yet chosen is a normal state and
// gives no message.
TEST_F(ClassStereotypeGenerators, BeforeABaseIsChosenNoNamesAreOffered) {
  choiceItem(classStereotypes, "Entity");
  choiceItem(startStereotypes, "s1");
  const int32_t node = activeDefinition("NodeStereotype");
  EXPECT_TRUE(comboItems(field(node, nodeDefinition.name)).empty());
  const int32_t edge = activeDefinition("EdgeStereotypeLine");
  EXPECT_TRUE(comboItems(field(edge, edgeDefinition.name)).empty());
  const int32_t compartment = activeDefinition("CompartmentStereotype");
  EXPECT_TRUE(comboItems(field(compartment, compartmentDefinition.name)).empty());
  EXPECT_TRUE(comboItems(baseSub(compartment, compartmentDefinition.baseCompartment)).empty());
  EXPECT_TRUE(boxTexts().empty());
}

// The added role type is tied to no row and so to no tab. It comes after the regular role types,
// so "s1" is already collected when it is met; the message ends the collecting, the names found so
// far are returned and "lost" is not among them.
TEST_F(ClassStereotypeGenerators, AnEdgeBaseRoleWithoutTabEndsTheNamesWithItsMessage) {
  choiceItem(startStereotypes, "s1");
  const int32_t roleWithoutRow = createObject("CompartType");
  setAttr(roleWithoutRow, "id", "Stereotype");
  link("ElemType", "compartType", elemType("Association"), roleWithoutRow);
  choiceItem(roleWithoutRow, "lost");
  const int32_t edge = activeDefinition("EdgeStereotypeLine");
  setValue(field(edge, edgeDefinition.base), "Association");
  ui().answerMessage(platform::ButtonOk, u"Error in get_assoc_roles");
  EXPECT_EQ(comboItems(field(edge, edgeDefinition.name)), Items{"s1"});
  EXPECT_EQ(boxTexts().size(), 1u);
}

// The way up is definition, base, base element, new part, so several parents are climbed before
// the element is reached. The part has no type, which does not matter for this climb.
TEST_F(ClassStereotypeGenerators, ASubCompartmentFindsTheElementOfItsTopCompartment) {
  const int32_t definition = stereotypeDefinition("CompartmentStereotype", diagram);
  const int32_t baseElement = baseSub(definition, compartmentDefinition.baseElement);
  const auto elementOf = procedure<T7_Var_2 (*)(T7_Var_2)>("get_element_from_compartment");
  EXPECT_EQ(elementOf(cursorOn("Compartment", plainSub(baseElement, 0, ""))).getCurrentObjID(), definition);
  // Two compartments that contain each other have no top. One step up still works and gives the
  // other one, but the search for the element has to notice the circle: it ends with a message and
  // a null result instead of running on for ever.
  const int32_t looped = createObject("Compartment");
  const int32_t other = createObject("Compartment");
  link("Compartment", "subCompartment", looped, other);
  link("Compartment", "subCompartment", other, looped);
  EXPECT_EQ(procedure<T7_Var_2 (*)(T7_Var_2)>("get_compart_parent")(cursorOn("Compartment", looped)).getCurrentObjID(),
            other);
  ui().answerMessage(platform::ButtonOk, u"Error in get_element_from_compartment");
  EXPECT_EQ(elementOf(cursorOn("Compartment", looped)).getCurrentObjID(), 0);
  EXPECT_EQ(boxTexts().size(), 1u);
}

// Each kind of definition goes through the same order: make it active, list the bases, choose one,
// then list the names. The name steps need the base to be set already, since they cut its name out
// of the adorned text, as in "(on Association)".
TEST_F(ClassStereotypeGenerators, EachGeneratorTracesTheStepsItTakes) {
  choiceItem(classStereotypes, "Entity");
  const int32_t node = activeDefinition("NodeStereotype");
  comboItems(field(node, nodeDefinition.base));
  setValue(field(node, nodeDefinition.base), "Class");
  comboItems(field(node, nodeDefinition.name));
  choiceItem(startStereotypes, "s1");
  const int32_t edge = activeDefinition("EdgeStereotypeLine");
  comboItems(field(edge, edgeDefinition.base));
  setValue(field(edge, edgeDefinition.base), "Association");
  comboItems(field(edge, edgeDefinition.name));
  choiceItem(attributeStereotypes(), "Id");
  const int32_t compartment = activeDefinition("CompartmentStereotype");
  comboItems(baseSub(compartment, compartmentDefinition.baseElement));
  setValue(baseSub(compartment, compartmentDefinition.baseElement), "Class");
  comboItems(baseSub(compartment, compartmentDefinition.baseCompartment));
  setValue(baseSub(compartment, compartmentDefinition.baseCompartment), "Attributes");
  comboItems(field(compartment, compartmentDefinition.name));
  expectTracedSteps({
      {"get_node_stereotype_base", {"1 : return the names of the stereotypable node types"}},
      {"get_edge_stereotype_base", {"1 : return the names of the stereotypable edge types"}},
      {"get_compartment_stereotype_base", {"1 : the list of \"Class\" and \"Association\"", "3 : return it"}},
      {"get_node_stereotype_name",
       {"1 : take the stereotype compartment type of the base", "2 : return its stereotype names"}},
      {"get_element_stereotype_compartType",
       {"1 : take the active element", "2 : read its \"Base type\" and find the base element type",
        "5 : return the base's compartment type \"Stereotype\""}},
      {"get_edge_stereotype_name",
       {"1 : take the active element", "2 : read its \"Base type\"",
        "3 : cut the base's name out of \"(on Association)\"", "4 : find the element type \"Association\"",
        "5 : return the stereotype names of its role compartments"}},
      {"get_assoc_roles",
       {"1 : start with no names",
        "2 : the stereotype names of each role compartment type on the tab \"Start\" or \"End\"",
        "3 : return the names"}},
      {"get_base_compartment_type",
       {"1 : read the base element type's name", "2 : a class: its stereotypable compartment types"}},
      {"get_class_attributes",
       {"1 : start with no ids", "2 : the id of each stereotypable compartment type", "3 : return the ids"}},
      {"get_compartment_stereotype_name",
       {"1 : take the stereotype compartment type of the base", "2 : return its stereotype names"}},
      {"get_compart_stereotype_base",
       {"1 : take the compartment's element", "2 : take its \"Base type\"",
        "3 : cut the base element type's name out of its \"Base element type\"",
        "4 : find the element type \"Class\"",
        "5 : cut the compartment type's id out of its \"Base compartment type\"",
        "6 : find its compartment type \"Attributes\"", "7 : return the compartment type's \"Stereotype\""}}});
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
