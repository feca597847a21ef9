// The diagram type that the editors change, the "Style" form of a diagram type with its
// write-back into the type and the current diagram, and the editors' "Close" button.
#include "diagram_types/diagram_type_editing.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Rows are addressed by their place in the form: 0 name, 1 layout mode, 2 layout algorithm, 3
// background color, 4 screen zoom, 5 print zoom. openStyle() has to come first, since the other
// helpers for rows and commands work on the form it finds.
class DiagramStyle : public main_testing::DiagramTypeEditingTest {
 protected:
  // The id behind the cursor that the procedure returns, 0 when there is no target.
  int32_t targetType() {
    return procedure<T7_Var_2 (*)()>("get_current_target_graphDiagramType")().getCurrentObjID();
  }
  // The form is left unshown: its objects stay for the handlers.
  void openStyle() {
    // The last form is taken as the new one, so a test may have made another form before. The rows
    // are looked up in it once and stay valid as long as the form does.
    runItemProcedure("diagram_style");
    style = objectsOf("D#Form").back();
    rows = component(style, "verticalBox2");
  }
  // The row's caption and its field's id and text.
  Texts row(size_t index) const {
    // Each row has a container with the label first and the input field second. A missing row or
    // part makes at() throw instead of reading past the end.
    const Ids parts = partnersOf(partnersOf(rows, "component").at(index), "component");
    const int32_t label = partnersOf(parts.at(0), "component").at(0);
    return {attrOf(label, "caption"), attrOf(parts.at(1), "id"), attrOf(parts.at(1), "text")};
  }
  int32_t field(size_t index) const {
    return partnersOf(partnersOf(rows, "component").at(index), "component").at(1);
  }
  // Changing the text is only half of an edit. The value reaches the type when the handler runs
  // with this field as the source of its event.
  void type(size_t index, const std::string& text) {
    setAttr(field(index), "text", text);
    handle("update_target_graphDiagramType", field(index));
  }
  // The commands queued after the form's "ShowModal" and "Delete".
  static std::vector<main_test_kit::QueuedCommand> editCommands() {
    // At least two commands must be queued, or the erase would run past the end of the list;
    // openStyle() sees to that.
    auto commands = queuedCommands();
    commands.erase(commands.begin(), commands.begin() + 2);
    return commands;
  }
  static Texts editCommandNames() {
    Texts names;
    for (const auto& command : editCommands()) names.push_back(command.className);
    return names;
  }

  int32_t style = 0;
  int32_t rows = 0;
};

// Three current diagrams, three outcomes: the type's own diagram gives the drawn type, the
// specification gives the project diagram's type, and the project stands for no type, which gives
// 0 and a message.
TEST_F(DiagramStyle, TheTargetIsTheTypeTheCurrentDiagramStandsFor) {
  EXPECT_EQ(targetType(), diagramType);
  makeCurrent(specification);
  EXPECT_EQ(targetType(), typeById("GraphDiagramType", "projectDiagram"));
  EXPECT_TRUE(ui().messages().empty());
  makeCurrent(project);
  ui().answerMessage(platform::ButtonOk, u"Error in get_current_target_graphDiagramType");
  EXPECT_EQ(targetType(), 0);
  EXPECT_EQ(ui().messages().size(), 1u);
}

TEST_F(DiagramStyle, TheFormShowsTheTargetTypesSixValues) {
  openStyle();
  const int32_t shown = style;
  EXPECT_EQ(attrOf(shown, "id"), "Style");
  EXPECT_EQ(attrOf(shown, "caption"), "Style");
  EXPECT_EQ(attrOf(shown, "minimumWidth"), "250");
  EXPECT_EQ(attrOf(shown, "minimumHeight"), "250");
  ASSERT_EQ(partnersOf(rows, "component").size(), 6u);
  const std::vector<Texts> expected{{"Name", "caption", "NewGraphDiagram"},   {"Layout Mode", "layoutMode", "0"},
                                    {"Layout Algorithm", "layoutAlgorithm", "3"},
                                    {"Background Color", "bkgColor", "16775408"},
                                    {"Screen Zoom", "screenZoom", "1000"},    {"Print Zoom", "printZoom", "1000"}};
  for (size_t index = 0; index < expected.size(); ++index) {
    EXPECT_EQ(row(index), expected[index]) << index;
    EXPECT_EQ(handlerOf(field(index), "FocusLost"), "update_target_graphDiagramType") << index;
  }
  const Ids close = partnersOf(shown, "defaultButton");
  ASSERT_EQ(close.size(), 1u);
  EXPECT_EQ(attrOf(close[0], "caption"), "Close");
  EXPECT_EQ(handlerOf(close[0], "Click"), "close_form");
  // The button is linked to the form twice over, as its default button and, through a container,
  // as its second component below the rows.
  EXPECT_EQ(partnersOf(shown, "component"), (Ids{rows, partnersOf(close[0], "container").at(0)}));
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_TRUE(ui().messages().empty());
}

// Each edit writes the value into the type and the current diagram and queues a save, an "OkCmd"
// and an activation, so two edits give six commands. The handled events are gone afterwards,
// unlike in the failing case further below.
TEST_F(DiagramStyle, AnEditGoesIntoTypeAndDiagramWithThreeCommands) {
  openStyle();
  type(0, "Orders");
  type(4, "1200");
  EXPECT_EQ(attrOf(diagramType, "caption"), "Orders");
  EXPECT_EQ(attrOf(typeDiagram, "caption"), "Orders");
  EXPECT_EQ(attrOf(diagramType, "screenZoom"), "1200");
  EXPECT_EQ(attrOf(typeDiagram, "screenZoom"), "1200");
  EXPECT_EQ(editCommandNames(), (Texts{"SaveDgrCmd", "OkCmd", "ActiveDgrCmd", "SaveDgrCmd", "OkCmd", "ActiveDgrCmd"}));
  for (const auto& command : editCommands()) EXPECT_EQ(command.graphDiagram, typeDiagram);
  EXPECT_TRUE(objectsOf("D#Event").empty());
  EXPECT_TRUE(ui().messages().empty());
}

// A text that is no decimal integer, or a zoom the editor cannot draw with, is refused with the
// row's caption and range; the type keeps its value and the field shows it again.
TEST_F(DiagramStyle, AnIntegerRowRefusesOtherTexts) {
  openStyle();
  // A row's index and the text typed there, the message that refuses it and the value that both
  // type and field should still show.
  struct Refused {
    size_t index;
    const char* text;
    const char* message;
    const char* kept;
  };
  // The "9" lies just under the lower bound of 10. "2000000000" fits into 32 bits and fails by its
  // range, while "99999999999" does not even fit and still gets the same kind of message.
  const Refused cases[] = {
      {1, "abc", "Layout Mode takes whole numbers only: \"abc\" is not taken.", "0"},
      {2, "12x", "Layout Algorithm takes whole numbers only: \"12x\" is not taken.", "3"},
      {3, "", "Background Color takes whole numbers only: \"\" is not taken.", "16775408"},
      {4, "1.5", "Screen Zoom takes whole numbers from 10 to 9998: \"1.5\" is not taken.", "1000"},
      {4, "2000000000", "Screen Zoom takes whole numbers from 10 to 9998: \"2000000000\" is not taken.", "1000"},
      {4, "9", "Screen Zoom takes whole numbers from 10 to 9998: \"9\" is not taken.", "1000"},
      {5, "-5", "Print Zoom takes whole numbers from 50 to 9998: \"-5\" is not taken.", "1000"},
      {5, "99999999999", "Print Zoom takes whole numbers from 50 to 9998: \"99999999999\" is not taken.", "1000"},
  };
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.text);
    // Commands pile up over the cases, so each is measured against the count before it. A refusal
    // adds a single "Refresh" where an accepted edit adds three commands.
    const size_t before = editCommands().size();
    ui().answerMessage(platform::ButtonOk, platform::fromUtf8(refused.message));
    type(refused.index, refused.text);
    EXPECT_EQ(boxTexts().back(), refused.message);
    EXPECT_EQ(attrOf(diagramType, row(refused.index).at(1)), refused.kept);
    EXPECT_EQ(row(refused.index).at(2), refused.kept) << "the field shows the kept value again";
    ASSERT_EQ(editCommands().size(), before + 1);
    EXPECT_EQ(editCommands().back().info, "Refresh");
  }
  EXPECT_EQ(attrOf(typeDiagram, "screenZoom"), "") << "nothing reaches the diagram";
  // Both bounds belong to the range: 10 is the lowest screen zoom and 9998 the highest print zoom.
  // The layout mode has no range, so the negative "-2" is taken as well.
  type(4, "10");
  type(5, "9998");
  EXPECT_EQ(attrOf(diagramType, "screenZoom"), "10");
  EXPECT_EQ(attrOf(typeDiagram, "printZoom"), "9998");
  type(1, "-2");
  EXPECT_EQ(attrOf(diagramType, "layoutMode"), "-2");
  EXPECT_EQ(attrOf(typeDiagram, "layoutMode"), "-2");
}

// A text such as "red" is shown unchanged, but an empty value appears as "0" in an integer row.
TEST_F(DiagramStyle, AStoredTextThatIsNoNumberIsShownAsItStands) {
  setAttr(diagramType, "bkgColor", "red");
  setAttr(diagramType, "printZoom", "");
  openStyle();
  EXPECT_EQ(row(3), (Texts{"Background Color", "bkgColor", "red"}));
  EXPECT_EQ(row(5), (Texts{"Print Zoom", "printZoom", "0"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DiagramStyle, WithoutTargetTheFormOpensEmptyAndWritesNothing) {
  makeCurrent(project);
  ui().answerMessage(platform::ButtonOk, u"Error in get_current_target_graphDiagramType");
  openStyle();
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(row(0), (Texts{"Name", "caption", ""}));
  EXPECT_EQ(row(2), (Texts{"Layout Algorithm", "layoutAlgorithm", "0"}));
  // The project is the current diagram here, so its caption is noted to show that the edit does
  // not land there when no type is found.
  const std::string caption = attrOf(project, "caption");
  // Two answers are needed, in this order: the search for the target reports first, and then the
  // update reports that it has none.
  ui().answerMessage(platform::ButtonOk, u"Error in get_current_target_graphDiagramType");
  ui().answerMessage(platform::ButtonOk, u"Error in update_target_graphDiagramType");
  type(0, "Orders");
  EXPECT_EQ(boxTexts().back(), "Error in update_target_graphDiagramType");
  EXPECT_EQ(attrOf(project, "caption"), caption);
  EXPECT_TRUE(editCommands().empty());
}

TEST_F(DiagramStyle, WithoutEventSourceNothingIsWritten) {
  openStyle();
  setAttr(field(0), "text", "Orders");
  ui().answerMessage(platform::ButtonOk, u"Error in update_target_graphDiagramType");
  // The 0 makes an event that names no field. The handler reports this and, in contrast to a
  // handled edit, leaves the event in place.
  handle("update_target_graphDiagramType", 0);
  EXPECT_EQ(attrOf(diagramType, "caption"), "NewGraphDiagram");
  EXPECT_EQ(objectsOf("D#Event").size(), 1u) << "left for the dialog engine";
}

// The form of the clicked button closes; without an event, the first form.
TEST_F(DiagramStyle, CloseClosesTheFormOfTheClickedButton) {
  // This form is made before the "Style" form so that the first form and the clicked button's form
  // differ; with one form, both ways of choosing would give the same result.
  const int32_t first = createObject("D#Form");
  openStyle();
  handle("close_form", partnersOf(style, "defaultButton").at(0));
  ASSERT_EQ(editCommands().size(), 1u);
  EXPECT_EQ(editCommands().at(0).info, "Close");
  EXPECT_EQ(partnersOf(editCommands().at(0).id, "receiver"), Ids{style});
  EXPECT_EQ(objectsOf("D#Event").size(), 1u) << "left for the dialog engine";
  // With the event gone the procedure has no button to start from and falls back to the first
  // form. Its command comes second, at index 1, because the one from the click is still queued.
  removeEvents();
  procedure<void (*)()>("close_form")();
  ASSERT_EQ(editCommands().size(), 2u);
  EXPECT_EQ(partnersOf(editCommands().at(1).id, "receiver"), Ids{first});
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
