// A generated form filled from an element: each compartment's text in its row's control, the
// compartment linked to it, enabled as the compartment is unblocked, text fields checked.
#include "repository/oxu_rep.h"
#include "support/property_form_tool.h"

using main_test_kit::attrOf;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using main_testing::Ids;
using Texts = std::vector<std::string>;

// Builds a property form for a box type, fills it from a box's compartments and checks what the
// controls then show. SetUp describes the rows, compartment adds the data, and filledForm
// generates the form and populates it, so the compartments must exist before that call. Links made
// by the fill tie a compartment to its control, or to a text line where the row takes repeated
// compartments. The later tests cover check procedures, missing controls, several open forms and
// the search for the nearest form. The constant is the outlineColor expected on a text field whose
// check has no complaint.
constexpr const char* kNoOutline = "536870911";

// Holds one description of the form per test: description and propertyRows describe it, while box
// is the element whose compartments fill it.
class FormFilling : public main_testing::PropertyFormToolTest {
 protected:
  // Group and Holder each get a sub-type in SetUp; they differ in that Holder has a row of its own
  // and Group has none.
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    return {{"", "Name", {{"caption", "Name"}}},   {"", "Done", {{"caption", "Done"}}},
            {"", "Kind", {{"caption", "Kind"}}},   {"", "Note", {{"caption", "Note"}}},
            {"", "Lines", {{"caption", "Lines"}}}, {"", "Title", {{"caption", "Title"}}},
            {"", "Group", {{"caption", "Group"}}}, {"", "Holder", {{"caption", "Holder"}}}};
  }
  // The base SetUp comes first because boxType and the types looked up by type() are used right
  // after it. Inner and Hidden must be added before the loop, which looks them up by their ids to
  // give them rows.
  void SetUp() override {
    PropertyFormToolTest::SetUp();
    addSubType(type("Group"), "Inner", {{"caption", "Inner"}});
    addSubType(type("Holder"), "Hidden", {{"caption", "Hidden"}});
    description = addPropertyDiagram(boxType);
    // Group is left out on purpose of this table: its sub-type Inner has a row and Group itself
    // does not, which is what ACompartmentWithoutARowShowsItsSubCompartments relies on.
    for (const auto& [typeId, rowType] :
         std::vector<std::pair<std::string, std::string>>{{"Name", "InputRow"},
                                                          {"Done", "CheckBoxRow"},
                                                          {"Kind", "ComboBoxRow"},
                                                          {"Note", "MultiLineTextBoxRow"},
                                                          {"Lines", "MultiLineTextBoxRow+Button"},
                                                          {"Title", "LabelRow"},
                                                          {"Inner", "InputRow"},
                                                          {"Holder", "InputRow"},
                                                          {"Hidden", "InputRow"}}) {
      propertyRows[typeId] = addRow(description, type(typeId), rowType);
    }
    box = newBox();
  }

  // The value is written as a plain attribute, so a test can set further attributes such as input
  // or isBlocked before it fills the form.
  int32_t compartment(int32_t parent, const std::string& typeId, const std::string& value) {
    const int32_t made = createCompartment(parent, type(typeId));
    setAttr(made, "value", value);
    return made;
  }
  int32_t filledForm() {
    const int32_t form = generate(boxType);
    populate(form, box);
    return form;
  }
  // The control of the row: its second component, or the check box inside it.
  int32_t controlOf(const std::string& typeId) const {
    // Position 0 is the label side of the row and position 1 the control side. at() throws when a
    // component is missing, so a test that deletes controls must not ask for the same one again.
    const int32_t second = componentsOf(rowOf(propertyRows.at(typeId))).at(1);
    return typeId == "Done" ? componentsOf(second).at(0) : second;
  }
  // The texts come in the order of the textLine links, which is the order the tests compare.
  static Texts linesOf(int32_t multiLineBox) {
    Texts lines;
    for (int32_t line : partnersOf(multiLineBox, "textLine")) lines.push_back(attrOf(line, "text"));
    return lines;
  }

  int32_t description = 0;
  int32_t box = 0;
  // Keyed by compartment type id. The values are the described rows, not controls; rowOf leads
  // from one to the row generated from it.
  std::map<std::string, int32_t> propertyRows;
};

TEST_F(FormFilling, EachControlShowsItsCompartment) {
  const int32_t name = compartment(box, "Name", "Order");
  const int32_t done = compartment(box, "Done", "1");
  const int32_t kind = compartment(box, "Kind", "Abstract");
  const int32_t note = compartment(box, "Note", "first\nsecond");
  const int32_t title = compartment(box, "Title", "ignored");
  // The value is "ignored" and the input "Shown Title", so the caption checked below tells which
  // of the two attributes a label row takes.
  setAttr(title, "input", "Shown Title");
  setAttr(kind, "isBlocked", "true");
  const int32_t form = filledForm();
  EXPECT_EQ(partnersOf(box, "form"), Ids{form});
  EXPECT_EQ(attrOf(controlOf("Name"), "text"), "Order");
  EXPECT_EQ(attrOf(controlOf("Done"), "checked"), "true");
  EXPECT_EQ(attrOf(controlOf("Kind"), "text"), "Abstract");
  EXPECT_TRUE(partnersOf(controlOf("Kind"), "item").empty()) << "items come on drop-down";
  EXPECT_EQ(attrOf(controlOf("Note"), "text"), "first\nsecond");
  for (const auto& [typeId, shown] :
       std::vector<std::pair<std::string, int32_t>>{{"Name", name}, {"Done", done}, {"Kind", kind}, {"Note", note}}) {
    EXPECT_EQ(partnersOf(shown, "component"), Ids{controlOf(typeId)}) << typeId;
    EXPECT_EQ(attrOf(controlOf(typeId), "enabled"), typeId == "Kind" ? "false" : "true") << typeId;
  }
  // A label row nests differently from the others: the label is the first component inside the
  // row's first component, so controlOf does not reach it.
  const int32_t label = componentsOf(componentsOf(rowOf(propertyRows["Title"])).at(0)).at(0);
  EXPECT_EQ(attrOf(label, "caption"), "Shown Title");
  EXPECT_TRUE(partnersOf(title, "component").empty());
  // An empty enabled, not "true" or "false", shows that the fill leaves the label's enabling
  // alone, just as it makes no link from the title's compartment.
  EXPECT_EQ(attrOf(label, "enabled"), "");
  for (const char* typeId : {"Name", "Note"}) {
    EXPECT_EQ(attrOf(controlOf(typeId), "outlineColor"), kNoOutline) << typeId;
    EXPECT_EQ(attrOf(controlOf(typeId), "hint"), "") << typeId;
  }
}

TEST_F(FormFilling, OnlyTrueAndOneTickTheCheckBox) {
  // The comparison is exact: "true" and "1" tick the box, while "True" with a capital, "yes" and
  // the empty text leave it at "false".
  for (const char* value : {"true", "1", "True", "yes", ""}) {
    const int32_t done = compartment(box, "Done", value);
    filledForm();
    EXPECT_EQ(attrOf(controlOf("Done"), "checked"),
              std::string(value) == "true" || std::string(value) == "1" ? "true" : "false")
        << value;
    // Both the compartment and the form go before the next value, so the next round again has one
    // Done compartment and one form for controlOf to find.
    DeleteObjectHard(done);
    for (int32_t form : main_test_kit::objectsOf("D#Form")) DeleteObjectHard(form);
  }
}

TEST_F(FormFilling, ACompartmentWithoutARowShowsItsSubCompartments) {
  const int32_t group = compartment(box, "Group", "group text");
  const int32_t inner = compartment(group, "Inner", "inner text");
  const int32_t holder = compartment(box, "Holder", "held");
  const int32_t hidden = compartment(holder, "Hidden", "not shown");
  filledForm();
  EXPECT_EQ(attrOf(controlOf("Inner"), "text"), "inner text");
  EXPECT_EQ(partnersOf(inner, "component"), Ids{controlOf("Inner")});
  // The group has no row, so the fill passes through it to Inner and links nothing to the group
  // itself. Holder below has a row, and the fill stops there although Hidden has a row too.
  EXPECT_TRUE(partnersOf(group, "component").empty());
  EXPECT_EQ(attrOf(controlOf("Holder"), "text"), "held");
  EXPECT_EQ(attrOf(controlOf("Hidden"), "text"), "") << "a compartment with a row keeps its sub-compartments out";
  EXPECT_TRUE(partnersOf(hidden, "component").empty());
}

TEST_F(FormFilling, RepeatedCompartmentsBecomeLinesOfTheirBox) {
  int32_t form = filledForm();
  // The box is linked to the element even when there is no compartment to link, so the control can
  // still be traced to the element it belongs to.
  EXPECT_EQ(partnersOf(controlOf("Lines"), "generatorRoot"), Ids{box}) << "also with no lines yet";
  EXPECT_TRUE(linesOf(controlOf("Lines")).empty());
  DeleteObjectHard(form);
  Ids lines;
  for (const char* text : {"one", "two", "three"}) lines.push_back(compartment(box, "Lines", text));
  // The middle of three compartments is blocked and the last is not. The control ends up enabled,
  // as the check at the end of the test expects; blocking the last one instead would turn the
  // result round.
  setAttr(lines[1], "isBlocked", "true");
  form = filledForm();
  EXPECT_EQ(linesOf(controlOf("Lines")), (Texts{"one", "two", "three"}));
  const Ids textLines = partnersOf(controlOf("Lines"), "textLine");
  // Lines and compartments are matched by position: "two" at index 1 must be linked to lines[1]
  // and to no other line. Each compartment has exactly one text line.
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(partnersOf(lines[i], "textLine"), Ids{textLines[i]});
  EXPECT_EQ(attrOf(controlOf("Lines"), "enabled"), "true") << "the last line's compartment decides";
}

TEST_F(FormFilling, TheCheckProcedureOutlinesAndHints) {
  // Both types name the same check procedure. Name's compartment has an input and Note's has none,
  // so one run gives a complaint and the other an empty answer.
  setAttr(type("Name"), "procCheckCompartmentFieldEntered", "input_text_hook");
  setAttr(type("Note"), "procCheckCompartmentFieldEntered", "input_text_hook");
  const int32_t name = compartment(box, "Name", "x");
  setAttr(name, "input", "Name is taken");
  compartment(box, "Note", "y");
  filledForm();
  // A non-empty answer changes the outline and becomes the hint word for word; an empty one gives
  // kNoOutline and an empty hint.
  EXPECT_EQ(attrOf(controlOf("Name"), "outlineColor"), "255");
  EXPECT_EQ(attrOf(controlOf("Name"), "hint"), "Name is taken");
  EXPECT_EQ(attrOf(controlOf("Note"), "outlineColor"), kNoOutline) << "an empty answer";
  EXPECT_EQ(attrOf(controlOf("Note"), "hint"), "");
}

TEST_F(FormFilling, AMissingCheckProcedureIsReportedAndPasses) {
  setAttr(type("Name"), "procCheckCompartmentFieldEntered", "no_such_check");
  compartment(box, "Name", "x");
  // The name from the type is looked up with T7_Func_ in front of it, and the box must mention
  // that full name. After the answer the field counts as passed and keeps kNoOutline.
  ui().answerMessage(platform::ButtonOk, u"T7_Func_no_such_check");
  filledForm();
  EXPECT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(attrOf(controlOf("Name"), "outlineColor"), kNoOutline);
}

// A check procedure of another shape would be called with an argument it does not take.
TEST_F(FormFilling, ACheckNamingAProcedureOfAnotherShapeFindsNone) {
  setAttr(type("Name"), "procCheckCompartmentFieldEntered", "delete_event");
  compartment(box, "Name", "x");
  // This object is the witness: the named procedure exists, but it must be refused before it is
  // called, so the event has to survive the fill.
  const int32_t event = main_test_kit::createObject("Event");
  ui().answerMessage(platform::ButtonOk, u"Probably, Function not found \n\"T7_Func_delete_event\".");
  filledForm();
  EXPECT_EQ(boxTexts().size(), 1u);
  EXPECT_TRUE(ObjectExists(event)) << "the procedure did not run";
  EXPECT_EQ(attrOf(controlOf("Name"), "outlineColor"), kNoOutline);
}

// Project data may lack a control the row kind has: that row shows nothing.
TEST_F(FormFilling, ARowMissingItsControlShowsNothing) {
  const int32_t name = compartment(box, "Name", "Order");
  const int32_t done = compartment(box, "Done", "true");
  const int32_t lines = compartment(box, "Lines", "one");
  const int32_t title = compartment(box, "Title", "");
  const int32_t form = generate(boxType);
  // The controls are deleted between generate and populate, which is why filledForm cannot be used
  // here. The rows themselves stay, so the fill finds a row but not the part it needs inside it.
  for (const char* typeId : {"Name", "Done", "Lines"}) DeleteObjectHard(controlOf(typeId));
  DeleteObjectHard(componentsOf(rowOf(propertyRows["Title"])).at(0));
  populate(form, box);
  for (int32_t shown : {name, done, lines, title}) {
    EXPECT_TRUE(partnersOf(shown, "component").empty());
    EXPECT_TRUE(partnersOf(shown, "textLine").empty());
  }
  // The Lines row lost its box, so no text line may be left behind without an owner, and no
  // message may appear either.
  EXPECT_EQ(objectCount("D#TextLine"), 0);
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(FormFilling, EachOpenFormFindsItsOwnRow) {
  const int32_t name = compartment(box, "Name", "Order");
  const int32_t first = generate(boxType);
  const int32_t second = generate(boxType);
  const auto lookup = procedure<T7_Var_2 (*)(T7_Var_2, T7_Var_2)>("get_d_form_component_corresponding_to_compartment");
  // Both forms are generated from the same description, so its Name row has two generated rows,
  // the first form's at index 0 and the second form's at index 1.
  const Ids rows = partnersOf(propertyRows["Name"], "component");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(lookup(cursorOn("D#Form", first), cursorOn("Compartment", name)).getCurrentObjID(), rows[0]);
  EXPECT_EQ(lookup(cursorOn("D#Form", second), cursorOn("Compartment", name)).getCurrentObjID(), rows[1]);
  // Filling the second form must link the compartment to that form's control and leave the first
  // form's text empty. Choosing a row by its description alone would not tell the two apart.
  populate(second, box);
  EXPECT_EQ(partnersOf(name, "component"), Ids{componentsOf(rows[1]).at(1)});
  EXPECT_EQ(attrOf(componentsOf(rows[0]).at(1), "text"), "");
  const auto kind = procedure<std::string (*)(T7_Var_2)>("get_d_component_type");
  // A generated row answers with the row type given to addRow in SetUp. The label below belongs to
  // no described row and answers with its own type attribute.
  EXPECT_EQ(kind(cursorOn("D#Component", rows[0])), "InputRow");
  const int32_t plain = main_test_kit::createObject("D#Label");
  setAttr(plain, "type", "own type");
  EXPECT_EQ(kind(cursorOn("D#Component", plain)), "own type");
}

TEST_F(FormFilling, TheNearestFormOfACompartment) {
  const int32_t group = compartment(box, "Group", "");
  const int32_t inner = compartment(group, "Inner", "");
  // The look-up is made afresh on each call, because the three checks expect different answers as
  // forms are added.
  const auto nearest = [&] {
    return procedure<T7_Var_2 (*)(T7_Var_2)>("get_nearest_d_form_from_compartment")(cursorOn("Compartment", inner))
        .getCurrentObjID();
  };
  // No form is open yet, and the answer is a null cursor, seen here as 0, not an error.
  EXPECT_EQ(nearest(), 0);
  const int32_t form = filledForm();
  EXPECT_EQ(nearest(), form) << "the element's";
  const int32_t subForm = main_test_kit::createObject("D#Form");
  // The form is linked to the parent compartment by hand. From Inner the search now meets Group's
  // form before the box's, so the nearer one wins.
  main_test_kit::link("PresentationElement", "form", group, subForm);
  EXPECT_EQ(nearest(), subForm) << "the parent compartment's first";
}

}  // namespace
