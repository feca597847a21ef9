// The tag names of a class-diagram stereotype written into its definition's "Tags" field: from
// the stereotype of the definition's own base and name, for node, edge and compartment
// stereotypes, and kept by the tag types' update that reads them back.
#include "repository/oxu_rep.h"
#include "support/class_diagram_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

// Runs the tool's own procedures, looked up by name, against a repository that each test fills
// first. A test hangs stereotypes with their tag types under a compartment type, builds a
// definition naming one of them, and starts the gathering from one of that definition's
// compartments. The outcome is read back from the "Tags" field, from the message boxes raised and,
// in the last test, from the traced steps. Stereotypes have to exist before the gathering runs, as
// the field holds what was found at that moment.
class ClassTaggedValues : public main_testing::ClassDiagramToolTest {
 protected:
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    diagram = classDiagram();
  }
  // A stereotype of the compartment type with one tag type per name.
  static int32_t stereotypeWithTags(int32_t compartType, const std::string& name, const Texts& tags) {
    const int32_t stereotype = createObject("ChoiceItem");
    // The name goes in unchecked: an empty name or one already in use still makes a new choice
    // item, which the tests of repeated and short names need.
    setAttr(stereotype, "value", name);
    link("CompartType", "choiceItem", compartType, stereotype);
    // Tag types are linked in list order, and the expected texts depend on it: {"A", "B"} reads
    // back as A before B. An empty list leaves a stereotype without tags.
    for (const std::string& tag : tags) {
      const int32_t tagType = createObject("CompartType");
      setAttr(tagType, "id", tag);
      link("ChoiceItem", "tag", stereotype, tagType);
    }
    return stereotype;
  }
  // A definition with its base and name entered.
  int32_t nodeDefinitionOf(const std::string& base, const std::string& name) {
    const int32_t definition = stereotypeDefinition("NodeStereotype", diagram);
    setValue(compartmentOf(definition, nodeDefinition.base), base);
    setValue(compartmentOf(definition, nodeDefinition.name), name);
    return definition;
  }
  int32_t compartmentDefinitionOf(const std::string& baseElement, const std::string& baseCompartment,
                                  const std::string& name) {
    const int32_t definition = stereotypeDefinition("CompartmentStereotype", diagram);
    // Here the base is a compartment with two parts, element and compartment, where a node
    // definition's base is a single value.
    const int32_t base = compartmentOf(definition, compartmentDefinition.base);
    setValue(subOf(base, compartmentDefinition.baseElement), baseElement);
    setValue(subOf(base, compartmentDefinition.baseCompartment), baseCompartment);
    setValue(compartmentOf(definition, compartmentDefinition.name), name);
    return definition;
  }
  // Any compartment of the definition can be the starting point, since the procedure first goes
  // from it to its element; the tests pass name, base and tags in turn.
  void writeTags(int32_t compartment) {
    procedure<void (*)(T7_Var_2)>("get_tagged_values")(cursorOn("Compartment", compartment));
  }
  std::string tagsOf(int32_t definition, const DefinitionTypes& types) {
    return valueOf(compartmentOf(definition, types.tags));
  }
  static Texts tagNamesOf(int32_t stereotype) {
    Texts names;
    for (int32_t tagType : partnersOf(stereotype, "tag")) names.push_back(attrOf(tagType, "id"));
    return names;
  }

  int32_t diagram = 0;
};

TEST_F(ClassTaggedValues, ANodeStereotypesTagsAreWrittenOneALine) {
  stereotypeWithTags(classStereotypes, "Other", {"X"});
  stereotypeWithTags(classStereotypes, "S", {"A", "B"});
  const int32_t definition = nodeDefinitionOf("Class", "S");
  // The element being edited names another stereotype: the definition's own fields count.
  makeActive(nodeDefinitionOf("Class", "Other"));
  writeTags(compartmentOf(definition, nodeDefinition.name));
  // Each name is closed by its own line end, the last one included.
  EXPECT_EQ(tagsOf(definition, nodeDefinition), "A\r\nB\r\n");
  // Called directly, this procedure goes by the active element, here the definition named "Other",
  // and closes each tag with the separator it is given: "X$".
  EXPECT_EQ(procedure<std::string (*)(T7_Var_2, std::string)>("get_tagged_form_compartType_values")(
                cursorOn("CompartType", classStereotypes), "$"),
            "X$");
  EXPECT_TRUE(boxTexts().empty());
}

// Two separate choice items are named "S", and both give their tags in the order they were made.
// The match is case-sensitive, so "Lower" from "s" stays out.
TEST_F(ClassTaggedValues, EveryStereotypeOfTheNameContributes) {
  stereotypeWithTags(classStereotypes, "S", {"A"});
  stereotypeWithTags(classStereotypes, "s", {"Lower"});
  stereotypeWithTags(classStereotypes, "S", {"B"});
  const int32_t definition = nodeDefinitionOf("Class", "S");
  writeTags(compartmentOf(definition, nodeDefinition.tags));
  EXPECT_EQ(tagsOf(definition, nodeDefinition), "A\r\nB\r\n");
}

// The two "Bare" stereotypes together give just "A", as the one without tags adds nothing.
// Stereotypes named "" and "x" do exist with tags, yet those inputs must still give an empty
// field.
TEST_F(ClassTaggedValues, AStereotypeWithoutTagsOrAShortNameEmptiesTheField) {
  stereotypeWithTags(classStereotypes, "Bare", {"A"});
  stereotypeWithTags(classStereotypes, "", {"B"});
  stereotypeWithTags(classStereotypes, "x", {"C"});
  stereotypeWithTags(classStereotypes, "Bare", {});
  // Name inputs as stored, a one-character one among them.
  for (const char* input : {"<<Bare>>", "<<Unknown>>", "", "x"}) {
    const int32_t definition = nodeDefinitionOf("Class", "");
    setAttr(compartmentOf(definition, nodeDefinition.name), "input", input);
    // The old text shows that an empty result was really written, not that the field was left
    // alone.
    setAttr(compartmentOf(definition, nodeDefinition.tags), "value", "old");
    writeTags(compartmentOf(definition, nodeDefinition.name));
    // The conversion to std::string makes this a comparison of text; two const char pointers would
    // be compared by address.
    EXPECT_EQ(tagsOf(definition, nodeDefinition), std::string(input) == "<<Bare>>" ? "A\r\n" : "") << input;
  }
  EXPECT_TRUE(boxTexts().empty());
}

// The definition says "Role name" without choosing an end, so the start's tag "A" and the end's
// tag "B" are both expected, start first.
TEST_F(ClassTaggedValues, AnAssociationsEndsBothContribute) {
  stereotypeWithTags(startStereotypes, "R", {"A"});
  stereotypeWithTags(endStereotypes, "R", {"B"});
  const int32_t definition = compartmentDefinitionOf("Association", "Role name", "R");
  writeTags(compartmentOf(definition, compartmentDefinition.name));
  EXPECT_EQ(tagsOf(definition, compartmentDefinition), "A\r\nB\r\n");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassTaggedValues, ARoleWithoutRowStopsWithItsMessage) {
  stereotypeWithTags(startStereotypes, "R", {"A"});
  // A further compartment type with the id "Stereotype", linked straight to the association's
  // element type. Its tag "Lost" must not reach the field, while "A", gathered earlier, is still
  // written.
  const int32_t roleWithoutRow = createObject("CompartType");
  setAttr(roleWithoutRow, "id", "Stereotype");
  link("ElemType", "compartType", elemType("Association"), roleWithoutRow);
  stereotypeWithTags(roleWithoutRow, "R", {"Lost"});
  const int32_t definition = compartmentDefinitionOf("Association", "Role name", "R");
  // The answer is set up before the call, because the message appears while writeTags is running.
  ui().answerMessage(platform::ButtonOk, u"Error in get_compart_stereotype_compartType");
  writeTags(compartmentOf(definition, compartmentDefinition.name));
  EXPECT_EQ(tagsOf(definition, compartmentDefinition), "A\r\n");
  EXPECT_EQ(boxTexts().size(), 1u);
}

TEST_F(ClassTaggedValues, AClassAttributeStereotypeHasTheTagsOfTheAttributeStereotype) {
  // Stays 0 if no part has the id "Stereotype"; the tags would then be hung on no real compartment
  // type.
  int32_t attributeStereotypes = 0;
  for (int32_t part : partnersOf(attributes, "subCompartType")) {
    if (attrOf(part, "id") == "Stereotype") attributeStereotypes = part;
  }
  stereotypeWithTags(attributeStereotypes, "Key", {"Column"});
  const int32_t definition = compartmentDefinitionOf("Class", "Attributes", "Key");
  writeTags(compartmentOf(definition, compartmentDefinition.base));
  EXPECT_EQ(tagsOf(definition, compartmentDefinition), "Column\r\n");
  // The same attribute compartment and name under "Package" find nothing: "Key" counts for the
  // class's attributes alone, and the miss raises no message.
  const int32_t otherBase = compartmentDefinitionOf("Package", "Attributes", "Key");
  writeTags(compartmentOf(otherBase, compartmentDefinition.name));
  EXPECT_EQ(tagsOf(otherBase, compartmentDefinition), "");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassTaggedValues, AnElementOfAnotherKindIsReportedAndKeepsItsFields) {
  const int32_t box = classBox(diagram, "C");
  ui().answerMessage(platform::ButtonOk, u"Error in get_tagged_values");
  writeTags(compartmentOf(box, className));
  EXPECT_EQ(boxTexts().size(), 1u);
  // This definition gets a base and a name but no "Tags" compartment, so there is nowhere to
  // write.
  const int32_t withoutTags = node("NodeStereotype", diagram);
  setValue(addCompartment(withoutTags, nodeDefinition.base), "Class");
  const int32_t name = addCompartment(withoutTags, nodeDefinition.name);
  setValue(name, "S");
  writeTags(name);
  // The count runs over the whole test: still 1 means that the second call added no message.
  EXPECT_EQ(boxTexts().size(), 1u);
}

TEST_F(ClassTaggedValues, TheTagTypesReadTheWrittenNamesBackUnchanged) {
  const int32_t stereotype = stereotypeWithTags(classStereotypes, "S", {"A", "B"});
  const std::vector<int32_t> tagTypes = partnersOf(stereotype, "tag");
  const int32_t definition = nodeDefinitionOf("Class", "S");
  const auto updateStereotype = procedure<void (*)(T7_Var_2&)>("updateStereotype");
  // The procedure takes its cursor by non-const reference, so it needs a named variable; a
  // temporary would not bind.
  T7_Var_2 name = cursorOn("Compartment", compartmentOf(definition, nodeDefinition.name));
  updateStereotype(name);
  EXPECT_EQ(tagsOf(definition, nodeDefinition), "A\r\nB\r\n");
  // The second round checks that reading the names back is repeatable and does not pile up tag
  // types.
  for (int round = 0; round < 2; ++round) {
    const auto updateTags = procedure<void (*)(T7_Var_2&)>("updateTags");
    T7_Var_2 tags = cursorOn("Compartment", compartmentOf(definition, nodeDefinition.tags));
    updateTags(tags);
  }
  EXPECT_EQ(tagNamesOf(stereotype), (Texts{"A", "B"}));
  // Comparing object ids as well as names shows that the tag types were kept, not deleted and made
  // again under the same names.
  EXPECT_EQ(partnersOf(stereotype, "tag"), tagTypes);
  EXPECT_EQ(partnersOf(classStereotypes, "choiceItem"), std::vector<int32_t>{stereotype});
}

TEST_F(ClassTaggedValues, TheTagsAreGatheredInTracedSteps) {
  stereotypeWithTags(classStereotypes, "S", {"A"});
  // This local hides the fixture's node() for the rest of the test.
  const int32_t node = nodeDefinitionOf("Class", "S");
  // The first procedure works from the compartment it is handed, but the one called after it reads
  // the active element's name, so the definition has to be active by then.
  makeActive(node);
  writeTags(compartmentOf(node, nodeDefinition.name));
  EXPECT_EQ(tracedSteps("get_tagged_values"),
            (Texts{"1 : take the compartment's element", "2 : take its element type", "3 : its kind \"NodeStereotype\"",
                   "4 : the tags of the stereotype in its base's stereotype compartment type",
                   "7 : write the tags into its \"Tags\""}));
  procedure<std::string (*)(T7_Var_2, std::string)>("get_tagged_form_compartType_values")(
      cursorOn("CompartType", classStereotypes), "$");
  EXPECT_EQ(tracedSteps("get_tagged_form_compartType_values"),
            (Texts{"1 : start with no tags", "2 : read the active element's stereotype name",
                   "5 : the tags of each stereotype \"S\"", "6 : return the tags"}));
  const int32_t compartment = compartmentDefinitionOf("Class", "Attributes", "Key");
  // The next procedure has no parameters and takes the active element, so the compartment
  // definition must replace the node definition first. No stereotype "Key" exists here; only the
  // trace is checked, not the returned text.
  makeActive(compartment);
  procedure<std::string (*)()>("get_compart_stereotype_compartType")();
  EXPECT_EQ(tracedSteps("get_compart_stereotype_compartType"),
            (Texts{"1 : start with no tags", "2 : take the active element",
                   "3 : read its base element type and gather the tags of the base's stereotypes"}));
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
