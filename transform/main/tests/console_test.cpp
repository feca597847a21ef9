// The console without its form shown: the dialog tree it builds, the commands it queues, and the
// evaluation of the text area's lines with the boxes answered by the test.
#include "main_test_kit/chain_inspector.h"
#include "support/main_project.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Strings = std::vector<std::string>;

// The diagram's active element is a node at "here" with one compartment whose input is "x".
class Console : public main_testing::OpenedProjectTest {
 protected:
  // The base SetUp has to run first, because it opens the project whose first GraphDiagram is
  // taken here, and front() on an empty list is undefined. The links form one path: pointer to
  // diagram, diagram to collection, collection to element, element to compartment. The expressions
  // in the tests are evaluated from that element, so "@location" gives "here" and
  // "compartment/@input" gives "x".
  void SetUp() override {
    OpenedProjectTest::SetUp();
    const int32_t diagram = objectsOf("GraphDiagram").front();
    link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), diagram);
    const int32_t collection = createObject("Collection");
    link("GraphDiagram", "collection", diagram, collection);
    element = createObject("Node");
    setAttr(element, "location", "here");
    link("Collection", "element", collection, element);
    const int32_t compartment = createObject("Compartment");
    setAttr(compartment, "input", "x");
    link("Element", "compartment", element, compartment);
  }

  // The console's form, built and queued as the backquote key does it.
  int32_t displayConsole() {
    // The procedure is looked up by name and called through the given pointer type, so that type
    // has to match the real signature.
    procedure<void (*)()>("display_console")();
    // The last form is taken, not the first, so a test may create another D#Form beforehand and
    // still get the console's own one.
    return objectsOf("D#Form").back();
  }

  // at() throws when the link is missing, so a dialog tree of another shape fails the test instead
  // of yielding an arbitrary object id.
  static int32_t partner(int32_t object, const char* role, size_t index = 0) {
    return partnersOf(object, role).at(index);
  }

  // Types the text and presses Evaluate: the dialog engine's click event has the button as source.
  void evaluate(int32_t form, const std::string& text) {
    // This relies on the order of the form's components: index 0 is the text area, index 1 the
    // box, and the box's first component is Evaluate. Changing the layout of the console means
    // changing these indices too.
    setAttr(partner(form, "component"), "text", text);
    const int32_t click = createObject("D#Event");
    link("D#Event", "source", click, partner(partner(form, "component", 1), "component"));
    procedure<void (*)()>("eval_console_input")();
  }

  // The answers have to be queued before evaluate() runs, one for each expected box, since the
  // boxes are opened during that call.
  void expectBoxes(int count) {
    for (int i = 0; i < count; ++i) ui().answerMessage(platform::ButtonOk, u"");
  }

  int32_t element = 0;
};

// Showing has to be queued before deletion, and both commands must have this form as their sole
// receiver. In the reverse order the form would be gone before the user saw it.
TEST_F(Console, BuildsItsFormAndQueuesShowingThenDeletion) {
  const int32_t form = displayConsole();
  const auto commands = main_test_kit::queuedCommands();
  EXPECT_EQ(main_test_kit::queuedCommandNames(), (Strings{"D#Command ShowModal", "D#Command Delete"}));
  for (const auto& command : commands) EXPECT_EQ(partnersOf(command.id, "receiver"), std::vector<int32_t>{form});

  EXPECT_EQ(attrOf(form, "id"), "Console");
  EXPECT_EQ(attrOf(form, "caption"), "Console");
  EXPECT_EQ(attrOf(form, "buttonClickOnClose"), "true");
  EXPECT_EQ(attrOf(form, "horizontalAlignment"), "-1");
  EXPECT_EQ(attrOf(form, "verticalAlignment"), "0");
  const std::vector<int32_t> components = partnersOf(form, "component");
  ASSERT_EQ(components.size(), 2u);
  const int32_t input = components[0];
  const int32_t box = components[1];
  EXPECT_EQ(main_test_kit::classNameOf(input), "D#TextArea");
  EXPECT_EQ(attrOf(input, "id"), "input");
  EXPECT_EQ(attrOf(input, "text"), "");
  EXPECT_EQ(attrOf(input, "editable"), "true");
  EXPECT_EQ(attrOf(input, "minimumHeight"), "50");
  EXPECT_EQ(attrOf(input, "minimumWidth"), "100");
  EXPECT_EQ(main_test_kit::classNameOf(box), "D#HorizontalBox");
  EXPECT_EQ(attrOf(box, "horizontalAlignment"), "1");

  const std::vector<int32_t> buttons = partnersOf(box, "component");
  ASSERT_EQ(buttons.size(), 2u);
  // Evaluate comes first and is the default button, Exit comes second and is the cancel button.
  // The loop below checks the captions in the same order.
  EXPECT_EQ(partnersOf(form, "defaultButton"), std::vector<int32_t>{buttons[0]});
  EXPECT_EQ(partnersOf(form, "cancelButton"), std::vector<int32_t>{buttons[1]});
  const struct {
    const char* caption;
    const char* procedure;
  } expected[] = {{"Evaluate", "eval_console_input"}, {"Exit", "close_active_form"}};
  // Each button has exactly one handler, for Click. The transformation name is the same for both,
  // so only the caption and the procedure come from the table.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(attrOf(buttons[i], "caption"), expected[i].caption);
    const std::vector<int32_t> handlers = partnersOf(buttons[i], "eventHandler");
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(attrOf(handlers[0], "eventName"), "Click");
    EXPECT_EQ(attrOf(handlers[0], "transformationName"), "main");
    EXPECT_EQ(attrOf(handlers[0], "procedureName"), expected[i].procedure);
  }
}

TEST_F(Console, TheBackquoteKeyDisplaysTheConsole) {
  const int32_t event = createObject("KeyDownEvent");
  setAttr(event, "info", "`");
  procedure<void (*)(T7_Var_2)>("interpet_key_down_event")(cursorOn("KeyDownEvent", event));
  ASSERT_EQ(objectCount("D#Form"), 1);
  EXPECT_EQ(attrOf(objectsOf("D#Form").front(), "caption"), "Console");
  EXPECT_EQ(main_test_kit::queuedCommandNames(), (Strings{"D#Command ShowModal", "D#Command Delete"}));
}

// The text mixes "\r\n" and "\n" as line ends and splits into five lines: two attribute reads, the
// unclosed "element[compartment", an empty line, and the unknown "nosuch". The unclosed and the
// unknown expression both show "null" and do not stop the lines after them.
TEST_F(Console, EachLineGivesOneBoxInOrder) {
  const int32_t form = displayConsole();
  expectBoxes(5);
  evaluate(form, "compartment/@input\r\n@location\nelement[compartment\r\n\nnosuch");
  ASSERT_EQ(ui().messages().size(), 5u) << "the empty line is the empty expression";
  // The fourth text is compared with itself, so this check leaves it open. Only its prefix ":Node"
  // is tested, on the next line.
  EXPECT_EQ(boxTexts(), (Strings{":KPath#AttributeValue\n\tattributeName : String = input\n\tattributeType : String = "
                                 "String\n\tattributeValue : String = x",
                                 ":KPath#AttributeValue\n\tattributeName : String = location\n\tattributeType : String = "
                                 "String\n\tattributeValue : String = here",
                                 "null", boxTexts()[3], "null"}));
  EXPECT_EQ(boxTexts()[3].rfind(":Node", 0), 0u) << "the empty expression reaches the element itself";
  EXPECT_EQ(objectCount("KPath#AttributeValue"), 0) << "each value is deleted once shown";
  // Deletion after showing is meant for the computed values only: the Node reached by the empty
  // expression belongs to the diagram and has to survive.
  EXPECT_EQ(objectCount("Node"), 1);
}

// A wholly empty text has no lines and gives no box, unlike an empty line between others, which
// counts as an expression. No answer is queued, as none is needed.
TEST_F(Console, AnEmptyTextShowsNothing) {
  evaluate(displayConsole(), "");
  EXPECT_TRUE(ui().messages().empty());
}

// The earlier form holds "nosuch", which would show "null". Getting the Boolean result of
// "[compartment]" instead proves that the text is found through the event's source button and not
// through the first form in the repository.
TEST_F(Console, ReadsTheFormOfThePressedButton) {
  const int32_t earlier = createObject("D#Form");
  const int32_t earlierText = createObject("D#TextArea");
  link("D#Container", "component", earlier, earlierText);
  setAttr(earlierText, "text", "nosuch");
  expectBoxes(1);
  evaluate(displayConsole(), "[compartment]");
  EXPECT_EQ(boxTexts(), Strings{":KPath#DataValue\n\ttype : String = Boolean\n\tvalue : String = true"});
  EXPECT_EQ(objectCount("KPath#DataValue"), 0);
}

}  // namespace
