// Operations on dialog trees: event handlers, children by id, and closing the active form.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/main_project.h"

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

// The tests build small dialog trees directly in the repository and then run the library
// procedures on them; no dialog has to be shown.
class DialogUtilities : public main_testing::OpenedProjectTest {
 protected:
  static int32_t childOf(int32_t container, const char* className, const std::string& id = {}) {
    const int32_t child = createObject(className);
    // Without an id the attribute is left unset, for children that no test looks up by id.
    if (!id.empty()) setAttr(child, "id", id);
    link("D#Container", "component", container, child);
    return child;
  }

  // The forms that the queued "Close" commands address.
  static std::vector<int32_t> formsClosed() {
    // Closing only queues a command, so the result is read from the queue: a form counts as closed
    // if a "Close" command has it as receiver.
    std::vector<int32_t> forms;
    for (const auto& command : main_test_kit::queuedCommands()) {
      if (command.className == "D#Command" && command.info == "Close") {
        for (int32_t form : partnersOf(command.id, "receiver")) forms.push_back(form);
      }
    }
    return forms;
  }

  void closeActiveForm() { procedure<void (*)()>("close_active_form")(); }
};

TEST_F(DialogUtilities, CloseActiveFormClosesTheFormOfTheEventsSource) {
  const int32_t firstForm = createObject("D#Form");
  const int32_t secondForm = createObject("D#Form");
  // The button sits two levels below the form, so the procedure has to climb through the row to
  // find the form to close.
  const int32_t row = childOf(secondForm, "D#Row");
  const int32_t button = childOf(row, "D#Button");
  const int32_t event = createObject("D#Event");
  setAttr(event, "info", "Click");
  link("D#Event", "source", event, button);
  closeActiveForm();
  // The first form is there as a decoy: it is the one that would be closed if the event were
  // ignored.
  EXPECT_EQ(formsClosed(), std::vector<int32_t>{secondForm}) << "not the first form " << firstForm;
  // The event is used up by the call, so it cannot decide which form a later call closes.
  EXPECT_FALSE(ObjectExists(event));
}

TEST_F(DialogUtilities, CloseActiveFormWithoutAnEventClosesTheFirstForm) {
  const int32_t firstForm = createObject("D#Form");
  createObject("D#Form");
  closeActiveForm();
  EXPECT_EQ(formsClosed(), std::vector<int32_t>{firstForm});
}

TEST_F(DialogUtilities, OneHandlerPerEventName) {
  const int32_t button = createObject("D#Button");
  const auto addHandler = procedure<void (*)(T7_Var_2, std::string, std::string)>("add_d_eventHandler");
  addHandler(cursorOn("D#Button", button), "Click", "first_proc");
  // The same event name again replaces the procedure of the existing handler: three calls leave
  // two handlers, and "Click" runs second_proc.
  addHandler(cursorOn("D#Button", button), "Click", "second_proc");
  addHandler(cursorOn("D#Button", button), "Change", "changed");
  const std::vector<int32_t> handlers = partnersOf(button, "eventHandler");
  ASSERT_EQ(handlers.size(), 2u);
  EXPECT_EQ(main_test_kit::attrOf(handlers[0], "procedureName"), "second_proc");
  EXPECT_EQ(main_test_kit::attrOf(handlers[0], "transformationName"), "main");
  EXPECT_EQ(main_test_kit::attrOf(handlers[1], "eventName"), "Change");
}

TEST_F(DialogUtilities, ChildrenById) {
  const int32_t box = createObject("D#VerticalBox");
  const int32_t firstX = childOf(box, "D#Label", "x");
  childOf(box, "D#Label", "y");
  const int32_t secondX = childOf(box, "D#Label", "x");
  const auto exact = procedure<T7_Var_2 (*)(T7_Var_2, std::string, int32_t)>("get_exact_component_from_container_by_id");
  const auto first = procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("get_component_from_container_by_id");
  // The number counts from 1 and only among children with that id: "y" is skipped, so 2 gives the
  // third child.
  EXPECT_EQ(exact(cursorOn("D#Container", box), "x", 2).getCurrentObjID(), secondX);
  EXPECT_EQ(first(cursorOn("D#Container", box), "x").getCurrentObjID(), firstX);
  EXPECT_TRUE(first(cursorOn("D#Container", box), "z").isNull());
  // Just past the two matches and just below the first: both give null and a message, so the
  // answer is prepared anew in each round.
  for (int32_t n : {3, 0}) {
    ui().answerMessage(platform::ButtonOk, u"Error in get_exact_component_from_container_by_id");
    EXPECT_TRUE(exact(cursorOn("D#Container", box), "x", n).isNull()) << n;
  }
  procedure<void (*)(T7_Var_2)>("delete_container_components")(cursorOn("D#Container", box));
  EXPECT_TRUE(partnersOf(box, "component").empty());
  // The components are deleted and not merely unlinked, so no label is left in the repository.
  EXPECT_EQ(main_test_kit::objectCount("D#Label"), 0);
}

}  // namespace
