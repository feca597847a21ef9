// Choice items chosen by value, notations read back, stereotype rows, tagged values, and the
// dialog side that a changed value reaches.
#include "support/call_log.h"
#include "support/compartment_tool.h"

using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Calls = std::vector<std::string>;
using main_testing::Ids;

// Stereotype offers "actor" (tagging Weight and Colour) and "plain"; Tags holds the tagged values.
class ChoiceItems : public main_testing::CompartmentToolTest {
 protected:
  // Only Tags has a compose procedure and a separator, as it is the one that holds
  // sub-compartments. Flag starts without a property row, so that a test can add rows in an order
  // of its own.
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    return {{"", "Stereotype", {}},
            {"", "Tags", {{"procCompose", "default_compose"}, {"concatStyle", ";"}}},
            {"", "Flag", {}}};
  }

  void SetUp() override {
    CompartmentToolTest::SetUp();
    addPropertyRow(type("Stereotype"), "StereotypeRow");
    addPropertyRow(type("Tags"), "TagRow");
    actor = addChoiceItem(type("Stereotype"), "actor", "<<actor>>");
    // Same value and notation as actor, but only actor gets tag types below. This lets the tests
    // tell which of two equal items was taken.
    twin = addChoiceItem(type("Stereotype"), "actor", "<<actor>>");
    addChoiceItem(type("Stereotype"), "plain");
    // The tag types are linked in this order, and the tagged values are expected in the same
    // order. Each starts as its id followed by "=1", such as "Weight=1", and its creation hook is
    // recorded.
    for (const char* id : {"Weight", "Colour"}) {
      const int32_t tagType = createObject("CompartType");
      setAttr(tagType, "id", id);
      setAttr(tagType, "startValue", std::string(id) + "=1");
      setAttr(tagType, "procCreateCompartmentDomain", "record_hook");
      setAttr(tagType, "procCompose", "default_compose");
      link("ChoiceItem", "tag", actor, tagType);
      tagTypes.push_back(tagType);
    }
    box = newBox();
    stereotype = createCompartment(box, type("Stereotype"));
    tags = createCompartment(box, type("Tags"));
  }

  bool isKind(const char* procedure, int32_t compartment) {
    // The parameter hides the member function of the same name, so this-> is needed to reach it.
    return this->procedure<bool (*)(T7_Var_2)>(procedure)(cursorOn("Compartment", compartment));
  }

  int32_t actor = 0;
  int32_t twin = 0;
  Ids tagTypes;
  int32_t box = 0;
  int32_t stereotype = 0;
  int32_t tags = 0;
};

TEST_F(ChoiceItems, TheFirstMatchingItemIsSelectedAndItsNotationReadBack) {
  // Two items have this value, and the link must go to the one added first. The input shows the
  // item's notation, and reading that back through the choice item gives "actor" again.
  setValue(stereotype, "actor");
  EXPECT_EQ(main_test_kit::partnersOf(stereotype, "selectedItem"), Ids{actor});
  EXPECT_EQ(inputOf(stereotype), "<<actor>>");
  EXPECT_EQ(procedure<std::string (*)(T7_Var_2)>("get_value_thru_choiceItem_notation")(
                cursorOn("Compartment", stereotype)),
            "actor");
  // A value without an item must also remove the earlier selection, or the compartment would keep
  // a stereotype it no longer names. With no notation to apply, the input is the value itself.
  setValue(stereotype, "nobody");
  EXPECT_TRUE(main_test_kit::partnersOf(stereotype, "selectedItem").empty());
  EXPECT_EQ(inputOf(stereotype), "nobody");
}

TEST_F(ChoiceItems, OnlyTheFirstPropertyRowDecidesTheKind) {
  EXPECT_TRUE(isKind("is_stereotype_compartment", stereotype));
  EXPECT_FALSE(isKind("is_tagged_values_compartment", stereotype));
  EXPECT_TRUE(isKind("is_tagged_values_compartment", tags));
  addPropertyRow(type("Flag"), "InputFieldRow");
  // The StereotypeRow comes second, behind an InputFieldRow, so it does not count. Adding the two
  // in the opposite order would make Flag a stereotype compartment.
  addPropertyRow(type("Flag"), "StereotypeRow");
  EXPECT_FALSE(isKind("is_stereotype_compartment", createCompartment(box, type("Flag"))));
}

TEST_F(ChoiceItems, AStereotypeBringsItsTaggedValuesAndTakesThemAway) {
  procedure<void (*)(T7_Var_2, T7_Var_2)>("add_tagged_values")(cursorOn("Compartment", tags),
                                                               cursorOn("ChoiceItem", actor));
  const Ids values = subsOf(tags);
  // An assertion and not an expectation, since the lines below index both values.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(valueOf(values[0]), "Weight=1");
  // The hook ran once for each tagged value, in the order of the tag types.
  EXPECT_EQ(recordedCalls(), (Calls{called("record_hook", values[0]), called("record_hook", values[1])}));
  procedure<void (*)(T7_Var_2)>("delete_tagged_values")(cursorOn("Compartment", tags));
  EXPECT_TRUE(subsOf(tags).empty());
  // Deleting the tagged values also empties the value of the compartment that held them.
  EXPECT_EQ(valueOf(tags), "");
  // The twin has the same name but no tag types, so nothing is added: the item itself decides, not
  // its value.
  procedure<void (*)(T7_Var_2, T7_Var_2)>("add_tagged_values")(cursorOn("Compartment", tags),
                                                               cursorOn("ChoiceItem", twin));
  EXPECT_TRUE(subsOf(tags).empty()) << "a stereotype without tags";
}

TEST_F(ChoiceItems, TheBoundDialogControlShowsTheValue) {
  const int32_t line = createObject("D#TextLine");
  const int32_t lines = createObject("D#MultiLineTextBox");
  // The stereotype is bound to a single line, while the enabled state belongs to the text box
  // around it. That is why the test reads the text from one object and the state from the other.
  link("D#MultiLineTextBox", "textLine", lines, line);
  link("D#TextLine", "compartment", line, stereotype);
  const int32_t check = createObject("D#CheckBox");
  link("D#Component", "compartment", check, tags);
  const int32_t label = createObject("D#Label");
  const int32_t flag = createCompartment(box, type("Flag"));
  link("D#Component", "compartment", label, flag);
  setValue(stereotype, "plain");
  // A check box takes its state from the value, so "1" gives "true" in its checked attribute.
  setValue(tags, "1");
  setValue(flag, "shown");
  EXPECT_EQ(attrOf(line, "text"), "plain");
  EXPECT_EQ(attrOf(lines, "enabled"), "true");
  EXPECT_EQ(attrOf(check, "checked"), "true");
  EXPECT_EQ(attrOf(label, "caption"), "shown");
  EXPECT_EQ(attrOf(label, "enabled"), "") << "a label's state is not touched";
}

TEST_F(ChoiceItems, CloneAndTypeLookupServeTheReordering) {
  const int32_t flag = createCompartment(box, type("Flag"));
  const auto byType = procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("get_compartment_by_type");
  // Looked up before the clone is made, because cloning takes the compartments away from the box.
  EXPECT_EQ(byType(cursorOn("Node", box), cursorOn("CompartType", type("Flag"))).getCurrentObjID(), flag);
  // The compartments themselves move to the new Node, with the same ids and in the same order. The
  // box is left without any, so the same lookup on it then gives null.
  const T7_Var_2 clone = procedure<T7_Var_2 (*)(T7_Var_2)>("relink_to_clone")(cursorOn("Node", box));
  EXPECT_EQ(main_test_kit::classNameOf(clone.getCurrentObjID()), "Node");
  EXPECT_EQ(rootsOf(clone.getCurrentObjID()), (Ids{stereotype, tags, flag}));
  EXPECT_TRUE(rootsOf(box).empty());
  EXPECT_TRUE(byType(cursorOn("Node", box), cursorOn("CompartType", type("Flag"))).isNull());
}

}  // namespace
