// Labelled property-sheet rows: a caption and one control whose id names the attribute it
// edits, with its handler; and the check box handler writing into the type selected in the
// element-type dialog's tree.
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/main_project.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Every test works on an opened project and one vertical box to which the row builders add their
// rows. Rows are read back through object ids: the components of a row are its caption box at
// index 0 and, at index 1, the control itself or a box around it.
class LabelledRows : public main_testing::OpenedProjectTest {
 protected:
  // The base set-up has to run first, because the box is created in the project it opens. The
  // recorded calls are cleared last, so a test sees only the hooks its own builder calls reach.
  void SetUp() override {
    OpenedProjectTest::SetUp();
    container = createObject("D#VerticalBox");
    head::testing::clearRecordedCalls();
  }

  // Makes a new cursor for each call, so that no builder starts from a position an earlier one has
  // left behind.
  T7_Var_2 containerCursor() { return cursorOn("D#Container", container); }

  // Unwraps a list that must hold exactly one id. A wrong size is recorded as a failure but the
  // test goes on: an empty list gives 0 and a longer one its first id. ASSERT_EQ cannot be used
  // here, since it needs a function returning void.
  static int32_t only(const Ids& ids) {
    EXPECT_EQ(ids.size(), 1u);
    return ids.empty() ? 0 : ids.front();
  }
  // Renders each handler as one text, such as "Change -> update_treeNode", so a single comparison
  // checks the number of handlers, the event and the procedure together.
  static Texts handlersOf(int32_t component) {
    Texts handlers;
    for (int32_t handler : partnersOf(component, "eventHandler")) {
      handlers.push_back(attrOf(handler, "eventName") + " -> " + attrOf(handler, "procedureName"));
    }
    return handlers;
  }
  static Texts classesOf(const Ids& objects) {
    Texts classes;
    for (int32_t object : objects) classes.push_back(classNameOf(object));
    return classes;
  }
  // The row's caption box and its label, checked as every builder makes them.
  static void expectCaption(int32_t row, const std::string& caption, const std::string& boxId) {
    // Index 0 is the caption box by the order in which components were linked. With at(), a row
    // without components throws and ends the test instead of reading past the list.
    const int32_t captionBox = partnersOf(row, "component").at(0);
    EXPECT_EQ(attrOf(captionBox, "id"), boxId);
    EXPECT_EQ(attrOf(captionBox, "horizontalAlignment"), "1");
    const int32_t label = only(partnersOf(captionBox, "component"));
    EXPECT_EQ(attrOf(label, "id"), caption);
    EXPECT_EQ(attrOf(label, "caption"), caption);
  }

  // The element-type dialog's form with its tree; the selected node shows the type (none for 0).
  void elementTypeDialogSelecting(int32_t type) {
    // The nesting is form, "HorizontalBox", "VerticalBox", "Tree", with an id on each level except
    // the form. A change to these ids or levels changes the path by which the tree can be found.
    const int32_t form = createObject("D#Form");
    const int32_t outer = child(form, "D#HorizontalBox", "HorizontalBox");
    const int32_t tree = child(child(outer, "D#VerticalBox", "VerticalBox"), "D#Tree", "Tree");
    const int32_t node = createObject("D#TreeNode");
    link("D#Tree", "treeNode", tree, node);
    // The node is linked both as a node of the tree and as its selected node. With type 0 there is
    // still a selection, only one that leads to no type.
    link("D#Tree", "selected", tree, node);
    if (type != 0) link("D#TreeNode", "typeWithMapping", node, type);
  }
  // Returns the new object so that calls can be nested: the inner call for the vertical box yields
  // the container of the tree. The parameter hides the fixture's field of the same name, which a
  // static function could not reach anyway.
  static int32_t child(int32_t container, const char* className, const std::string& id) {
    const int32_t object = createObject(className);
    setAttr(object, "id", id);
    link("D#Container", "component", container, object);
    return object;
  }
  // The dialog engine's event of the ticked check box.
  static int32_t tickedEvent(int32_t checkBox, const std::string& checked) {
    // The new state goes onto the check box because the event carries nothing but a link to its
    // source.
    setAttr(checkBox, "checked", checked);
    const int32_t event = createObject("D#Event");
    link("D#Event", "source", event, checkBox);
    return event;
  }

  // Id of the vertical box that receives the rows; 0 until SetUp has run.
  int32_t container = 0;
};

// One builder and the handler expected on its field. The flag withProcedure tells whether the
// builder takes a fifth string naming the handler procedure; without it the builder chooses the
// procedure itself.
struct InputRowCase {
  const char* builder;
  bool withProcedure;
  const char* event;
  const char* procedure;
};

TEST_F(LabelledRows, InputFieldRows) {
  // The order of this table matters: the checks after the loop pick rows out of the container by
  // their position here.
  for (const InputRowCase& row : {
           InputRowCase{"add_NameRow", false, "Change", "update_treeNode"},
           InputRowCase{"add_Row_on_change", true, "Change", "given_proc"},
           InputRowCase{"add_Row", false, "FocusLost", "update_from_inputField"},
           InputRowCase{"add_Row_elemStyle_properties", false, "FocusLost", "update_elemStyle"},
           InputRowCase{"add_Row_void_properties", true, "FocusLost", "given_proc"},
       }) {
    // The two signatures differ in the last string, so the call has to be chosen per case. Both
    // branches reduce the returned cursor to the id of the new row.
    const int32_t made = row.withProcedure
                             ? procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string, std::string, std::string)>(
                                   row.builder)(containerCursor(), "Caption", "value", "caption", "given_proc")
                                   .getCurrentObjID()
                             : procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string, std::string)>(row.builder)(
                                   containerCursor(), "Caption", "value", "caption")
                                   .getCurrentObjID();
    EXPECT_EQ(classNameOf(made), "D#Row") << row.builder;
    EXPECT_EQ(attrOf(made, "id"), "HorizontalRow");
    EXPECT_EQ(attrOf(made, "horizontalAlignment"), "0");
    expectCaption(made, "Caption", "HorizontalBox");
    const Ids parts = partnersOf(made, "component");
    // This has to stop the test, because parts[1] is read right after it. The builder's name is
    // printed to tell which table entry failed.
    ASSERT_EQ(parts.size(), 2u) << row.builder;
    const int32_t field = parts[1];
    EXPECT_EQ(classNameOf(field), "D#InputField");
    EXPECT_EQ(attrOf(field, "id"), "caption");
    EXPECT_EQ(attrOf(field, "text"), "value");
    EXPECT_EQ(attrOf(field, "editable"), "true");
    EXPECT_EQ(handlersOf(field), Texts{std::string(row.event) + " -> " + row.procedure}) << row.builder;
    // A component has one container: the row's link, made last, is the one kept.
    EXPECT_EQ(partnersOf(container, "component").back(), made) << row.builder;
    EXPECT_EQ(partnersOf(field, "container"), Ids{made}) << row.builder;
  }
  // All five rows were added to the same container and none replaced another, so index 0 is the
  // row of add_NameRow and index 2 that of add_Row.
  const Ids rows = partnersOf(container, "component");
  ASSERT_EQ(rows.size(), 5u);
  // In add_Row the caption box has an explicit maximum width of "0", while in add_NameRow the
  // attribute reads as empty. The two values are kept apart here.
  EXPECT_EQ(attrOf(partnersOf(rows[2], "component")[0], "maximumWidth"), "0") << "add_Row's caption box";
  EXPECT_EQ(attrOf(partnersOf(rows[0], "component")[0], "maximumWidth"), "");
}

// The value is passed as an int32_t but the field stores text, so -5 has to arrive as "-5" with
// its sign. The last argument is the handler procedure, bound to FocusLost.
TEST_F(LabelledRows, AnIntegerRowShowsItsDecimalText) {
  const int32_t row = procedure<T7_Var_2 (*)(T7_Var_2, std::string, int32_t, std::string, std::string)>(
                          "add_Row_void_int_properties")(containerCursor(), "Width", -5, "width", "set_width")
                          .getCurrentObjID();
  const int32_t field = partnersOf(row, "component").at(1);
  EXPECT_EQ(attrOf(field, "text"), "-5");
  EXPECT_EQ(handlersOf(field), Texts{"FocusLost -> set_width"});
  // Nothing but the row may remain directly in the container; the field belongs to the row alone.
  EXPECT_EQ(partnersOf(container, "component"), Ids{row});
  EXPECT_EQ(partnersOf(field, "container"), Ids{row});
}

// The fifth argument names a procedure that supplies the items, and the last one becomes the
// editable attribute. With an empty name the value "B" is dropped and the text stays empty; with
// "record_hook" the text is "B".
TEST_F(LabelledRows, AComboBoxRowAsksItsItemProcedureOnly) {
  const auto comboRow =
      procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string, std::string, std::string, bool)>("add_ComboBoxRow");
  const int32_t plain = comboRow(containerCursor(), "kind", "Kind", "B", "", false).getCurrentObjID();
  const int32_t filled = comboRow(containerCursor(), "kind", "Kind", "B", "record_hook", true).getCurrentObjID();
  // Both rows share one layout, whose ids differ from those of the input rows: the caption box is
  // "HorizontalBox1" and the plain "HorizontalBox" is the one around the combo box.
  for (int32_t row : {plain, filled}) {
    expectCaption(row, "Kind", "HorizontalBox1");
    const Ids parts = partnersOf(row, "component");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(attrOf(parts[1], "id"), "HorizontalBox");
    EXPECT_EQ(attrOf(parts[1], "horizontalAlignment"), "0");
  }
  // The combo box lies one level deeper than an input field, so it takes two component steps from
  // the row, through the box at index 1.
  const int32_t plainCombo = only(partnersOf(partnersOf(plain, "component")[1], "component"));
  const int32_t filledCombo = only(partnersOf(partnersOf(filled, "component")[1], "component"));
  EXPECT_EQ(attrOf(plainCombo, "id"), "kind");
  EXPECT_EQ(attrOf(plainCombo, "editable"), "false");
  EXPECT_EQ(attrOf(plainCombo, "text"), "") << "no item procedure, no value";
  EXPECT_EQ(attrOf(filledCombo, "editable"), "true");
  EXPECT_EQ(attrOf(filledCombo, "text"), "B");
  EXPECT_TRUE(handlersOf(filledCombo).empty());
  // Comparing the whole list shows two things: the empty name led to no call, and the named
  // procedure was called once, recorded with the id of the filled combo box.
  EXPECT_EQ(head::testing::recordedCalls(), Texts{"record_hook " + std::to_string(filledCombo)});
}

TEST_F(LabelledRows, AMissingItemProcedureIsReportedAndTheRowMade) {
  // The answer is queued before the builder runs, because the message appears during the call. The
  // missing procedure is reported with the prefix T7_Func_ before the given name.
  ui().answerMessage(platform::ButtonOk, u"T7_Func_no_such_items");
  const int32_t row = procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string, std::string, std::string, bool)>(
                          "add_ComboBoxRow")(containerCursor(), "kind", "Kind", "B", "no_such_items", true)
                          .getCurrentObjID();
  const int32_t combo = only(partnersOf(partnersOf(row, "component").at(1), "component"));
  EXPECT_TRUE(partnersOf(combo, "item").empty());
  // A name that cannot be found still counts as a given name: the value is set, unlike with an
  // empty name.
  EXPECT_EQ(attrOf(combo, "text"), "B");
  EXPECT_EQ(boxTexts().size(), 1u);
}

// The two builders differ in the handler: add_CheckBox binds its own, the other takes the name as
// a fifth argument. The bool arrives as the text "true" or "false".
TEST_F(LabelledRows, CheckBoxRows) {
  const int32_t plain = procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string, bool)>("add_CheckBox")(
                            containerCursor(), "isReadOnly", "Read Only", false)
                            .getCurrentObjID();
  const int32_t own = procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string, bool, std::string)>(
                          "add_CheckBox_focusLost")(containerCursor(), "isEditable", "Editable", true, "own_proc")
                          .getCurrentObjID();
  EXPECT_EQ(partnersOf(container, "component"), (Ids{plain, own}));
  struct Expected {
    int32_t row;
    const char* id;
    const char* checked;
    const char* handler;
  };
  for (const Expected& expected : {Expected{plain, "isReadOnly", "false", "Change -> update_from_checkBox"},
                                   Expected{own, "isEditable", "true", "Change -> own_proc"}}) {
    const Ids parts = partnersOf(expected.row, "component");
    ASSERT_EQ(parts.size(), 2u);
    // The box around a check box is aligned "-1", where the one around a combo box has "0".
    EXPECT_EQ(attrOf(parts[1], "horizontalAlignment"), "-1");
    const int32_t checkBox = only(partnersOf(parts[1], "component"));
    EXPECT_EQ(classNameOf(checkBox), "D#CheckBox");
    EXPECT_EQ(attrOf(checkBox, "id"), expected.id);
    EXPECT_EQ(attrOf(checkBox, "checked"), expected.checked);
    EXPECT_EQ(attrOf(checkBox, "editable"), "true");
    // Both rows bind the handler to Change, including the one made by add_CheckBox_focusLost.
    EXPECT_EQ(handlersOf(checkBox), Texts{expected.handler});
  }
}

// The handler takes no arguments, so everything comes from the repository: the event leads to the
// check box, whose id names the attribute and whose state gives the value, and the selected tree
// node leads to the type to be written.
TEST_F(LabelledRows, TickingWritesIntoTheSelectedType) {
  const int32_t type = createObject("ElemType");
  elementTypeDialogSelecting(type);
  const int32_t row =
      procedure<T7_Var_2 (*)(T7_Var_2, std::string, std::string, bool)>("add_CheckBox")(
          containerCursor(), "openPropertiesOnElementCreate", "Open Properties On Element Create", false)
          .getCurrentObjID();
  const int32_t checkBox = partnersOf(partnersOf(row, "component").at(1), "component").at(0);
  // The row was built unchecked, so a "true" found in the type can only stem from this later
  // change.
  const int32_t event = tickedEvent(checkBox, "true");
  procedure<void (*)()>("update_from_checkBox")();
  EXPECT_EQ(attrOf(type, "openPropertiesOnElementCreate"), "true");
  // A handled event is deleted; the failing case below leaves it in place.
  EXPECT_FALSE(ObjectExists(event));
  EXPECT_TRUE(boxTexts().empty());
}

// The selected node has no type, although an ElemType with the same attribute exists in the
// repository. Its value staying "false" shows that the handler does not fall back on a type that
// is not selected.
TEST_F(LabelledRows, TickingWithoutASelectedTypeChangesNothing) {
  const int32_t type = createObject("ElemType");
  setAttr(type, "openPropertiesOnElementCreate", "false");
  elementTypeDialogSelecting(0);
  const int32_t checkBox = createObject("D#CheckBox");
  setAttr(checkBox, "id", "openPropertiesOnElementCreate");
  const int32_t event = tickedEvent(checkBox, "true");
  ui().answerMessage(platform::ButtonOk, u"Error in update_from_checkBox");
  procedure<void (*)()>("update_from_checkBox")();
  EXPECT_EQ(boxTexts(), Texts{"Error in update_from_checkBox"});
  EXPECT_EQ(attrOf(type, "openPropertiesOnElementCreate"), "false");
  EXPECT_TRUE(ObjectExists(event));
}

// No D#Event has been created, so the procedure ends in its error message. That text names
// get_from_comboBox although get_from_checkBox was called, and the comparison is exact, so
// rewording the message breaks this test.
TEST_F(LabelledRows, NoEventIsReportedUnderItsOldName) {
  const int32_t type = createObject("ElemType");
  ui().answerMessage(platform::ButtonOk, u"Error in get_from_comboBox");
  procedure<void (*)(T7_Var_2)>("get_from_checkBox")(cursorOn("ElemType", type));
  EXPECT_EQ(boxTexts(), Texts{"Error in get_from_comboBox"});
}

}  // namespace
