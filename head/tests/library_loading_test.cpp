/*
 * Checks how the head library finds libraries, runs entries in them and walks the command chain
 * afterwards. The fixture opens a project, queues one command and clears the call log, so each
 * expected list starts with the call under test. Tests steer the search by pointing main.tool and
 * main.runtime at folders of test libraries, then compare the recorded calls, the message boxes
 * and the message log. A successful transformation call is followed by a walk, and the failing
 * ones leave the waiting command unwalked.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "head/command_chain.h"
#include "head/lifecycle.h"
#include "head/libraries.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/project_fixture.h"
#include "support/tool_metamodel.h"

namespace {

using namespace head::testing;
using platform::testing::testUi;
using Calls = std::vector<std::string>;

// An open project with one command waiting in the chain, so that a walk shows in the calls.
class LibraryLoadingTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    openProject("");
    queueCommand(u"OkCmd");
    // Clearing comes last, because opening the project has already recorded calls to the engines
    // and to the main library.
    clearRecordedCalls();
  }
};

// What one walk records for the command queued in SetUp: both engines are told about it, in this
// order.
const Calls kWalk = {"VL_Trovi_Continue OkCmd", "VL_Tree_Continue OkCmd"};

// The list is taken by value, so the walk is appended to a copy and the caller's list stays as it
// was.
Calls followedByWalk(Calls calls) {
  calls.insert(calls.end(), kWalk.begin(), kWalk.end());
  return calls;
}

struct FolderCase {
  const char* toolFolder;
  const char* calledLibrary;
};

class LibrarySearchTest : public LibraryLoadingTest, public ::testing::WithParamInterface<FolderCase> {};

// A null entry name runs T7_LibMain, with no session calls around it. The first case finds main in
// the tool folder; the second points the tool folder at one without libraries, so the runtime
// folder's main answers.
TEST_P(LibrarySearchTest, TakesTheToolFolderBeforeTheRuntimeFolder) {
  main.tool = testLibraryFolder(GetParam().toolFolder);
  EXPECT_EQ(VL_Mavo_CallTransform("main.dll", nullptr), 1);
  EXPECT_EQ(recordedCalls(), followedByWalk({GetParam().calledLibrary}));
}

INSTANTIATE_TEST_SUITE_P(Folders, LibrarySearchTest,
                         ::testing::Values(FolderCase{"tool", "tool main T7_LibMain"},
                                           FolderCase{kNoLibraries, "runtime main T7_LibMain"}));

TEST_F(LibraryLoadingTest, NamedEntryRunsInsideASessionAndTheChainIsWalked) {
  EXPECT_EQ(VL_Mavo_CallTransform("main.dll", "T7_Func_Probe"), 1);
  EXPECT_EQ(recordedCalls(),
            followedByWalk({"tool main T7_StartSession", "tool main T7_Func_Probe", "tool main T7_EndSession"}));
}

// The session starts before the missing entry makes the call fail, so T7_StartSession is recorded
// although the answer is 0. Neither T7_EndSession nor a walk follows.
TEST_F(LibraryLoadingTest, MissingEntryLeavesTheSessionOpenAndTheChainUnwalked) {
  EXPECT_EQ(VL_Mavo_CallTransform("main.dll", "T7_Func_Missing"), 0);
  EXPECT_EQ(recordedCalls(), Calls{"tool main T7_StartSession"});
}

// An answer of 0 does not mean that nothing ran: here the entry has done its work before the
// missing T7_EndSession is noticed. The walk is skipped and no message box appears.
TEST_F(LibraryLoadingTest, MissingSessionEndAnswersZeroAfterTheEntryRan) {
  EXPECT_EQ(VL_Mavo_CallTransform("const.dll", "T7_Func_Probe"), 0);
  EXPECT_EQ(recordedCalls(), (Calls{"tool const T7_StartSession", "tool const T7_Func_Probe"}));
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(LibraryLoadingTest, MissingLibraryCallsNothing) {
  EXPECT_EQ(VL_Mavo_CallTransform("absent.dll", nullptr), 0);
  EXPECT_EQ(VL_Mavo_CallTransform("absent.dll", "T7_Func_Probe"), 0);
  EXPECT_TRUE(recordedCalls().empty());
  EXPECT_TRUE(testUi().messages().empty());
}

// Everything the message log files of the test's folder hold, whatever day they are of.
std::string messageLog() {
  std::string text;
  std::error_code error;
  // With the error_code overload a Log folder that does not exist gives an empty range instead of
  // an exception, so the result is an empty string.
  for (const auto& file : std::filesystem::directory_iterator("Log", error)) {
    std::ifstream in(file.path(), std::ios::binary);
    text += std::string(std::istreambuf_iterator<char>(in), {});
  }
  return text;
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search resumes one character after the last match, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Run from outside the runtime folder, commands that need a library are dropped without a box:
// the log says once which library was not found where.
TEST_F(LibraryLoadingTest, MissingLibraryIsNamedOnceInTheMessageLog) {
  // The tool folder keeps its default, which has no such library either, so both folders appear in
  // the expected line. The line also shows that the .dll name asked for is looked up as .so.
  main.runtime = testLibraryFolder(kNoLibraries);
  EXPECT_EQ(VL_Mavo_CallTransform("never_built.dll", "T7_Func_Probe"), 0);
  EXPECT_EQ(VL_Mavo_CallTransform("never_built.dll", nullptr), 0);
  const std::string line = "Library \"never_built.so\" not found in \"" + testLibraryFolder("tool") + "\" and \"" +
                           testLibraryFolder(kNoLibraries) + "\".";
  // Two failed calls must leave one line between them. The whole log is printed if the count is
  // wrong.
  EXPECT_EQ(occurrences(messageLog(), line), 1u) << messageLog();
  EXPECT_TRUE(testUi().messages().empty());
}

class RefusedLibraryNameTest : public LibraryLoadingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedLibraryNameTest, IsReportedAndNotLoaded) {
  testUi().answerMessage(platform::ButtonOk);
  EXPECT_EQ(VL_Mavo_CallTransform(GetParam(), nullptr), 0);
  // An assertion rather than an expectation, because the next lines index the first message and
  // must not run without one.
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].caption, u"Library name error");
  EXPECT_EQ(testUi().messages()[0].icon, platform::MessageIcon::Warning);
  EXPECT_TRUE(recordedCalls().empty());
}

// The test parameters are bare pointers, so this string has to outlive the tests; c_str() of a
// temporary would dangle. The path leads to the main library of the runtime folder, which shows
// that an absolute path is refused even where a library can be loaded by its plain name.
const std::string kRuntimeMain = testLibraryFolder("runtime") + "/main.so";

INSTANTIATE_TEST_SUITE_P(Names, RefusedLibraryNameTest,
                         ::testing::Values("../runtime/main.dll", "..\\runtime\\main.dll", "runtime/main.dll",
                                           kRuntimeMain.c_str(), "..", ""));

TEST_F(LibraryLoadingTest, RefusalQuotesTheName) {
  // The text given along with the answer is the only check in this test, which has no expectation
  // of its own.
  testUi().answerMessage(platform::ButtonOk, u"\"../runtime/main.dll\"");
  VL_Mavo_CallTransform("../runtime/main.dll", "T7_Func_Probe");
}

TEST_F(LibraryLoadingTest, ExceptionOfALibraryIsReportedAndTheWalkGoesOn) {
  testUi().answerMessage(platform::ButtonOk, u"script failed");
  // The project name steers the test's main library: it queues PopUpCmd and then throws. The
  // command still reaches both engines, so what was queued before the exception is not lost.
  openProject("PopUpCmd throw");
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].text, u"T7_LibMain: script failed");
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_OpenProject", "VL_Tree_OpenProject", "VL_Pexo_OpenProject",
                                    "tool main T7_LibMain", "VL_Trovi_Continue PopUpCmd",
                                    "VL_Tree_Continue PopUpCmd", "VL_Tree_Refresh"}));
}

TEST_F(LibraryLoadingTest, DialogEngineComesFromTheRuntimeFolderOnly) {
  EXPECT_EQ(VL_Mavo_CallFormara("FinalizeFormara"), 1);
  EXPECT_EQ(VL_Mavo_CallFormara("NoSuchEntry"), 0);
  // Now only the tool folder holds the dialog engine. The call must fail there, so the log keeps
  // the single entry from the first call.
  main.runtime = testLibraryFolder(kNoLibraries);
  main.tool = testLibraryFolder("runtime");
  EXPECT_EQ(VL_Mavo_CallFormara("FinalizeFormara"), 0);
  EXPECT_EQ(recordedCalls(), Calls{"Formara FinalizeFormara"});
}

TEST_F(LibraryLoadingTest, EngineCallMovesTheCurrentCommandOnEvenWhenTheEngineIsMissing) {
  main.runtime = testLibraryFolder(kNoLibraries);
  // The chain holds the command from SetUp followed by the sentinel. The failed engine call still
  // moves the current position from the first to the second, which decides where the next command
  // is queued.
  const int32_t waiting = VL_Mavo_GetFirstCommand();
  const int32_t sentinel = nextOf(waiting);
  EXPECT_EQ(VL_Mavo_CallFormara("FinalizeFormara"), 0);
  // Queueing starts at the successor, the sentinel, so the new command becomes the head.
  const int32_t added = queueCommand(u"PopUpCmd");
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), added);
  EXPECT_EQ(nextOf(added), sentinel);
}

TEST_F(LibraryLoadingTest, PropertyCommandWithoutPropertyDialogStaysWhileTheWalkGoesOn) {
  main.runtime = testLibraryFolder(kNoLibraries);
  // This walk uses up the command from SetUp; otherwise it would show in the calls compared below.
  VL_Mavo_Continue();
  clearRecordedCalls();
  const int32_t property = queueCommand(u"PropertyDgrCmd");
  queueCommand(u"OkCmd");
  VL_Mavo_Continue();
  // Only OkCmd is recorded, although the property command was queued ahead of it. The property
  // command is passed over without being deleted, as its object still exists.
  EXPECT_EQ(recordedCalls(), kWalk);
  EXPECT_EQ(ObjectExists(property), 1);
  EXPECT_EQ(VL_Mavo_ShowPropertyDialog(), 0);
}

}  // namespace
