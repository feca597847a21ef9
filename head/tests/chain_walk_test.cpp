/*
 * Checks how the command chain is queued, walked and reset, judging by the calls that recording
 * engines log, the commands left in the repository and the message boxes shown. Each test starts
 * from an opened project whose chain holds one "EOC" command. It then creates or queues commands,
 * whose info text can tell the test engines and libraries what to do while the command is carried
 * out, and starts a walk or another chain function. Since a box appears in the middle of such a
 * call, its answer has to be prepared beforehand.
 */
#include <string>
#include <vector>

#include "head/command_chain.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/engine_recorder.h"
#include "support/project_fixture.h"
#include "support/tool_metamodel.h"

namespace {

using namespace head::testing;
using platform::testing::testUi;
using Calls = std::vector<std::string>;

// Builds a call in the form the recorder uses: the name, a blank and the identifier, so 12 gives
// "VL_Trovi_OpenEditor 12".
std::string withId(const char* call, int32_t id) { return std::string(call) + " " + std::to_string(id); }

// An open project whose chain holds only the sentinel.
class ChainTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    openProject("");
    // The class Command also covers its sub classes, so index 0 finds the sentinel although it is
    // an ExecTransfCmd.
    sentinel = GetObjectIdByIndex(classId(u"Command"), 0);
    // Opening the project already calls the engines and the main library; without clearing, those
    // calls would stand in front of the ones a test expects.
    clearRecordedCalls();
  }

  static int32_t commandCount() { return GetObjectNum(classId(u"Command")); }

  void expectBox(std::u16string_view caption, std::u16string_view text) {
    // The assertion leaves this function when the count is not 1, so the accesses to element 0
    // below never reach into an empty list. Exactly one box is allowed, so a test that expects a
    // second one has to clear the first.
    ASSERT_EQ(testUi().messages().size(), 1u);
    EXPECT_EQ(testUi().messages()[0].caption, caption);
    EXPECT_EQ(testUi().messages()[0].text, text);
    EXPECT_EQ(testUi().messages()[0].icon, platform::MessageIcon::Warning);
  }

  int32_t sentinel = 0;
};

TEST_F(ChainTest, ChainOfTheSentinelAloneIsWalkedAtOnce) {
  ASSERT_NE(sentinel, 0);
  EXPECT_EQ(commandCount(), 1);
  EXPECT_EQ(GetObjectTypeId(sentinel), classId(u"ExecTransfCmd"));
  EXPECT_EQ(infoOf(sentinel), u"EOC");
  VL_Mavo_Continue();
  // An ExecTransfCmd that is carried out calls the main library. The empty list therefore shows
  // that the walk stops in front of the sentinel instead of running it.
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), sentinel);
}

TEST_F(ChainTest, QueuedCommandsAreCarriedOutInCreationOrderAndDeleted) {
  const int32_t first = createDiagram(), second = createDiagram(), third = createDiagram();
  queueDiagramCommand(u"ActiveDgrCmd", first);
  queueDiagramCommand(u"CloseDgrCmd", second);
  queueDiagramCommand(u"AfterConfigCmd", third);
  VL_Mavo_Continue();
  // Each of the three classes leads to a different host call with its own diagram, so one
  // comparison proves both the order and the pairing. The tree is not told of these classes.
  EXPECT_EQ(recordedCalls(), (Calls{withId("VL_Trovi_OpenEditor", first), withId("VL_Trovi_CloseEditor", second),
                                    withId("VL_Trovi_AfterConfiguration", third)}));
  EXPECT_EQ(commandCount(), 1);
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), sentinel);
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(ChainTest, QueuedCommandsAreLinkedInFrontOfTheSentinel) {
  const int32_t first = queueCommand(u"OkCmd");
  const int32_t second = queueCommand(u"PasteCmd");
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), first);
  // The second command goes between the first and the sentinel, because linking happens directly
  // in front of the "EOC" command, not at the head.
  EXPECT_EQ(nextOf(first), second);
  EXPECT_EQ(nextOf(second), sentinel);
  EXPECT_EQ(nextOf(sentinel), 0);
}

TEST_F(ChainTest, OnlyTheNewestOfTwoUnqueuedCommandsIsLinked) {
  const int32_t older = createCommand(u"OkCmd");
  const int32_t newer = createCommand(u"OkCmd");
  // One call links one command. The older one stays in the repository without a successor, outside
  // the chain.
  VL_Mavo_EnqueueCmd();
  EXPECT_EQ(nextOf(newer), sentinel);
  EXPECT_EQ(nextOf(older), 0);
}

// One command class and the complete list of calls that carrying it out must produce, in order.
struct DispatchCase {
  const char16_t* commandClass;
  Calls calls;
};

class ChainDispatchTest : public ChainTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(ChainDispatchTest, HandsTheCommandToItsEngineAndDeletesIt) {
  queueCommand(GetParam().commandClass);
  VL_Mavo_Continue();
  EXPECT_EQ(recordedCalls(), GetParam().calls);
  EXPECT_EQ(commandCount(), 1);
  EXPECT_TRUE(testUi().messages().empty());
}

// GoogleTest accepts only letters, digits and underscores in these names, so the "#" is left out:
// "D#FormCmd" becomes "DFormCmd". The class names listed below are plain ASCII, so narrowing each
// character loses nothing.
std::string caseName(const ::testing::TestParamInfo<DispatchCase>& info) {
  std::string name;
  for (const char16_t* c = info.param.commandClass; *c; ++c) {
    if (*c != u'#') name += static_cast<char>(*c);
  }
  return name;
}

// The commands are queued without info and without a diagram. That is why the dialog calls end in
// a blank with nothing behind it, the diagram calls carry the identifier 0, and the main library
// called for ExecTransfCmd queues nothing further.
INSTANTIATE_TEST_SUITE_P(
    ByClass, ChainDispatchTest,
    ::testing::Values(
        DispatchCase{u"D#Command", {"Formara ExecuteDialogCommand "}},
        // One level below D#Command is a dialog command; two levels below is the editor host's.
        DispatchCase{u"D#FormCmd", {"Formara ExecuteDialogCommand "}},
        DispatchCase{u"D#FormPartCmd", {"VL_Trovi_Continue D#FormPartCmd", "VL_Tree_Continue D#FormPartCmd"}},
        // The property dialog deletes the command itself and the tree is not told.
        DispatchCase{u"PropertyDgrCmd", {"vl_property ShowPropertyDialog "}},
        DispatchCase{u"OkCmd", {"VL_Trovi_Continue OkCmd", "VL_Tree_Continue OkCmd"}},
        DispatchCase{u"PopUpCmd", {"VL_Trovi_Continue PopUpCmd", "VL_Tree_Continue PopUpCmd"}},
        DispatchCase{u"SaveDgrCmd", {"VL_Trovi_Continue SaveDgrCmd", "VL_Tree_Continue SaveDgrCmd"}},
        DispatchCase{u"ActiveDgrCmd", {"VL_Trovi_OpenEditor 0"}},
        DispatchCase{u"CloseDgrCmd", {"VL_Trovi_CloseEditor 0"}},
        DispatchCase{u"AfterConfigCmd", {"VL_Trovi_AfterConfiguration 0"}},
        DispatchCase{u"ExecTransfCmd", {"tool main T7_LibMain"}}),
    caseName);

TEST_F(ChainTest, CommandTheEditorHostDoesNotKnowIsReportedAndDeleted) {
  // The answer -1 means that the host does not know the class. The walk reports the class name,
  // but still tells the tree and deletes the command, so the chain does not get stuck on it.
  editorHostScript().continueAnswers[u"PasteCmd"] = -1;
  testUi().answerMessage(platform::ButtonOk);
  queueCommand(u"PasteCmd");
  VL_Mavo_Continue();
  expectBox(u"Unknown command error", u"PasteCmd");
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_Continue PasteCmd", "VL_Tree_Continue PasteCmd"}));
  EXPECT_EQ(commandCount(), 1);
}

TEST_F(ChainTest, TransformationCommandRunsANestedWalkThatStopsInFrontOfIt) {
  // Each word of the info makes the test library queue one command of that class. Both land in
  // front of the running command, which is marked "EOC" meanwhile, so the nested walk carries out
  // these two and stops. Only after that does the outer walk reach the AfterConfigCmd.
  const int32_t transformation = queueCommand(u"ExecTransfCmd", u"ActiveDgrCmd ActiveDgrCmd");
  const int32_t diagram = createDiagram();
  queueDiagramCommand(u"AfterConfigCmd", diagram);
  VL_Mavo_Continue();
  EXPECT_EQ(recordedCalls(), (Calls{"tool main T7_LibMain", "VL_Trovi_OpenEditor 0", "VL_Trovi_OpenEditor 0",
                                    withId("VL_Trovi_AfterConfiguration", diagram)}));
  EXPECT_EQ(ObjectExists(transformation), 0);
  EXPECT_EQ(commandCount(), 1);
  // The event carries the info the command had before it was marked "EOC".
  const int32_t event = currentEvent();
  EXPECT_EQ(GetObjectTypeId(event), classId(u"ExecTransfEvent"));
  EXPECT_EQ(infoOf(event), u"ActiveDgrCmd ActiveDgrCmd");
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(ChainTest, TransformationCommandsNestInsideNestedWalks) {
  // The form class=info gives the queued command an info of its own. The first library call queues
  // an ExecTransfCmd with the info "OkCmd" and a PopUpCmd; the inner ExecTransfCmd calls the
  // library again, which queues the OkCmd in front of it. OkCmd thus runs in the third walk and
  // PopUpCmd in the second.
  queueCommand(u"ExecTransfCmd", u"ExecTransfCmd=OkCmd PopUpCmd");
  VL_Mavo_Continue();
  EXPECT_EQ(recordedCalls(), (Calls{"tool main T7_LibMain", "tool main T7_LibMain", "VL_Trovi_Continue OkCmd",
                                    "VL_Tree_Continue OkCmd", "VL_Trovi_Continue PopUpCmd",
                                    "VL_Tree_Continue PopUpCmd"}));
  EXPECT_EQ(commandCount(), 1);
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), sentinel);
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(ChainTest, EditorAnswerTwoRunsTheMainTransformationBeforeTheTreeIsTold) {
  // With the answer 2 the library call and its nested walk come between the host's call and the
  // tree's, so the tree is told when the queued ActiveDgrCmd has already been carried out.
  editorHostScript().continueAnswers[u"OkCmd"] = 2;
  queueCommand(u"OkCmd", u"ActiveDgrCmd");
  VL_Mavo_Continue();
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_Continue OkCmd", "tool main T7_LibMain", "VL_Trovi_OpenEditor 0",
                                    "VL_Tree_Continue OkCmd"}));
  EXPECT_EQ(commandCount(), 1);
  EXPECT_TRUE(testUi().messages().empty());
}

// Closing a window calls the transformations after the command is gone: that walk carries out
// the rest of the chain, and the outer walk ends where it stopped.
TEST_F(ChainTest, WalkStartedWhileClosingAnEditorCarriesOutTheRestOfTheChain) {
  editorHostScript().closingEventInfo = u"ActiveDgrCmd";
  const int32_t closed = createDiagram(), configured = createDiagram();
  queueDiagramCommand(u"CloseDgrCmd", closed);
  queueDiagramCommand(u"AfterConfigCmd", configured);
  VL_Mavo_Continue();
  // The ActiveDgrCmd queued during the closing runs last: the only "EOC" command left is the
  // sentinel, so it is linked behind the waiting AfterConfigCmd.
  EXPECT_EQ(recordedCalls(), (Calls{withId("VL_Trovi_CloseEditor", closed), "tool main T7_LibMain",
                                    withId("VL_Trovi_AfterConfiguration", configured), "VL_Trovi_OpenEditor 0"}));
  EXPECT_EQ(commandCount(), 1);
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(ChainTest, DialogCommandThatCallsATransformationKeepsItsPlace) {
  queueCommand(u"D#FormCmd", u"transform");
  VL_Mavo_Continue();
  // The editor opens only after T7_EndSession, because a named entry runs inside a session and the
  // chain is walked once that session has ended. This nested walk must not run the dialog command
  // again, so the dialog engine appears once.
  EXPECT_EQ(recordedCalls(),
            (Calls{"Formara ExecuteDialogCommand transform", "tool main T7_StartSession",
                   "tool main T7_Func_QueueActiveDgrCmd", "tool main T7_EndSession", "VL_Trovi_OpenEditor 0"}));
  EXPECT_EQ(commandCount(), 1);
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(ChainTest, DialogCommandLeftBehindAnotherCommandIsReported) {
  testUi().answerMessage(platform::ButtonOk);
  queueCommand(u"D#FormCmd", u"misplace");
  VL_Mavo_Continue();
  // The caption tells which kind of command lost its place at the head, the text gives the exact
  // class.
  expectBox(u"D#Command chain error", u"D#FormCmd");
}

// A transformation that queues a command already marked "EOC" stops the nested walk in front
// of the command being carried out.
TEST_F(ChainTest, TransformationCommandLeftBehindAnotherCommandIsReported) {
  testUi().answerMessage(platform::ButtonOk);
  queueCommand(u"ExecTransfCmd", u"PopUpCmd=EOC");
  VL_Mavo_Continue();
  expectBox(u"ExecTransfCmd chain error", u"ExecTransfCmd");
}

TEST_F(ChainTest, EditorCommandLeftBehindAnotherCommandIsReported) {
  editorHostScript().continueAnswers[u"OkCmd"] = 2;
  testUi().answerMessage(platform::ButtonOk);
  queueCommand(u"OkCmd", u"PopUpCmd=EOC");
  VL_Mavo_Continue();
  expectBox(u"TroviCmd chain error", u"OkCmd");
  // PopUpCmd is never handed to the host, since its own "EOC" mark stops the nested walk in front
  // of it. The tree is still told of the OkCmd despite the error.
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_Continue OkCmd", "tool main T7_LibMain", "VL_Tree_Continue OkCmd"}));
}

TEST_F(ChainTest, PropertyCommandTheDialogLeavesInPlaceEndsTheWalk) {
  testUi().answerMessage(platform::ButtonOk);
  // The info "keep" makes the test dialog leave the command undeleted. The walk relies on the
  // dialog for that deletion, so it has to stop here, or it would meet the same command again and
  // again.
  const int32_t kept = queueCommand(u"PropertyDgrCmd", u"keep");
  VL_Mavo_Continue();
  expectBox(u"Command walk error", u"Corrupted command chain");
  EXPECT_EQ(recordedCalls(), Calls{"vl_property ShowPropertyDialog keep"});
  EXPECT_EQ(ObjectExists(kept), 1);
}

TEST_F(ChainTest, ChainRunningInACircleIsReportedInsteadOfWalked) {
  const int32_t next = GetLinkTypeIdByName(classId(u"Command"), u"next");
  const int32_t first = createCommand(u"OkCmd"), second = createCommand(u"OkCmd");
  // The two commands point at each other, so following "next" from either of them never reaches an
  // end.
  CreateLink(next, first, second);
  CreateLink(next, second, first);
  testUi().answerMessage(platform::ButtonOk);
  VL_Mavo_Continue();
  expectBox(u"Command walk error", u"Corrupted command chain");
  EXPECT_TRUE(recordedCalls().empty());
  // The first box has to go, as expectBox accepts only a single recorded message.
  testUi().clear();
  // Until the next reset no command can be queued.
  testUi().answerMessage(platform::ButtonOk);
  queueCommand(u"PopUpCmd");
  expectBox(u"Command enqueue error", u"Corrupted command chain");
}

TEST_F(ChainTest, QueueingIntoAChainWithoutMarkIsRefused) {
  const int32_t next = GetLinkTypeIdByName(classId(u"Command"), u"next");
  const int32_t other = createCommand(u"OkCmd", u"unmarked");
  // With the sentinel's info overwritten, no command in the ring carries "EOC", so there is no
  // place in front of which a new command could be linked.
  setInfo(sentinel, u"unmarked");
  CreateLink(next, sentinel, other);
  CreateLink(next, other, sentinel);
  testUi().answerMessage(platform::ButtonOk);
  const int32_t refused = queueCommand(u"PopUpCmd");
  expectBox(u"Command enqueue error", u"Corrupted command chain");
  EXPECT_EQ(nextOf(refused), 0);
}

TEST_F(ChainTest, ResetKeepsTheTransformationCommandWithTheHighestIndex) {
  createCommand(u"ExecTransfCmd", u"one");
  createCommand(u"OkCmd");
  const int32_t last = createCommand(u"ExecTransfCmd", u"two");
  createCommand(u"PopUpCmd");
  // Opening again resets the chain. Of the five commands, three are of the class ExecTransfCmd:
  // the old sentinel, "one" and "two". The last of these survives and its info is overwritten with
  // "EOC"; the PopUpCmd created after it does not count, being of another class.
  openProject("");
  EXPECT_EQ(commandCount(), 1);
  EXPECT_EQ(ObjectExists(last), 1);
  EXPECT_EQ(infoOf(last), u"EOC");
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), last);
}

TEST_F(ChainTest, CurrentCommandOfADialogClassStaysCurrent) {
  const int32_t dialog = queueCommand(u"D#FormCmd");
  EXPECT_EQ(VL_Mavo_GetCurrentCommand(classId(u"OkCmd")), 0);
  EXPECT_EQ(VL_Mavo_GetCurrentCommand(classId(u"D#FormCmd")), dialog);
  // Queueing starts at the current command, so the new command goes behind it.
  const int32_t added = queueCommand(u"PopUpCmd");
  EXPECT_EQ(nextOf(dialog), added);
}

TEST_F(ChainTest, CurrentCommandOfAnotherClassMovesTheCurrentCommandOn) {
  const int32_t ok = queueCommand(u"OkCmd");
  EXPECT_EQ(VL_Mavo_GetCurrentCommand(classId(u"OkCmd")), ok);
  // Queueing starts at the successor, the sentinel, so the new command becomes the head.
  const int32_t added = queueCommand(u"PopUpCmd");
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), added);
  EXPECT_EQ(nextOf(added), sentinel);
}

TEST_F(ChainTest, CallTransformationWithoutEventCallsNothing) {
  // Opening the project leaves an event object behind, which has to go before the case without an
  // event can be tested.
  DeleteObjectHard(currentEvent());
  queueCommand(u"OkCmd");
  EXPECT_FALSE(VL_Mavo_CallTransformation(1));
  EXPECT_TRUE(recordedCalls().empty());
  // The flag 0 asks for the walk, which takes place even though no library was called; the result
  // still tells only about the library.
  EXPECT_FALSE(VL_Mavo_CallTransformation(0));
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_Continue OkCmd", "VL_Tree_Continue OkCmd"}));
}

TEST_F(ChainTest, CallTransformationWithEventCallsTheMainLibrary) {
  queueCommand(u"OkCmd");
  EXPECT_TRUE(VL_Mavo_CallTransformation(1));
  // The flag 1 leaves out the walk, so the queued OkCmd reaches no engine.
  EXPECT_EQ(recordedCalls(), Calls{"tool main T7_LibMain"});
}

TEST_F(ChainTest, CallTransformationMainWalksEvenWithoutTheLibrary) {
  // Both folders must lack the library, because the search goes on to the runtime folder when the
  // tool folder does not have it.
  main.tool = testLibraryFolder(kNoLibraries);
  main.runtime = testLibraryFolder(kNoLibraries);
  queueCommand(u"OkCmd");
  EXPECT_FALSE(VL_Mavo_CallTransformationMain());
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_Continue OkCmd", "VL_Tree_Continue OkCmd"}));
}

}  // namespace
