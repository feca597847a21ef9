// The dialog commands: words and failure texts, modal runs and their nesting, non-modal
// windows, closing every window and writing the windows' places back.
#include <QMdiArea>
#include <QPointer>
#include <stdexcept>

#include "commands/dialog_commands.h"
#include "engine_fixture.h"
#include "forms/dialog_form.h"
#include "metamodel/conversions.h"
#include "metamodel/registry.h"
#include "platform/testing/recording_ui.h"
#include "state/open_dialogs.h"

namespace formara::testing {
namespace {

using platform::testing::testUi;

// Cases queue one command as the head of the recording host's chain, run it through
// executeDialogCommand and check the answer, the command's info afterwards and the list of open
// windows. The modal hook plays the user while ShowModal blocks, so it has to be set before that
// command runs. In the same way an expected message gets its answer before the command that shows
// it. openDialogs and currentDialogForm are global state that outlives a command, and the
// fixture's TearDown resets both.
class CommandsTest : public EngineTest {};

// Needs no project, so it runs without the fixture. The whole word has to match: "Closed" against
// "Close" is false although one starts with the other, and an empty word equals another empty one
// but not "Close".
TEST(SameInfoTextTest, ComparesWithoutCase) {
  struct Case {
    std::u16string a, b;
    bool same;
  } const cases[] = {{u"close", u"Close", true}, {u"CLOSE", u"Close", true}, {u"", u"", true},
                     {u"", u"Close", false},     {u"Closed", u"Close", false}, {u"showmodal", u"ShowModal", true}};
  for (const Case& c : cases) EXPECT_EQ(sameInfoText(c.a, c.b), c.same) << metamodel::toStdString(c.a);
}

// The text repeats the word as the command spells it: "show" stays in lower case in the message
// although it is recognised as Show.
TEST_F(CommandsTest, RefusalsNameTheCommand) {
  const metamodel::Label label = metamodel::Label::create();
  struct Case {
    std::u16string info;
    // An empty receiver has the identifier 0, for which execute() links nothing; that gives the
    // first row a command without any receiver.
    metamodel::Component receiver;
    const char16_t* text;
  } const cases[] = {
      {u"Close", {}, u"Formara: Could not execute command Close since there is no component specified to operate with."},
      {u"ShowModal", label.asComponent(), u"Formara: Could not execute command ShowModal since it must be linked to a form."},
      {u"show", label.asComponent(), u"Formara: Could not execute command show since it must be linked to a form."},
      {u"Refresh", label.asComponent(),
       u"Formara: Could not execute command Refresh since the form could not be identified."},
  };
  for (const Case& c : cases) {
    testUi().answerMessage(platform::ButtonOk, c.text);
    EXPECT_FALSE(execute(c.info, c.receiver)) << metamodel::toStdString(c.info);
  }
  // lastCommand is the one of the last row, so the Refresh row has to stay at the end of the
  // table.
  EXPECT_EQ(lastCommand.getInfo(), u"EOC");  // a refused Refresh is marked all the same
}

// The rows build on each other: the third opens the form and it stays open, so a row that expects
// a closed window must come before it.
TEST_F(CommandsTest, TreeCommandsNeedATreeInAnOpenWindow) {
  const metamodel::Form form = makeForm();
  const metamodel::Tree tree = metamodel::Tree::create();
  form.asContainer().component().add(tree.asComponent());
  struct Case {
    metamodel::Component receiver;
    bool open;
    const char16_t* text;
  } const cases[] = {
      {form.asComponent(), false, u"since it is not linked to a D#Tree instance."},
      {tree.asComponent(), false, u"since the form where the tree lies could not be found."},
      {tree.asComponent(), true, u"Formara: command D#ExpandTreeNodeCmd is not linked to any D#TreeNode"},
  };
  for (const Case& c : cases) {
    if (c.open) {
      EXPECT_TRUE(execute(u"Show", form.asComponent()));
    }
    // Built by hand because execute() creates a plain Command, while the tree command is told by
    // its class and leaves its info empty.
    const metamodel::Command command = metamodel::ExpandTreeNodeCmd::create().asCommand();
    command.receiver().add(c.receiver);
    host.head = command.id();
    testUi().answerMessage(platform::ButtonOk, c.text);
    EXPECT_FALSE(executeDialogCommand());
    // The mark is set once the window of the tree is found. The two earlier refusals leave the
    // info as it was, unlike a refused Refresh.
    EXPECT_EQ(command.getInfo(), c.open ? u"EOC" : u"");
  }
}

// In contrast to the refusals above, these three answer false without a message: a word that is
// not known, an empty word, and Close for a form that has no window.
TEST_F(CommandsTest, UnknownWordsAndClosedFormsDoNothing) {
  const metamodel::Form form = makeForm();
  EXPECT_FALSE(execute(u"Open", form.asComponent()));
  EXPECT_FALSE(execute(u"", form.asComponent()));
  EXPECT_FALSE(execute(u"Close", form.asComponent()));
  EXPECT_TRUE(testUi().messages().empty());
}

// ShowModal returns after the hook has returned, so the checks inside the hook see the running
// dialog and those after it see what is left once the run is over.
TEST_F(CommandsTest, ShowModalRunsTheFormUntilACloseCommand) {
  const metamodel::Form form = makeForm();
  bool shown = false;
  onModal([&](QDialog& dialog) {
    shown = dialog.isVisible();
    EXPECT_EQ(currentDialogForm().id(), form.id());
    // ShowModal is marked as done while its dialog still runs, not when it ends.
    EXPECT_EQ(lastCommand.getInfo(), u"EOC");
    // Each execute() replaces lastCommand. The ShowModal command is kept here and put back at the
    // end of the hook, so that the last check of the case looks at it and not at a Close.
    const metamodel::Command showModal = lastCommand;
    EXPECT_TRUE(execute(u"close"));  // no receiver: the running dialog
    EXPECT_EQ(dialog.result(), AbortResult);
    EXPECT_FALSE(execute(u"close"));  // the dialog is no longer current
    lastCommand = showModal;
  });
  // Meant for the second close in the hook: the first one has ended the current dialog, so a Close
  // without receiver has nothing left to work on and is refused with this text.
  testUi().answerMessage(platform::ButtonOk, u"no component specified");
  EXPECT_TRUE(execute(u"ShowModal", form.asComponent()));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(currentDialogForm().id(), 0);
  EXPECT_EQ(lastCommand.getInfo(), u"EOC");
}

// The hook is entered again from inside itself: depth 1 is the outer dialog, whose ShowModal
// brings up the inner one as depth 2. The inner run ends completely before the outer hook goes on.
// One level closes without a receiver and the other with one, and both end with AbortResult.
TEST_F(CommandsTest, NestedModalDialogsRestoreTheOuterOne) {
  const metamodel::Form outer = makeForm();
  const metamodel::Form inner = makeForm();
  int depth = 0;
  onModal([&](QDialog& dialog) {
    ++depth;
    if (depth == 1) {
      EXPECT_TRUE(execute(u"ShowModal", inner.asComponent()));
      EXPECT_EQ(currentDialogForm().id(), outer.id());  // back to the outer dialog
      EXPECT_EQ(openDialogs().size(), 1u);
      EXPECT_TRUE(execute(u"Close"));
    } else {
      EXPECT_EQ(currentDialogForm().id(), inner.id());
      EXPECT_EQ(openDialogs().size(), 2u);
      EXPECT_TRUE(execute(u"Close", inner.asComponent()));
    }
    EXPECT_EQ(dialog.result(), AbortResult);
  });
  EXPECT_TRUE(execute(u"ShowModal", outer.asComponent()));
  EXPECT_EQ(depth, 2);
  EXPECT_TRUE(openDialogs().empty());
}

// The exception leaves the hook in the middle of the modal run. The command still answers true,
// and the window, its entry in the list and the current form are all cleaned up. The QPointer
// turns null when the dialog is destroyed, which a plain pointer could not show.
TEST_F(CommandsTest, AnErrorInAModalRunLeavesNoWindowBehind) {
  const metamodel::Form form = makeForm();
  QPointer<QDialog> window;
  onModal([&](QDialog& dialog) {
    window = &dialog;
    throw std::runtime_error("broken procedure");
  });
  EXPECT_TRUE(execute(u"ShowModal", form.asComponent()));
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(currentDialogForm().id(), 0);
}

// One form may have several windows. Each Close takes away one of them, the oldest first, so two
// are needed before Delete is accepted.
TEST_F(CommandsTest, ShowOpensMdiChildrenAndDeleteWaitsForClose) {
  QMdiArea area;
  host.area = &area;
  const metamodel::Form form = makeForm();
  EXPECT_TRUE(execute(u"Show", form.asComponent()));
  EXPECT_TRUE(execute(u"Show", form.asComponent()));
  ASSERT_EQ(openDialogs().size(), 2u);
  EXPECT_EQ(area.subWindowList().size(), 2);
  // Show leaves its word in the command, where ShowModal and Refresh replace it by the end mark.
  EXPECT_EQ(lastCommand.getInfo(), u"Show");

  testUi().answerMessage(platform::ButtonOk, u"Formara: Could not delete the form  since it must be closed first.");
  EXPECT_FALSE(execute(u"Delete", form.asComponent()));
  // Taken before the Close, because the second window moves from index 1 to index 0 when the first
  // entry is removed.
  QPointer<DialogForm> second = openDialogs()[1].window;
  EXPECT_TRUE(execute(u"Close", form.asComponent()));
  ASSERT_EQ(openDialogs().size(), 1u);
  EXPECT_EQ(openDialogs()[0].window, second);
  testUi().answerMessage(platform::ButtonOk, u"must be closed first");
  EXPECT_FALSE(execute(u"Delete", form.asComponent()));
  EXPECT_TRUE(execute(u"Close", form.asComponent()));
  EXPECT_TRUE(execute(u"Delete", form.asComponent()));
  EXPECT_EQ(metamodel::Form::instanceCount(), 0);
}

// The label lies two levels down, in a box in the form, so the search has to climb through each
// container. A label outside any form is refused in RefusalsNameTheCommand.
TEST_F(CommandsTest, RefreshFindsTheWindowOfAComponentInside) {
  const metamodel::Form form = makeForm();
  const metamodel::HorizontalBox box = metamodel::HorizontalBox::create();
  const metamodel::Label label = metamodel::Label::create();
  form.asContainer().component().add(box.asComponent());
  box.asContainer().component().add(label.asComponent());
  EXPECT_TRUE(execute(u"Show", form.asComponent()));
  EXPECT_TRUE(execute(u"Refresh", label.asComponent()));
  EXPECT_EQ(lastCommand.getInfo(), u"EOC");
}

TEST_F(CommandsTest, CloseAllSkipsWindowsFreedMeanwhileAndKeepsTheCommand) {
  const metamodel::Form first = makeForm();
  const metamodel::Form second = makeForm();
  EXPECT_TRUE(execute(u"Show", first.asComponent()));
  EXPECT_TRUE(execute(u"Show", second.asComponent()));
  // Frees the window behind the list's back: its entry stays, with a null pointer, which is why
  // two entries are still counted at the end.
  delete openDialogs()[0].window.data();
  const metamodel::Command waiting = metamodel::Command::create();
  waiting.setInfo(u"Refresh");
  host.head = waiting.id();
  // Neither form has handlers: the close request goes to the main library, which closes
  // nothing here.
  closeAllDialogWindows();
  // One call for two entries: the surviving window asks the library, the freed one is passed over.
  EXPECT_EQ(host.calls, std::vector<std::string>{"main.dll"});
  EXPECT_EQ(waiting.getInfo(), u"Refresh");
  EXPECT_EQ(openDialogs().size(), 2u);
}

// The numbers are set on the window alone, so finding them in the form afterwards shows that
// finalizeFormara copied them.
TEST_F(CommandsTest, FinalizeWritesThePlacesBackAndEmptiesTheRegistry) {
  const metamodel::Form form = makeForm();
  EXPECT_TRUE(execute(u"Show", form.asComponent()));
  QPointer<DialogForm> window = openDialogs()[0].window;
  window->setGeometry(40, 50, 300, 200);
  finalizeFormara();
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(form.getLeft(), 40);
  EXPECT_EQ(form.getTop(), 50);
  EXPECT_EQ(form.getWidth(), 300);
  EXPECT_EQ(form.getHeight(), 200);
}

// A form opens where it was last closed; a new one over the middle of the main window.
TEST_F(CommandsTest, AFormOpensAtItsStoredPlaceOrCentredOverTheMainWindow) {
  QWidget owner;
  owner.setGeometry(300, 200, 800, 600);
  owner.show();
  host.owner = &owner;
  const metamodel::Form fresh = makeForm();
  EXPECT_TRUE(execute(u"Show", fresh.asComponent()));
  const metamodel::Form placed = makeForm();
  placed.setLeft(40);
  placed.setTop(50);
  EXPECT_TRUE(execute(u"Show", placed.asComponent()));
  ASSERT_EQ(openDialogs().size(), 2u);
  // Centres are compared with a tolerance of 2 pixels in all, since halving an even width or
  // height is rounded.
  const QPoint offset = openDialogs()[0].window->geometry().center() - owner.geometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  EXPECT_EQ(openDialogs()[1].window->pos(), QPoint(40, 50));
  // The owner is a local that is destroyed before TearDown runs, so the windows are freed and the
  // host's pointer to it is reset here.
  for (auto& open : openDialogs()) delete open.window.data();
  openDialogs().clear();
  host.owner = nullptr;
}

// A project switch between the last command and the shut-down: the identifiers of the new
// project are used.
TEST_F(CommandsTest, FinalizeAfterAProjectSwitchUsesTheNewProject) {
  EXPECT_TRUE(execute(u"Show", makeForm().asComponent()));
  // The entry belongs to a form of the project that is about to be disconnected, so it is dropped
  // first.
  openDialogs().clear();
  metamodel::testing::disconnectProject();
  ASSERT_NO_FATAL_FAILURE(metamodel::testing::connectEmptyProject("Other"));
  ASSERT_NO_FATAL_FAILURE(metamodel::testing::buildToolMetamodel());
  const metamodel::Form form = makeForm();
  EXPECT_TRUE(execute(u"Show", form.asComponent()));
  metamodel::initialize(false);
  finalizeFormara();
  // Show has left the form without a stored place, so a left edge can only come from
  // finalizeFormara writing it back.
  EXPECT_TRUE(form.hasLeft());
}

// A command that is not known is traced too, before it is turned down. The leading blanks of the
// second line are part of the expected text.
TEST_F(CommandsTest, TheTraceNamesEachCommand) {
  EXPECT_FALSE(execute(u"Open", makeForm().asComponent()));
  EXPECT_EQ(debugLines(), (std::vector<std::string>{"Formara: command.info=Open",
                                                    "              rComponent.isKindOfForm()=true"}));
}

TEST_F(CommandsTest, CloseAllLeavesARunningModalDialogOpen) {
  const metamodel::Form form = makeForm();
  onModal([&](QDialog& dialog) {
    closeAllDialogWindows();
    EXPECT_TRUE(dialog.isVisible());
    // The modal dialog is not even asked: no close event reaches the library.
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(lastCommand.getInfo(), u"EOC");
    EXPECT_TRUE(execute(u"Close"));
  });
  EXPECT_TRUE(execute(u"ShowModal", form.asComponent()));
}

// While a window is open its form holds no place; closing the project or finalizing writes it
// back.
TEST_F(CommandsTest, StoredPlaceIsTakenOverAndRemoved) {
  const metamodel::Form form = makeForm();
  form.setLeft(30);
  form.setTop(40);
  form.setWidth(999);
  form.setHeight(999);
  EXPECT_TRUE(execute(u"Show", form.asComponent()));
  EXPECT_FALSE(form.hasLeft() || form.hasTop() || form.hasWidth() || form.hasHeight());
}

}  // namespace
}  // namespace formara::testing
