// An element's property form opened and closed by the property procedures, a compartment's form
// opened over it from a row's "<-" button, the blocking shown on the property side, and the
// sample procedures a tool can name.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/form_write_back_tool.h"

using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using main_testing::Ids;
using Texts = std::vector<std::string>;

// Runs the property procedures of a sample tool by name and checks what they leave behind: forms,
// compartments and the commands queued on the chain. A test usually fills the box with
// compartments, opens its form with openProperties, then hands a button of that form to a handler.
// Controls, rows and arrows are looked up in the made form, so opening has to come before
// controlOf and arrowOf. The handlers are also checked for deleting the D#Event they were given,
// even when they refuse to do anything.
class PropertyTests : public main_testing::FormWriteBackTest {
 protected:
  // The base fixture goes first because the types looked up here come from it. Ref gets a sub-type
  // with a row of its own and Lines a row for itself, which is what lets their arrows open a
  // second form. Name gets no row here, and ATypeWithoutRowsOpensNoForm relies on that.
  void SetUp() override {
    FormWriteBackTest::SetUp();
    const int32_t street = addSubType(type("Ref"), "Street", {{"caption", "Street"}});
    addRow(addPropertyDiagram(type("Ref")), street, "InputRow");
    addRow(addPropertyDiagram(type("Lines")), type("Lines"), "InputRow");
  }

  // The cursor takes its class from the object itself, so the procedure receives the box under its
  // real class.
  void openProperties() {
    procedure<void (*)(T7_Var_2)>("properties_test")(cursorOn(classNameOf(box), box));
  }
  // The forms in the order they were made; the chain's dialog commands and their receivers.
  static Ids forms() { return objectsOf("D#Form"); }
  // Keeps only D#Command entries, in chain order, and writes each as its info and the class of its
  // first receiver, for example "ShowModal D#Form". A command without receiver reads "none" in
  // second place, so it shows up in a comparison instead of ending the test.
  static Texts dialogCommands() {
    Texts commands;
    for (const auto& command : main_test_kit::queuedCommands()) {
      if (command.className != "D#Command") continue;
      const Ids receiver = partnersOf(command.id, "receiver");
      commands.push_back(command.info + " " + (receiver.empty() ? "none" : classNameOf(receiver.front())));
    }
    return commands;
  }
  // The at(0) throws when the form has no default button, so a badly made form fails the test here
  // and not later inside the handler.
  int32_t closeButtonOf(int32_t form) const { return partnersOf(form, "defaultButton").at(0); }
  // Looks exactly two levels below the row of the type: the row's components, then theirs. The
  // first D#Button found is the arrow. The result is 0 when the row has none, while a type that
  // has no entry in propertyRows throws.
  int32_t arrowOf(const std::string& typeId) const {
    for (int32_t component : componentsOf(rowOf(propertyRows.at(typeId)))) {
      for (int32_t inner : componentsOf(component)) {
        if (classNameOf(inner) == "D#Button") return inner;
      }
    }
    return 0;
  }
  // A line of the shown box at the caret.
  int32_t currentLine(const std::string& text) {
    // The line is linked twice, as one of the box's lines and as its current one, because the
    // arrow handler works on the current line. It is marked inserted and has no compartment yet,
    // unlike the lines the form makes from existing compartments.
    const int32_t line = createObject("D#TextLine");
    link("D#MultiLineTextBox", "textLine", controlOf("Lines"), line);
    link("D#MultiLineTextBox", "current", controlOf("Lines"), line);
    setAttr(line, "text", text);
    setAttr(line, "inserted", "true");
    return line;
  }
  // Looks at the root compartments of the box only, so a sub-compartment such as Street is never
  // found. The order is that of rootsOf, which lets a test compare the whole list and notice a
  // duplicate.
  Ids compartmentsOfType(const std::string& typeId) const {
    Ids found;
    for (int32_t root : rootsOf(box)) {
      if (partnerOf(root, "compartType") == type(typeId)) found.push_back(root);
    }
    return found;
  }
};

TEST_F(PropertyTests, TheElementsFormOpensFilledAndCloseRunsTheTypesProcedure) {
  setAttr(boxType, "procElementEntered", "record_hook");
  compartment(box, "Name", "Order");
  openProperties();
  ASSERT_EQ(forms().size(), 1u);
  const int32_t form = forms().front();
  EXPECT_EQ(partnersOf(form, "presentationElement"), Ids{box});
  EXPECT_EQ(attrOf(controlOf("Name"), "text"), "Order");
  // Delete is queued behind ShowModal at opening, so the form's removal is already on the chain
  // before any button is pressed.
  EXPECT_EQ(dialogCommands(), (Texts{"ShowModal D#Form", "Delete D#Form"}));
  // Drops whatever was recorded during opening, so that the one call expected below can only come
  // from the Close button.
  head::testing::clearRecordedCalls();
  // An object of class Event, not D#Event. It shows that the handler's clean-up does not reach
  // beyond its own event.
  const int32_t waiting = createObject("Event");
  handle("ok_properties_test", closeButtonOf(form));
  EXPECT_EQ(recordedCalls(), Texts{called("record_hook", box)});
  EXPECT_EQ(dialogCommands().back(), "Close D#Form");
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ObjectExists(waiting)) << "only the handled event goes";
}

TEST_F(PropertyTests, CloseOfAFormWithoutElementQueuesNothing) {
  // Made from the type alone, so no presentationElement is linked to the form. All four handlers
  // are run against this one form, and the command count must stay at its first value after each
  // of them.
  const int32_t form = generate(boxType);
  const size_t before = dialogCommands().size();
  for (const char* handler : {"ok_properties_test", "cancel_properties_test", "ok_subproperties_test",
                              "cancel_subproperties_test"}) {
    handle(handler, closeButtonOf(form));
    EXPECT_EQ(dialogCommands().size(), before) << handler;
    EXPECT_EQ(objectCount("D#Event"), 0) << handler;
  }
}

TEST_F(PropertyTests, AnUnknownProcedureIsReportedAndTheFormCloses) {
  setAttr(boxType, "procElementEntered", "no_such_procedure");
  openProperties();
  // The answer has to be in place before the handler runs, since the message appears during the
  // call. The text holds the looked-up name, which is the attribute's value behind the prefix
  // T7_Func_.
  ui().answerMessage(platform::ButtonOk, u"T7_Func_no_such_procedure");
  handle("ok_properties_test", closeButtonOf(forms().front()));
  ASSERT_FALSE(boxTexts().empty());
  EXPECT_EQ(dialogCommands().back(), "Close D#Form");
  EXPECT_EQ(objectCount("D#Event"), 0);
}

TEST_F(PropertyTests, AnEmptyProcedureOnlyCloses) {
  openProperties();
  head::testing::clearRecordedCalls();
  handle("ok_properties_test", closeButtonOf(forms().front()));
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_TRUE(boxTexts().empty());
  EXPECT_EQ(dialogCommands().back(), "Close D#Form");
}

TEST_F(PropertyTests, TheArrowOfAFieldOpensItsCompartmentsFormOverTheFirst) {
  // Street hangs below Ref and not below the box, so its field can appear only in the second form,
  // which is Ref's.
  const int32_t ref = compartment(box, "Ref", "Customer");
  const int32_t street = compartment(ref, "Street", "Main Street");
  openProperties();
  handle("show_subproperties", arrowOf("Ref"));
  ASSERT_EQ(forms().size(), 2u);
  const int32_t subForm = forms().back();
  EXPECT_EQ(attrOf(subForm, "caption"), "Ref Properties");
  EXPECT_EQ(partnersOf(subForm, "presentationElement"), Ids{ref});
  const Ids fields = partnersOf(street, "component");
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(attrOf(fields[0], "text"), "Main Street");
  // The second pair is added behind the first and no Close stands between them: the first form
  // stays open under the new one.
  EXPECT_EQ(dialogCommands(), (Texts{"ShowModal D#Form", "Delete D#Form", "ShowModal D#Form", "Delete D#Form"}));
  EXPECT_EQ(objectCount("D#Event"), 0);

  // With this procedure set, Close on the element's own form would record a call, as the first
  // test shows. An empty record below therefore means that the sub-form's handler does not run it,
  // not that there was nothing to run.
  setAttr(boxType, "procElementEntered", "record_hook");
  head::testing::clearRecordedCalls();
  handle("ok_subproperties_test", closeButtonOf(subForm));
  EXPECT_TRUE(recordedCalls().empty()) << "a compartment's Close runs nothing";
  EXPECT_EQ(dialogCommands().back(), "Close D#Form");
}

TEST_F(PropertyTests, TheArrowOfALineWithACompartmentOpensItsForm) {
  const int32_t lines = compartment(box, "Lines", "one");
  openProperties();
  // This line was made by the form from the compartment and is already linked to it. Only the
  // caret is missing, so just the current link is added.
  const int32_t line = partnersOf(lines, "textLine").at(0);
  link("D#MultiLineTextBox", "current", controlOf("Lines"), line);
  handle("show_subproperties", arrowOf("Lines"));
  EXPECT_EQ(compartmentsOfType("Lines"), Ids{lines});
  ASSERT_EQ(forms().size(), 2u);
  EXPECT_EQ(partnersOf(forms().back(), "presentationElement"), Ids{lines});
}

TEST_F(PropertyTests, TheArrowOfANewLineMakesItsCompartment) {
  // Title is made before the Lines compartment exists. The new compartment must nevertheless end
  // up in front of it, which a plain append would not give.
  const int32_t title = compartment(box, "Title", "after the lines");
  openProperties();
  const int32_t line = currentLine("typed");
  handle("show_subproperties", arrowOf("Lines"));
  const Ids made = compartmentsOfType("Lines");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(valueOf(made[0]), "typed");
  EXPECT_EQ(partnersOf(line, "compartment"), made);
  EXPECT_EQ(attrOf(line, "edited"), "true");
  EXPECT_EQ(rootsOf(box), (Ids{made[0], title})) << "reordered by type";
  ASSERT_EQ(forms().size(), 2u);
  EXPECT_EQ(partnersOf(forms().back(), "presentationElement"), made);

  // A later write-back of the box makes no second compartment for the line.
  leave(controlOf("Lines"));
  // Leaving the box writes its lines back. The link from the line to its compartment and the
  // unchanged list show that the line is recognised as already stored.
  EXPECT_EQ(compartmentsOfType("Lines"), made);
}

TEST_F(PropertyTests, AnArrowThatFindsNoCompartmentOpensNothing) {
  // The box has neither a Ref compartment nor a current line, so each arrow lacks the thing it
  // would open. The events are still deleted.
  openProperties();
  const size_t before = dialogCommands().size();
  handle("show_subproperties", arrowOf("Ref"));
  handle("show_subproperties", arrowOf("Lines"));
  EXPECT_EQ(dialogCommands().size(), before);
  EXPECT_EQ(forms().size(), 1u);
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(compartmentsOfType("Lines").empty());
}

TEST_F(PropertyTests, AnOwnerlessLineOpensNothing) {
  openProperties();
  const int32_t ownerless = createObject("D#MultiLineTextBox");
  const int32_t line = createObject("D#TextLine");
  link("D#MultiLineTextBox", "textLine", ownerless, line);
  link("D#MultiLineTextBox", "current", ownerless, line);
  // The new text box goes into the same row as the real one, which is then deleted. The arrow
  // therefore finds a box with a current line but nothing that tells whose compartments the lines
  // are.
  link("D#Container", "component", rowOf(propertyRows["Lines"]), ownerless);
  const int32_t lineBox = controlOf("Lines");
  DeleteObjectHard(lineBox);
  const size_t before = dialogCommands().size();
  handle("show_subproperties", arrowOf("Lines"));
  EXPECT_EQ(dialogCommands().size(), before);
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(partnersOf(line, "compartment").empty());
}

TEST_F(PropertyTests, ATypeWithoutRowsOpensNoForm) {
  const int32_t name = compartment(box, "Name", "Order");
  const auto opened = procedure<bool (*)(T7_Var_2)>("has_not_empty_property_diagram");
  EXPECT_FALSE(opened(cursorOn("Compartment", name)));
  // The line's compartment is still made.
  openProperties();
  // Deleted only after the box's own form is open, so that form is not affected. The arrow then
  // makes the compartment for the line first and finds no rows to show, which leaves one
  // compartment and still one form.
  for (int32_t propertyDiagram : partnersOf(type("Lines"), "propertyDiagram")) DeleteObjectHard(propertyDiagram);
  currentLine("kept");
  handle("show_subproperties", arrowOf("Lines"));
  ASSERT_EQ(compartmentsOfType("Lines").size(), 1u);
  EXPECT_EQ(forms().size(), 1u);
}

TEST_F(PropertyTests, EditableStatusChangesOnlyWhatDiffers) {
  const auto setEditable = procedure<void (*)(T7_Var_2, bool, bool)>("set_editable_status");
  filledForm();
  const int32_t field = controlOf("Name");
  struct Step {
    bool enabled;
    bool refresh;
    const char* shown;
    size_t refreshes;
  };
  // The field starts as "true". Step one asks for the same value, so nothing is queued although
  // refresh is set. Step two changes the value without refresh: shown "false", 0 commands. Step
  // three changes it back with refresh: 1 command.
  const Step steps[] = {{true, true, "true", 0}, {false, false, "false", 0}, {true, true, "true", 1}};
  setAttr(field, "enabled", "true");
  size_t refreshes = dialogCommands().size();
  for (const Step& step : steps) {
    setEditable(cursorOn("D#InputField", field), step.enabled, step.refresh);
    EXPECT_EQ(attrOf(field, "enabled"), step.shown);
    EXPECT_EQ(dialogCommands().size() - refreshes, step.refreshes);
    // Taken anew after every step, so each expected number counts that step's commands alone.
    refreshes = dialogCommands().size();
  }
}

TEST_F(PropertyTests, BlockingReachesEveryShownControlBelowTheElement) {
  const int32_t name = compartment(box, "Name", "");
  const int32_t ref = compartment(box, "Ref", "");
  const int32_t street = compartment(ref, "Street", "");
  const int32_t lines = compartment(box, "Lines", "one");
  openProperties();
  handle("show_subproperties", arrowOf("Ref"));
  const int32_t streetField = partnersOf(street, "component").at(0);
  // Ref itself is left unblocked between its blocked neighbours and its blocked child. Its field
  // must stay enabled, which shows that the walk goes through an unblocked compartment and does
  // not hand a child's status up.
  for (int32_t blocked : {name, street, lines}) setAttr(blocked, "isBlocked", "true");
  const size_t before = main_test_kit::queuedCommands().size();
  procedure<void (*)(T7_Var_2, bool)>("set_blocking_status_on_property_side")(cursorOn(classNameOf(box), box), true);
  EXPECT_EQ(attrOf(controlOf("Name"), "enabled"), "false");
  EXPECT_EQ(attrOf(controlOf("Ref"), "enabled"), "true");
  EXPECT_EQ(attrOf(streetField, "enabled"), "false") << "a sub-compartment, in the form over the first";
  EXPECT_EQ(attrOf(controlOf("Lines"), "enabled"), "false") << "through the line";
  Ids refreshed;
  const std::vector<main_test_kit::QueuedCommand> commands = main_test_kit::queuedCommands();
  // Takes every command queued since the call, of whatever class, and at(0) throws for one without
  // receiver. Ref's field is missing from the expected list because it did not change.
  for (size_t i = before; i < commands.size(); ++i) refreshed.push_back(partnersOf(commands[i].id, "receiver").at(0));
  EXPECT_EQ(refreshed, (Ids{controlOf("Name"), streetField, controlOf("Lines")})) << "depth first";
}

TEST_F(PropertyTests, CloneAndTypeLookupAtTheirEdges) {
  const auto byType = procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("get_compartment_by_type");
  const auto clone = procedure<T7_Var_2 (*)(T7_Var_2)>("relink_to_clone");
  const int32_t empty = newBox();
  // No compartment of the type gives a null cursor. Further down, two compartments of the same
  // type give the first one made.
  EXPECT_TRUE(byType(cursorOn("Node", empty), cursorOn("CompartType", type("Name"))).isNull());
  const int32_t made = clone(cursorOn("Node", empty)).getCurrentObjID();
  EXPECT_NE(made, empty);
  EXPECT_EQ(classNameOf(made), "Node");
  EXPECT_TRUE(rootsOf(made).empty());
  EXPECT_EQ(partnersOf(empty, "elemType"), Ids{boxType}) << "the instance is unchanged";
  const int32_t first = compartment(box, "Lines", "one");
  compartment(box, "Lines", "two");
  EXPECT_EQ(byType(cursorOn("Node", box), cursorOn("CompartType", type("Lines"))).getCurrentObjID(), first);
  // Both procedures must leave no recorded call and, as checked at the end, no message.
  for (const char* hook : {"forced_values", "field_entered"}) {
    head::testing::clearRecordedCalls();
    procedure<void (*)(T7_Var_2)>(hook)(cursorOn("Compartment", first));
    EXPECT_TRUE(recordedCalls().empty()) << hook;
  }
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PropertyTests, TheSampleProcedures) {
  const auto valid = procedure<std::string (*)(T7_Var_2)>("test_valid");
  const auto block = procedure<bool (*)(T7_Var_2)>("test_block");
  const int32_t shown = compartment(box, "Name", "");
  // The comparison is exact: "ok" alone gives an empty message, while "OK" is refused with the
  // input quoted back, and so is an empty input.
  const std::pair<const char*, const char*> checks[] = {{"ok", ""}, {"OK", "veertiiba \"OK\""}, {"", "veertiiba \"\""}};
  for (const auto& [input, message] : checks) {
    setAttr(shown, "input", input);
    EXPECT_EQ(valid(cursorOn("Compartment", shown)), message) << input;
  }
  // Only the exact text "false" blocks. "False", "0" and an empty input all give false.
  for (const char* input : {"false", "False", "0", ""}) {
    setAttr(shown, "input", input);
    EXPECT_EQ(block(cursorOn("Compartment", shown)), std::string(input) == "false") << input;
  }
  ui().answerMessage(platform::ButtonOk, u"call test");
  procedure<void (*)()>("test_call")();
  EXPECT_EQ(boxTexts(), Texts{"call test"});
}

}  // namespace
