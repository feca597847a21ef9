// A change to a compartment of one occurrence reaches the definition and every occurrence: the
// full compartment logic runs once, on the definition's compartment, and the occurrences get
// copies of the result, each element an OkCmd.
#include <functional>

#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/occurrence_tool.h"

using head::testing::clearRecordedCalls;
using head::testing::recordedCalls;
using main_test_kit::createObject;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Three occurrences of Order in two diagrams, each with one repeated Attr.
class DefinitionCompartments : public main_testing::OccurrenceToolTest {
 public:
  // What the user does to the i-th occurrence.
  void typeNoteOf(size_t i, const std::string& value) { typeInto(compartmentOf(occurrences[i], "Note"), value); }
  void addAttrTo(size_t i) { createCompartment(occurrences[i], "Attr"); }
  void deleteAttrOf(size_t i) { deleteCompartment(attrOf(occurrences[i])); }

 protected:
  void SetUp() override {
    OccurrenceToolTest::SetUp();
    occurrences = {drawNamed("Order", diagram), drawNamed("Order", second), drawNamed("Order", diagram)};
    definition = definitionOf(occurrences.front());
    typeInto(createCompartment(occurrences[1], "Attr"), "id:Integer");
    walkChain();
    clearRecordedCalls();
  }

  int32_t attrOf(int32_t element) const { return compartmentOf(element, "Attr"); }

  // Each occurrence holds what the definition holds.
  void expectInStep(const std::string& row) const {
    for (int32_t occurrence : occurrences) EXPECT_EQ(sharedOf(occurrence), sharedOf(definition)) << row;
  }

  Ids okCmdElements() const {
    Ids elements;
    for (const auto& command : queuedCommands()) {
      if (command.className == "OkCmd") elements.push_back(command.elements.front());
    }
    return elements;
  }

  Ids occurrences;
  int32_t definition = 0;
};

struct Change {
  const char* name;
  std::function<void(DefinitionCompartments&)> act;
  Texts definitionHolds;
  // The hook that runs, once, with the definition's compartment of the type; none when empty.
  const char* hook;
  const char* hookedType;
};

class OneOccurrenceChanged : public DefinitionCompartments, public ::testing::WithParamInterface<Change> {};

TEST_P(OneOccurrenceChanged, ReachesTheDefinitionAndEveryOccurrence) {
  const Change& change = GetParam();
  const int32_t hooked = *change.hookedType == '\0' ? 0 : compartmentOf(definition, change.hookedType);
  change.act(*this);
  EXPECT_EQ(sharedOf(definition), change.definitionHolds);
  expectInStep(change.name);
  if (*change.hook != '\0') {
    EXPECT_EQ(recordedCalls(), std::vector<std::string>{called(change.hook, hooked)});
  }
  EXPECT_EQ(okCmdElements(), occurrences);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OneOccurrenceChanged,
    ::testing::Values(
        Change{"value",
               [](DefinitionCompartments& t) { t.typeNoteOf(2, "typed"); },
               {"Name=Order", "Note=typed", "Tags=", "Attr=id:Integer"}, "third_hook", "Note"},
        Change{"create", [](DefinitionCompartments& t) { t.addAttrTo(0); },
               {"Name=Order", "Note=", "Tags=", "Attr=id:Integer", "Attr="}, "", ""},
        Change{"delete", [](DefinitionCompartments& t) { t.deleteAttrOf(2); },
               {"Name=Order", "Note=", "Tags="}, "other_hook", "Attr"}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(DefinitionCompartments, ACreatedCompartmentIsMadeOnceInTheDefinition) {
  const int32_t created = createCompartment(occurrences[0], "Attr");
  const Ids definitionAttrs = partnersOf(definition, "compartment");
  const int32_t made = definitionAttrs.back();
  EXPECT_EQ(recordedCalls(), std::vector<std::string>{called("record_hook", made)});
  EXPECT_EQ(definitionOf(created), made);
  EXPECT_EQ(partnersOf(made, "occurrence").size(), occurrences.size());
  EXPECT_EQ(partnersOf(occurrences[0], "compartment").back(), created);
}

TEST_F(DefinitionCompartments, ReorderingOneOccurrenceReordersAll) {
  procedure<void (*)(T7_Var_2)>("reorder_presentation_instance_children")(cursorOn("Node", occurrences[1]));
  EXPECT_EQ(compartmentsOf(definition), (Texts{"Name=Order", "Note=", "Own=", "Attr=id:Integer", "Tags="}));
  // The own compartment, linked to nothing, stays in front of the shared ones.
  for (int32_t occurrence : occurrences) {
    EXPECT_EQ(compartmentsOf(occurrence), (Texts{"Own=", "Name=Order", "Note=", "Attr=id:Integer", "Tags="}));
  }
}

TEST_F(DefinitionCompartments, ACompartmentOfItsOwnChangesNothingElsewhere) {
  typeInto(compartmentOf(occurrences[0], "Own"), "mine");
  for (int32_t other : {occurrences[1], occurrences[2], definition}) {
    EXPECT_EQ(valueOf(compartmentOf(other, "Own")), "");
  }
  EXPECT_TRUE(okCmdElements().empty());
}

// A compartment moved to the end of its element goes there in the definition and in every
// occurrence.
TEST_F(DefinitionCompartments, ReconnectingMovesTheCompartmentEverywhere) {
  procedure<void (*)(T7_Var_2)>("reconnect_compartment_to_parent")(
      cursorOn("Compartment", compartmentOf(occurrences[0], "Name")));
  for (int32_t element : {definition, occurrences[0], occurrences[1], occurrences[2]}) {
    EXPECT_EQ(compartmentsOf(element).back(), "Name=Order");
  }
}

TEST_F(DefinitionCompartments, AddingAnOccurrencesOwnCompartmentToTheDefinition) {
  const int32_t added = createObject("Compartment");
  main_test_kit::link("Compartment", "compartType", added, main_test_kit::objectsById("CompartType").at("Attr"));
  main_test_kit::setAttr(added, "value", "extra");
  main_test_kit::link("Element", "compartment", occurrences[0], added);
  const T7_Var_2 made = procedure<T7_Var_2 (*)(T7_Var_2)>("add_definition_compartment")(cursorOn("Compartment", added));
  ASSERT_FALSE(made.isNull());
  EXPECT_EQ(definitionOf(added), made.getCurrentObjID());
  EXPECT_EQ(recordedCalls(), std::vector<std::string>{called("record_hook", made.getCurrentObjID())});
  expectInStep("added");
  EXPECT_EQ(okCmdElements(), (Ids{occurrences[1], occurrences[2]}));
  EXPECT_EQ(main_test_kit::attrOf(occurrences[0], "is_update_in_progress"), "false");
}

// Compartments are paired by position: one added before the others of its occurrence goes to
// the same place in the definition and in every other occurrence.
TEST_F(DefinitionCompartments, AnAddedCompartmentTakesItsOccurrencesPositionEverywhere) {
  const int32_t added = createObject("Compartment");
  main_test_kit::link("Compartment", "compartType", added, main_test_kit::objectsById("CompartType").at("Attr"));
  main_test_kit::setAttr(added, "value", "extra");
  ASSERT_EQ(CreateLink1(main_test_kit::roleId("Element", "compartment"), occurrences[0], added, 1), 1);
  ASSERT_EQ(compartmentsOf(occurrences[0])[1], "Attr=extra");
  const T7_Var_2 made = procedure<T7_Var_2 (*)(T7_Var_2)>("add_definition_compartment")(cursorOn("Compartment", added));
  ASSERT_FALSE(made.isNull());
  for (int32_t element : {definition, occurrences[1], occurrences[2]}) {
    EXPECT_EQ(compartmentsOf(element)[1], "Attr=extra") << element;
  }
  expectInStep("added at the second place");
  typeNoteOf(2, "paired");
  expectInStep("a value changed after the insertion");
}

// An element of the type that never got a definition (saved before the type had occurrences)
// gives nothing to a definition it does not have.
TEST_F(DefinitionCompartments, AddingToAnElementWithoutDefinitionDoesNothing) {
  const int32_t undefined = nodeOf("Class");
  const int32_t added = createObject("Compartment");
  main_test_kit::link("Compartment", "compartType", added, main_test_kit::objectsById("CompartType").at("Attr"));
  main_test_kit::link("Element", "compartment", undefined, added);
  const T7_Var_2 made = procedure<T7_Var_2 (*)(T7_Var_2)>("add_definition_compartment")(cursorOn("Compartment", added));
  EXPECT_TRUE(made.isNull());
  EXPECT_EQ(definitionOf(added), 0);
  EXPECT_NE(main_test_kit::attrOf(undefined, "is_update_in_progress"), "true");
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
