// Events of a dialog window: handler lookup, event objects, the calls into transformations and
// the routing of the close box.
#include <QPointer>

#include "engine_fixture.h"
#include "events/dialog_events.h"
#include "forms/dialog_form.h"
#include "platform/testing/recording_ui.h"
#include "state/open_dialogs.h"

namespace formara::testing {
namespace {

using platform::testing::testUi;

// An event starts at a window, findEventHandler decides whether it is raised and for which
// handler, and raiseDialogEvent makes an Event object that lives for the length of the call into
// the library. The recording host stands in for that library: calls lists the names asked for, and
// transformation acts as the procedure. A procedure can run commands itself, which is how a close
// box or a button ends up closing the dialog that raised the event.
class EventsTest : public EngineTest {};

// Two handlers that differ only in case tell an exact match from a loose one; command words, in
// contrast, are compared without case. As soon as the window has handlers, an event that none of
// them names is not raised.
TEST_F(EventsTest, HandlersMatchTheEventNameExactly) {
  const metamodel::Form form = makeForm();
  const metamodel::Button button = metamodel::Button::create();
  form.asContainer().component().add(button.asComponent());
  addHandler(form.asComponent(), u"click", u"lower");
  addHandler(form.asComponent(), u"Click", u"upper");
  DialogForm window(nullptr, form);
  ASSERT_TRUE(window.hasEventHandlers());
  const HandlerChoice chosen = findEventHandler(window, form.asComponent(), u"Click");
  EXPECT_TRUE(chosen.raise);
  EXPECT_EQ(chosen.handler.getProcedureName(), u"upper");
  EXPECT_FALSE(findEventHandler(window, form.asComponent(), u"Close").raise);
  EXPECT_FALSE(findEventHandler(window, button.asComponent(), u"Change").raise);
}

// With no handler in the whole dialog the choice is to raise with handler 0. Such an event has no
// procedure name, so the library is called without an entry.
TEST_F(EventsTest, ADialogWithoutHandlersRaisesEveryEventForTheMainLibrary) {
  const metamodel::Form form = makeForm();
  DialogForm window(nullptr, form);
  const HandlerChoice chosen = findEventHandler(window, form.asComponent(), u"Anything");
  EXPECT_TRUE(chosen.raise);
  EXPECT_TRUE(chosen.handler.isId(0));
  int events = 0;
  // Counted during the call because the object is gone afterwards: 1 inside, 0 after
  // raiseDialogEvent returns.
  host.transformation = [&] { events = metamodel::Event::instanceCount(); };
  raiseDialogEvent(window, form.asComponent(), u"Anything", metamodel::Button::none());
  EXPECT_EQ(host.calls, std::vector<std::string>{"main.dll"});
  EXPECT_EQ(events, 1);
  EXPECT_EQ(metamodel::Event::instanceCount(), 0);
}

TEST_F(EventsTest, TheEventCarriesNameSourceAndForm) {
  const metamodel::Form form = makeForm();
  addHandler(form.asComponent(), u"Close", u"closeIt");
  // With this switched off the close request raises the form's own Close event instead of a
  // button's Click.
  form.setButtonClickOnClose(false);
  DialogForm window(nullptr, form);
  host.transformation = [&] {
    // A failed ASSERT in a lambda leaves the lambda only; the rest of the case still runs.
    ASSERT_EQ(metamodel::Event::instanceCount(), 1);
    const metamodel::Event event = metamodel::Event::instance(0);
    EXPECT_EQ(event.getInfo(), u"Close");
    EXPECT_EQ(event.getEventName(), u"Close");
    EXPECT_EQ(event.source().at(0).id(), form.id());
    EXPECT_EQ(event.form().at(0).id(), form.id());
  };
  // The procedure closes nothing here, so the request answers false.
  EXPECT_FALSE(window.closeRequest(1));
  EXPECT_EQ(host.calls, std::vector<std::string>{"main.dll/T7_Func_closeIt"});
}

// The close box becomes a Click of the cancel button, and the procedure decides: in the first
// round it does nothing and the dialog stays visible, in the second it runs Close and the dialog
// goes.
TEST_F(EventsTest, TheCloseBoxReachesTheCancelButtonsHandlerAndClosesOnlyWhenItSaysSo) {
  const metamodel::Form form = makeForm();
  const metamodel::Button cancel = metamodel::Button::create();
  form.asContainer().component().add(cancel.asComponent());
  addHandler(cancel.asComponent(), u"Click", u"cancel");
  for (const bool closes : {false, true}) {
    int calls = 0;
    host.transformation = [&] {
      ++calls;
      if (closes) {
        EXPECT_TRUE(execute(u"Close"));
      }
    };
    onModal([&](QDialog& dialog) {
      static_cast<DialogForm&>(dialog).cancelButton = cancel;
      dialog.close();
      EXPECT_EQ(dialog.isVisible(), !closes);
      // No command has ended the run in this round, so the hook ends it itself.
      if (!closes) static_cast<DialogForm&>(dialog).endModalRun(AbortResult);
    });
    EXPECT_TRUE(execute(u"ShowModal", form.asComponent()));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openDialogs().empty() || !closes);
    // The next round starts with an empty list whatever this one left in it.
    openDialogs().clear();
  }
}

TEST_F(EventsTest, EscWithoutCancelButtonDoesNothing) {
  const metamodel::Form form = makeForm();
  onModal([&](QDialog& dialog) {
    // QDialog calls reject() for the Esc key, and by default it would hide the dialog.
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(execute(u"Close"));
  });
  EXPECT_TRUE(execute(u"ShowModal", form.asComponent()));
  EXPECT_TRUE(host.calls.empty());
}

// An empty library name becomes main, and a procedure gets the prefix T7_Func_. With both empty
// only main.dll is left, without an entry.
TEST_F(EventsTest, LibraryAndProcedureNames) {
  struct Case {
    std::string library, procedure, call;
  } const cases[] = {{"", "", "main.dll"}, {"", "go", "main.dll/T7_Func_go"}, {"const", "go", "const.dll/T7_Func_go"}};
  for (const Case& c : cases) {
    host.calls.clear();
    callHandlerTransformation(c.library, c.procedure);
    EXPECT_EQ(host.calls, std::vector<std::string>{c.call}) << c.call;
  }
}

TEST_F(EventsTest, MissingOrUnsafeNamesAreShown) {
  host.libraryFound = false;
  testUi().answerMessage(platform::ButtonOk, u"Formara: Could not call T7_Func_go in tools.dll.");
  callHandlerTransformation("tools", "go");
  // The failed call is recorded as well. The count stays at 1 to the end of the case, because
  // names that are not plain are turned down before the host is asked.
  EXPECT_EQ(host.calls.size(), 1u);
  for (const char* library : {"../evil", "/tmp/x", "a b"}) {
    testUi().answerMessage(platform::ButtonOk, u"only plain names are allowed");
    callHandlerTransformation(library, "go");
  }
  testUi().answerMessage(platform::ButtonOk, u"only plain names are allowed");
  callHandlerTransformation("main", "go;rm");
  EXPECT_EQ(host.calls.size(), 1u);
}

// A click works in the order open, close, delete, and a close step without a running modal dialog
// ends it. The first click therefore queues the target and deletes nothing, leaving 2 forms; the
// second one, inside the modal run, gets through to the delete and leaves 1. The host only counts
// queued commands, so the target never opens.
TEST_F(EventsTest, ButtonClickOpensClosesAndDeletes) {
  const metamodel::Form form = makeForm();
  const metamodel::Form target = makeForm();
  const metamodel::Button button = metamodel::Button::create();
  form.asContainer().component().add(button.asComponent());
  button.formOnClick().add(target);
  button.setCloseOnClick(true);
  button.setDeleteOnClick(true);
  // No modal dialog runs: the click opens the target and stops at the close step.
  performButtonClick(button);
  EXPECT_EQ(host.enqueued, 1);
  EXPECT_EQ(metamodel::Form::instanceCount(), 2);
  onModal([&](QDialog& dialog) {
    performButtonClick(button);
    EXPECT_EQ(dialog.result(), AbortResult);
  });
  EXPECT_TRUE(execute(u"ShowModal", form.asComponent()));
  EXPECT_EQ(metamodel::Form::instanceCount(), 1);
  EXPECT_TRUE(openDialogs().empty());
}

// Unlike the Delete command, which refuses while a window is open, the button closes the form's
// windows itself. The closed window is hidden and off the list but not yet freed when the click
// returns, so it can still be asked whether it is visible.
TEST_F(EventsTest, DeleteOnClickClosesTheWindowsOfTheFormFirst) {
  const metamodel::Form form = makeForm();
  const metamodel::Button button = metamodel::Button::create();
  form.asContainer().component().add(button.asComponent());
  button.setDeleteOnClick(true);
  EXPECT_TRUE(execute(u"Show", form.asComponent()));
  QPointer<DialogForm> window = openDialogs()[0].window;
  performButtonClick(button);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(metamodel::Form::instanceCount(), 0);
}

}  // namespace
}  // namespace formara::testing
