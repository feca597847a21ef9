// Styles that a selected choice item gives and takes back, stereotype pictures, and the
// blocking of dependent compartments.
#include <algorithm>

#include "main_test_kit/chain_inspector.h"
#include "support/call_log.h"
#include "support/compartment_tool.h"

using head::testing::clearRecordedCalls;
using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Calls = std::vector<std::string>;
using main_testing::Attributes;
using main_testing::Ids;

// Kind offers the item "special", which gives the box a node style and Label and Note their
// special styles; Label holds Piece, which offers "special" too.
class ChoiceItemStyles : public main_testing::CompartmentToolTest {
 protected:
  // Piece is missing here because it lies under Label; SetUp adds it once the roots exist.
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    return {{"", "Kind", {}}, {"", "Label", {}}, {"", "Note", {}}};
  }

  // Types, styles and items come first and the box last, because creating a compartment also
  // creates its sub-compartments: label gets its Piece only if that type is already there, and the
  // tests read it as subsOf(label)[0].
  void SetUp() override {
    CompartmentToolTest::SetUp();
    piece = addSubType(type("Label"), "Piece");
    defaultElemStyle = createObject("NodeStyle");
    link("ElemType", "elemStyle", boxType, defaultElemStyle);
    specialElemStyle = createObject("NodeStyle");
    for (const char* id : {"Label", "Note"}) {
      defaultStyles[id] = addStyle(type(id), std::string(id) + "Default");
      specialStyles[id] = createObject("CompartStyle");
      // This link ties the special style to one compartment type, so that a selected item's styles
      // can be matched to the roots they are meant for.
      link("CompartStyle", "compartType", specialStyles[id], type(id));
    }
    // Both items carry the same three styles, so the tests differ only in where the item is
    // selected. items[0] belongs to Kind and items[1] to Piece. Label's style is linked before
    // Note's, which makes it the item's first compartment style; the picture test depends on that.
    for (int32_t owner : {type("Kind"), piece}) {
      const int32_t item = addChoiceItem(owner, "special");
      link("ChoiceItem", "elemStyleByChoiceItem", item, specialElemStyle);
      link("ChoiceItem", "compartStyleByChoiceItem", item, specialStyles["Label"]);
      link("ChoiceItem", "compartStyleByChoiceItem", item, specialStyles["Note"]);
      items.push_back(item);
    }
    box = newBox();
    // The box's default style is applied explicitly, so that the tests start from a known element
    // style and can see it come back.
    procedure<void (*)(T7_Var_2)>("apply_default_elemStyle")(cursorOn("Element", box));
    kind = createCompartment(box, type("Kind"));
    label = createCompartment(box, type("Label"));
    note = createCompartment(box, type("Note"));
  }

  // Gives 0 when the compartment has no style, which the tests use as the expected value after a
  // removal.
  int32_t styleOf(int32_t compartment) const { return partnerOf(compartment, "compartStyle"); }

  int32_t piece = 0;
  int32_t defaultElemStyle = 0;
  int32_t specialElemStyle = 0;
  // Both maps are keyed by type id and hold just "Label" and "Note"; operator[] with another key
  // would add a 0 entry instead of failing.
  std::map<std::string, int32_t> defaultStyles;
  std::map<std::string, int32_t> specialStyles;
  Ids items;
  int32_t box = 0;
  int32_t kind = 0;
  int32_t label = 0;
  int32_t note = 0;
};

TEST_F(ChoiceItemStyles, AnItemSelectedInARootRestylesTheMatchingRoots) {
  ASSERT_EQ(partnerOf(box, "elemStyle"), defaultElemStyle);
  // The value equals the item's, which selects the item; "plain" further down matches no item and
  // so deselects it.
  setValue(kind, "special");
  EXPECT_EQ(partnerOf(kind, "selectedItem"), items[0]);
  EXPECT_EQ(partnerOf(box, "elemStyle"), specialElemStyle);
  EXPECT_EQ(styleOf(label), specialStyles["Label"]);
  EXPECT_EQ(styleOf(note), specialStyles["Note"]);
  EXPECT_EQ(styleOf(subsOf(label)[0]), 0) << "sub-compartments never take an item's style";
  setValue(kind, "plain");
  EXPECT_EQ(partnerOf(kind, "selectedItem"), 0);
  EXPECT_EQ(partnerOf(box, "elemStyle"), defaultElemStyle) << "reset on deselection";
  EXPECT_EQ(styleOf(label), defaultStyles["Label"]);
  EXPECT_EQ(styleOf(note), defaultStyles["Note"]);
}

// Piece's item links the special style of Note too, yet note keeps its default: only the root that
// holds the selecting sub-compartment is restyled, together with the element.
TEST_F(ChoiceItemStyles, AnItemSelectedInASubcompartmentRestylesOnlyItsRoot) {
  setValue(subsOf(label)[0], "special");
  EXPECT_EQ(styleOf(label), specialStyles["Label"]);
  EXPECT_EQ(styleOf(note), defaultStyles["Note"]);
  EXPECT_EQ(partnerOf(box, "elemStyle"), specialElemStyle);
}

TEST_F(ChoiceItemStyles, AStereotypePictureHidesTheText) {
  addPropertyRow(type("Kind"), "StereotypeRow");
  // With a start value and a composing procedure, a new Kind compartment already holds "special"
  // when it is created, so its item's styles count from the beginning. The picture must therefore
  // be set before createCompartment.
  setAttr(type("Kind"), "startValue", "special");
  setAttr(type("Kind"), "procCompose", "default_compose");
  setAttr(specialElemStyle, "picture", "actor.bmp");
  const int32_t stereotype = createCompartment(newBox(), type("Kind"));
  EXPECT_EQ(valueOf(stereotype), "special");
  EXPECT_EQ(inputOf(stereotype), "") << "the picture takes the text's place";
  // Clearing the element style's picture leaves the compartment style as the only possible reason
  // for the empty input expected at the end.
  setAttr(specialElemStyle, "picture", "");
  const int32_t shown = createCompartment(newBox(), type("Kind"));
  EXPECT_EQ(inputOf(shown), "special");
  setAttr(specialStyles["Label"], "picture", "label.bmp");
  // The picture was set after shown had been created, so the update is asked for directly instead
  // of through a value change.
  procedure<void (*)(T7_Var_2, bool)>("update_styles_from_compartment")(cursorOn("Compartment", shown), false);
  EXPECT_EQ(inputOf(shown), "") << "the item's first compartment style has a picture";
}

TEST_F(ChoiceItemStyles, StylesAreLinksThatCanBeRemoved) {
  // The same procedure serves elements and compartments; the class given to the cursor says which
  // kind of object it stands on.
  procedure<void (*)(T7_Var_2)>("remove_current_style")(cursorOn("Compartment", label));
  EXPECT_EQ(styleOf(label), 0);
  EXPECT_EQ(partnerOf(box, "elemStyle"), defaultElemStyle) << "the element's style stays";
  procedure<void (*)(T7_Var_2)>("remove_current_style")(cursorOn("Element", box));
  EXPECT_EQ(partnerOf(box, "elemStyle"), 0);
  // Object id 0 makes a null cursor, here in the place of the style.
  procedure<void (*)(T7_Var_2, T7_Var_2)>("apply_compartStyle")(cursorOn("Compartment", note),
                                                                 cursorOn("CompartStyle", 0));
  EXPECT_EQ(styleOf(note), 0) << "a null style removes the present one";
}

// A style applied to a definition compartment reaches each of its occurrences; a style applied
// to one occurrence changes that one alone.
TEST_F(ChoiceItemStyles, ADefinitionsStyleReachesItsOccurrencesAndAnOccurrenceChangesAlone) {
  const auto apply = [this](int32_t compartment, int32_t style) {
    procedure<void (*)(T7_Var_2, T7_Var_2)>("apply_compartStyle")(cursorOn("Compartment", compartment),
                                                                   cursorOn("CompartStyle", style));
  };
  const Ids occurrences = {createCompartment(newBox(), type("Label")), createCompartment(newBox(), type("Label"))};
  // The link runs from the definition, label, to compartments in two other boxes. The last
  // expectations show that a style set on one occurrence goes neither back to the definition nor
  // across to the other occurrence.
  for (const int32_t occurrence : occurrences) link("Compartment", "occurrence", label, occurrence);
  apply(label, specialStyles["Label"]);
  EXPECT_EQ(styleOf(label), specialStyles["Label"]);
  for (const int32_t occurrence : occurrences) EXPECT_EQ(styleOf(occurrence), specialStyles["Label"]);
  apply(occurrences[0], defaultStyles["Label"]);
  EXPECT_EQ(styleOf(occurrences[0]), defaultStyles["Label"]);
  EXPECT_EQ(styleOf(occurrences[1]), specialStyles["Label"]);
  EXPECT_EQ(styleOf(label), specialStyles["Label"]);
}

// Switch blocks Target wherever it lies in the same element: as a root and inside Holder,
// whose Target holds a nested Target.
class Blocking : public main_testing::CompartmentToolTest {
 protected:
  // Switch decides through record_bool_hook, whose recorded call the tests compare. Target has a
  // field hook of its own, so the exact call list in the first test covers the blocked
  // compartments as well.
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    return {{"", "Switch", {{"procBlockingFieldEntered", "record_bool_hook"}}},
            {"", "Target", {{"procFieldEntered", "other_hook"}}},
            {"", "Holder", {}}};
  }

  void SetUp() override {
    CompartmentToolTest::SetUp();
    link("CompartType", "blocking", type("Switch"), type("Target"));
    // The one Target type is now both a root of the box and a part of Holder. It is not a part of
    // itself, so the nested Target has to be created by hand below, while inner comes into being
    // with holder.
    link("CompartType", "subCompartType", type("Holder"), type("Target"));
    box = newBox();
    other = newBox();
    toggle = createCompartment(box, type("Switch"));
    target = createCompartment(box, type("Target"));
    holder = createCompartment(box, type("Holder"));
    inner = subsOf(holder)[0];
    nested = createCompartment(inner, type("Target"));
    foreign = createCompartment(other, type("Target"));
    // The tests compare whole lists of calls, so whatever the creations above recorded has to go
    // first.
    clearRecordedCalls();
  }

  // The order is target, inner, nested, foreign. An empty text means that isBlocked was not
  // written, "false" that a block was released; foreign has the blocked type but lies in the other
  // box, so it stays "".
  std::vector<std::string> blockedStates() const {
    std::vector<std::string> states;
    for (int32_t compartment : {target, inner, nested, foreign}) states.push_back(attrOf(compartment, "isBlocked"));
    return states;
  }

  int32_t box = 0;
  int32_t other = 0;
  int32_t toggle = 0;
  int32_t target = 0;
  int32_t holder = 0;
  int32_t inner = 0;
  int32_t nested = 0;
  int32_t foreign = 0;
};

TEST_F(Blocking, ReachesTheBlockedTypesOfTheSameElementWithTheirSubtrees) {
  setValue(toggle, "on");
  EXPECT_EQ(blockedStates(), (std::vector<std::string>{"true", "true", "true", ""}));
  EXPECT_EQ(recordedCalls(), Calls{called("record_bool_hook", toggle)}) << "blocking changes no value";
  clearRecordedCalls();
  // A repeated "on" is no change, so the deciding procedure is not called a second time.
  setValue(toggle, "on");
  EXPECT_TRUE(recordedCalls().empty()) << "an equal value does not decide again";
}

TEST_F(Blocking, AReleasingOrMissingDecisionReleases) {
  setValue(toggle, "on");
  setAttr(type("Switch"), "procBlockingFieldEntered", "release_hook");
  setValue(toggle, "off");
  EXPECT_EQ(blockedStates(), (std::vector<std::string>{"false", "false", "false", ""}));
  setAttr(type("Switch"), "procBlockingFieldEntered", "record_bool_hook");
  // The targets are blocked again before the procedure name is broken; otherwise the "false" left
  // by release_hook would pass for the effect of the missing procedure.
  setValue(toggle, "on again");
  setAttr(type("Switch"), "procBlockingFieldEntered", "no_such");
  // The answer is prepared before the value is set, because the message box appears during that
  // call.
  ui().answerMessage(platform::ButtonOk, u"Probably, Function not found \n\"T7_Func_no_such\".");
  setValue(toggle, "gone");
  EXPECT_EQ(blockedStates(), (std::vector<std::string>{"false", "false", "false", ""}));
  EXPECT_EQ(ui().messages().size(), 1u);
}

TEST_F(Blocking, WithoutADecidingProcedureNothingIsBlocked) {
  // With no procedure named, no decision is written at all: the states stay "" instead of turning
  // "false".
  setAttr(type("Switch"), "procBlockingFieldEntered", "");
  setValue(toggle, "on");
  EXPECT_EQ(blockedStates(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(Blocking, TheBoundDialogFieldFollows) {
  const int32_t field = createObject("D#InputField");
  // The field has to be bound before the first value is set, since both refreshes counted below
  // come from changes to target.
  link("D#Component", "compartment", field, target);
  setValue(toggle, "on");
  EXPECT_EQ(attrOf(field, "enabled"), "false");
  // A blocked compartment still accepts a value set by the program, and its field shows the text.
  // This is the second refresh; the first came from the blocking.
  setValue(target, "typed");
  EXPECT_EQ(attrOf(field, "text"), "typed");
  const std::vector<std::string> queued = main_test_kit::queuedCommandNames();
  EXPECT_EQ(std::count(queued.begin(), queued.end(), "D#Command Refresh"), 2) << "one refresh per change";
}

}  // namespace
