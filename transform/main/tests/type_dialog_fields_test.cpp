// The handlers of the element-type dialog's text fields, check boxes and name field, run as the
// dialog engine runs them: the control's value written back first, then a dialog event on it.
#include <algorithm>

#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/type_dialog_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Drives the dialog's field handlers one event at a time and checks what lands in the repository.
// A test chooses the target with select(), makes a control with field() or checkBox(), and passes
// it to handle(). The written type, the selected node and the queued commands are then read back.
// The control's id usually names the attribute to be written, so a test aims at an attribute just
// by naming the control after it. Messages and queued commands pile up across the calls of one
// test, so checks either clear them or count per control.
class TypeDialogFields : public main_testing::TypeDialogTest {
 protected:
  // The base SetUp has to run first, because box and the "Seed" type used here come from the base
  // fixture. The label gives the tests a compartment type to select beside the element type.
  void SetUp() override {
    TypeDialogTest::SetUp();
    openDialog(box);
    label = createObject("CompartType");
    setAttr(label, "id", "Label");
    setAttr(label, "caption", "Label");
    link("ElemType", "compartType", type("Seed"), label);
  }

  // The control is made without a link to the form. Its text is set before the handler runs, as
  // the value is already written back when the event arrives.
  static int32_t field(const std::string& attrName, const std::string& text) {
    const int32_t input = createObject("D#InputField");
    setAttr(input, "id", attrName);
    setAttr(input, "text", text);
    return input;
  }
  static int32_t checkBox(const std::string& attrName, bool checked) {
    // The checked state is stored as the text "true" or "false", the same two texts the tests
    // later expect in the written attribute.
    const int32_t box = createObject("D#CheckBox");
    setAttr(box, "id", attrName);
    setAttr(box, "checked", checked ? "true" : "false");
    return box;
  }
  // The "Refresh"es queued so far, by receiver.
  static Ids refreshed() {
    Ids receivers;
    for (const auto& command : queuedCommands()) {
      // Commands of another kind, such as the form's own from the opening, are passed over. A
      // "Refresh" without receiver makes at(0) throw, so it cannot slip by uncounted.
      if (command.info == "Refresh") receivers.push_back(partnersOf(command.id, "receiver").at(0));
    }
    return receivers;
  }
  // Looks at the whole repository, not at one control: a single event of any origin counts as
  // left.
  static bool eventLeft() { return objectCount("D#Event") != 0; }

  int32_t label = 0;
};

TEST_F(TypeDialogFields, ATextRowWritesTheSelectedType) {
  select(type("Seed"));
  handle("update_from_inputField", field("multiplicityConstraint", "5"));
  EXPECT_EQ(attrOf(type("Seed"), "multiplicityConstraint"), "5");
  EXPECT_FALSE(eventLeft());
  handle("update_from_inputField", field("nameForStereotypeBase", "Base"));
  // An empty text is a value like another and clears the "5" written before.
  handle("update_from_inputField", field("multiplicityConstraint", ""));
  EXPECT_EQ(attrOf(type("Seed"), "nameForStereotypeBase"), "Base");
  EXPECT_EQ(attrOf(type("Seed"), "multiplicityConstraint"), "");
  // The same handler now writes a compartment type; only the selection has changed.
  select(label);
  handle("update_from_inputField", field("startValue", "none"));
  EXPECT_EQ(attrOf(label, "startValue"), "none");
  EXPECT_TRUE(ui().messages().empty());
}

struct MultiplicityField {
  const char* type;
  const char* attribute;
  const char* caption;
};

// The rows run in order against one type, so kept depends on the rows before: after "3" is taken,
// the refused "0..5" leaves "3".
struct MultiplicityCase {
  const char* typed;
  const char* kept;  // what the type holds after
  bool refused;
};

// Where elements are drawn the three multiplicity fields are read as numbers: each takes nothing
// or a whole number of 0 or more; another text is refused naming the field, the type keeps its
// value and the field shows it again.
TEST_F(TypeDialogFields, MultiplicityFieldsTakeNothingOrAWholeNumberOfZeroOrMore) {
  const MultiplicityField fields[] = {{"Seed", "multiplicityConstraint", "Multiplicity"},
                                      {"Flow", "startMultiplicityConstraint", "Start Multiplicity Constraint"},
                                      {"Flow", "endMultiplicityConstraint", "End Multiplicity Constraint"}};
  // Accepted texts are stored as plain numbers, so "+07" becomes "7". After the empty text has
  // cleared the value, the refusals that follow must leave it empty, which shows that the old
  // value is kept and not some default. "2147483648" is one above the largest number taken, and "
  // 2" is refused for its leading blank.
  const MultiplicityCase cases[] = {{"3", "3", false},    {"0..5", "3", true}, {"-1", "3", true},
                                    {"abc", "3", true},   {"+07", "7", false}, {"0", "0", false},
                                    {"", "", false},      {"1..*", "", true},  {" 2", "", true},
                                    {"2147483648", "", true}};
  for (const MultiplicityField& f : fields) {
    select(type(f.type));
    for (const MultiplicityCase& c : cases) {
      SCOPED_TRACE(std::string(f.attribute) + " \"" + c.typed + "\"");
      // Drops the messages of the previous row, so that the size checked below is 0 or 1 for this
      // row alone.
      ui().clear();
      const std::string refusal =
          std::string(f.caption) + " takes whole numbers from 0 to 2147483647: \"" + c.typed + "\" is not taken.";
      if (c.refused) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(refusal));
      const int32_t input = field(f.attribute, c.typed);
      handle("update_from_inputField", input);
      EXPECT_EQ(attrOf(type(f.type), f.attribute), c.kept);
      EXPECT_EQ(ui().messages().size(), c.refused ? 1u : 0u);
      // Only a refused text is replaced in the field. After "+07" the type holds "7" while the
      // field still shows "+07".
      EXPECT_EQ(attrOf(input, "text"), c.refused ? c.kept : c.typed);
      const Ids receivers = refreshed();
      // The queue keeps the refreshes of earlier rows, so the count is taken for this row's own
      // new field: one if refused, none if taken.
      EXPECT_EQ(std::count(receivers.begin(), receivers.end(), input), c.refused ? 1 : 0) << "the field shown again";
      EXPECT_FALSE(eventLeft());
    }
  }
}

TEST_F(TypeDialogFields, IdAndCaptionTakeTheTextAndTheNodeKeepsItsOwn) {
  for (const int32_t renamed : {type("Seed"), label}) {
    const int32_t node = select(renamed);
    // A text unlike both the old and the new name shows whether the handler touches the node.
    setAttr(node, "text", "shown");
    // The id "whatever" names no attribute under test: this handler writes id and caption whatever
    // the field is called.
    handle("update_id_and_caption", field("whatever", "Renamed"));
    EXPECT_EQ(attrOf(renamed, "id"), "Renamed");
    EXPECT_EQ(attrOf(renamed, "caption"), "Renamed");
    EXPECT_EQ(attrOf(node, "text"), "shown");
    EXPECT_FALSE(eventLeft());
  }
}

TEST_F(TypeDialogFields, PropertyRowCheckBoxesStoreTrueAndFalse) {
  const int32_t row = createObject("PropertyRow");
  // The handler reaches the row through the selected compartment type, so the link must exist
  // before the event.
  link("CompartType", "propertyRow", label, row);
  select(label);
  handle("update_propertyRow", checkBox("isReadOnly", true));
  EXPECT_EQ(attrOf(row, "isReadOnly"), "true");
  handle("update_propertyRow", checkBox("isReadOnly", false));
  // A second attribute is set after the first was cleared; the checks below show that neither
  // write disturbs the other.
  handle("update_propertyRow", checkBox("isFirstRespondent", true));
  EXPECT_EQ(attrOf(row, "isReadOnly"), "false");
  EXPECT_EQ(attrOf(row, "isFirstRespondent"), "true");
  EXPECT_TRUE(eventLeft()) << "left for the dialog engine";
  // A compartment type without property row gives the handler nothing to write. It stays silent,
  // and the label's row keeps its "false", so the write does not fall back to an earlier row.
  const int32_t bare = createObject("CompartType");
  link("ElemType", "compartType", type("Seed"), bare);
  select(bare);
  handle("update_propertyRow", checkBox("isReadOnly", true));
  EXPECT_EQ(attrOf(row, "isReadOnly"), "false");
  EXPECT_TRUE(ui().messages().empty());
}

// Each keystroke renames the node, the type and its first style, and refreshes the tree.
TEST_F(TypeDialogFields, TheNameFieldRenamesAtEveryChange) {
  const int32_t node = select(type("Seed"));
  const int32_t style = partnersOf(type("Seed"), "elemStyle").at(0);
  // Linked after the existing style, so it is second in order and must keep its empty id through
  // all the renames.
  const int32_t secondStyle = createObject("NodeStyle");
  link("ElemType", "elemStyle", type("Seed"), secondStyle);
  // Long enough to show a cut-off; the list also has markup characters and quotes, and ends with
  // the empty name, which is written like the others.
  const std::string longName(300, 'x');
  for (const std::string& name : {std::string("S"), std::string("Se"), std::string("a<b> & \"c'd"), longName,
                                  std::string()}) {
    handle("update_treeNode", field("caption", name));
    for (const auto& [object, attribute] : std::vector<std::pair<int32_t, const char*>>{
             {node, "text"}, {type("Seed"), "caption"}, {type("Seed"), "id"}, {style, "id"}, {style, "caption"}}) {
      EXPECT_EQ(attrOf(object, attribute), name) << attribute;
    }
    EXPECT_FALSE(eventLeft());
  }
  EXPECT_EQ(attrOf(secondStyle, "id"), "");
  // Five names give five refreshes, all to the tree and none to the typed field.
  EXPECT_EQ(refreshed(), Ids(5, tree()));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogFields, ANameFieldOfAnotherAttributeLeavesIdAndStyle) {
  const int32_t node = select(type("Seed"));
  handle("update_treeNode", field("nameForStereotypeBase", "Base"));
  // The node takes the typed text whatever attribute the field names, while id and style follow
  // only a field named "caption".
  EXPECT_EQ(attrOf(node, "text"), "Base");
  EXPECT_EQ(attrOf(type("Seed"), "nameForStereotypeBase"), "Base");
  EXPECT_EQ(attrOf(type("Seed"), "id"), "Seed");
  EXPECT_EQ(attrOf(partnersOf(type("Seed"), "elemStyle").at(0), "id"), "Seed");
}

TEST_F(TypeDialogFields, TypesWithoutStyleAreRenamedAllTheSame) {
  select(label);
  handle("update_treeNode", field("caption", "Title"));
  EXPECT_EQ(attrOf(label, "id"), "Title");
  EXPECT_TRUE(ui().messages().empty()) << "a compartment type may have no style";
  const int32_t style = partnersOf(type("Flow"), "elemStyle").at(0);
  // With its style unlinked, the element type is reported, unlike the compartment type above, but
  // the node and the type are renamed all the same.
  DeleteLink(main_test_kit::roleId("ElemType", "elemStyle"), type("Flow"), style);
  const int32_t node = select(type("Flow"));
  ui().answerMessage(platform::ButtonOk, u"Error in update_style_id_and_caption");
  handle("update_treeNode", field("caption", "Stream"));
  EXPECT_EQ(attrOf(node, "text"), "Stream");
  EXPECT_EQ(attrOf(type("Flow"), "id"), "Stream");
  EXPECT_EQ(ui().messages().size(), 1u);
  // One refresh for the label and one for "Flow": the missing style does not stop the tree from
  // being refreshed.
  EXPECT_EQ(refreshed(), (Ids{tree(), tree()}));
}

// Without the selected node's type, or the event, each handler says so and writes nothing.
TEST_F(TypeDialogFields, MissingContextIsReported) {
  const struct {
    const char* handler;
    const char16_t* message;
  } cases[] = {{"update_from_inputField", u"Error in update_from_inputField"},
               {"update_id_and_caption", u"Error in update_id_and_caption"},
               {"update_propertyRow", u"Error in update_propertyRow"},
               {"update_treeNode", u"Error in update_treeNode"},
               {"update_from_comboBox", u"Error in update_from_comboBox"}};
  // A node that stands for no type, so the handlers find a selection but nothing to write to.
  const int32_t node = select(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    ui().clear();
    ui().answerMessage(platform::ButtonOk, c.message);
    handle(c.handler, field("caption", "Changed"));
    EXPECT_EQ(ui().messages().size(), 1u);
    // A handler that gives up leaves its event in place, where the successful text handlers above
    // remove theirs.
    EXPECT_TRUE(eventLeft());
  }
  EXPECT_EQ(attrOf(node, "text"), "");
  EXPECT_EQ(attrOf(type("Seed"), "caption"), "Seed");
  select(label);
  // Now the other half: the type is there but the event is gone. The procedure is called directly,
  // since handle() would supply an event, and its message names "update_inputField" instead of the
  // procedure called.
  removeEvents();
  ui().clear();
  ui().answerMessage(platform::ButtonOk, u"Error in update_inputField");
  procedure<void (*)(t7::T7_Var_2)>("get_from_inputField")(cursorOn("CompartType", label));
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_TRUE(refreshed().empty());
}

}  // namespace
