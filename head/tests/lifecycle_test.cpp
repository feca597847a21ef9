/*
 * Checks what the head library tells the engines, and in which order, when it starts, shuts down,
 * and creates, opens or closes a project, and checks the entries that pass a call on. The expected
 * lists are exact sequences, so an extra, missing or swapped call fails a test. Several tests use
 * a command's class name as the project name: the test's main library then queues that command,
 * and the walk after the transformation makes it visible. LifecycleTest begins with the classes in
 * place, while EmptyLifecycleTest begins without them.
 */
#include <QGuiApplication>

#include <string>
#include <vector>

#include "head/command_chain.h"
#include "head/lifecycle.h"
#include "head/libraries.h"
#include "head/window_access.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/project_fixture.h"
#include "support/tool_metamodel.h"

namespace {

using namespace head::testing;
using platform::testing::testUi;
using Calls = std::vector<std::string>;

using LifecycleTest = ProjectTest;
using EmptyLifecycleTest = EmptyProjectTest;

// Starts the head library with a clear shut-down request and forgets the engines' start.
void startHeadLibrary(head::MainWindowAccess& window) {
  VL_Mavo_BiblInit(&window, qApp, QGuiApplication::primaryScreen());
  clearRecordedCalls();
}

// The event is the only one and is named after the project.
void expectSingleEvent(const char16_t* eventClass, const std::u16string& projectName) {
  // The count is taken on the general class and the type on the object itself, so a second event
  // of another kind would be noticed as well.
  EXPECT_EQ(GetObjectNum(classId(u"Event")), 1);
  EXPECT_EQ(GetObjectTypeId(currentEvent()), classId(eventClass));
  EXPECT_EQ(infoOf(currentEvent()), projectName);
}

TEST_F(LifecycleTest, OpenProjectTellsTheEnginesThenTheMainTransformation) {
  openProject("ActiveDgrCmd");
  // The engines hear of the project before T7_LibMain runs, because the walk that follows already
  // calls them. ActiveDgrCmd shows up as an opened editor rather than as a Continue call, and the
  // tree is refreshed last.
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_OpenProject", "VL_Tree_OpenProject", "VL_Pexo_OpenProject",
                                    "tool main T7_LibMain", "VL_Trovi_OpenEditor 0", "VL_Tree_Refresh"}));
  expectSingleEvent(u"OpenProjectEvent", u"ActiveDgrCmd");
  EXPECT_TRUE(testUi().messages().empty());
}

// The print library is bound for the new project before anything can be printed from it.
TEST_F(LifecycleTest, CreateProjectTellsThePrintLibraryToo) {
  main.name = "OkCmd";
  EXPECT_TRUE(VL_Mavo_CreateProject());
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_CreateProject", "VL_Tree_CreateProject", "VL_Pexo_CreateProject",
                                    "tool main T7_LibMain", "VL_Trovi_Continue OkCmd", "VL_Tree_Continue OkCmd",
                                    "VL_Tree_Refresh"}));
  expectSingleEvent(u"CreateProjectEvent", u"OkCmd");
}

// The repository starts without classes, and the meta and const libraries must run before the head
// library looks its classes up. In the opposite order each missing name would raise a message box.
TEST_F(EmptyLifecycleTest, CreateToolRunsTheToolDefinitionBeforeResolvingTheClasses) {
  main.name = "ActiveDgrCmd";
  EXPECT_TRUE(VL_Mavo_CreateTool());
  EXPECT_EQ(recordedCalls(),
            (Calls{"tool meta T7_LibMain", "tool const T7_LibMain", "VL_Trovi_CreateProject", "VL_Tree_CreateProject",
                   "VL_Pexo_CreateProject", "tool main T7_LibMain", "VL_Trovi_OpenEditor 0", "VL_Tree_Refresh"}));
  expectSingleEvent(u"CreateProjectEvent", u"ActiveDgrCmd");
  // The meta library built every class the head library looks for.
  EXPECT_TRUE(testUi().messages().empty());
}

// Neither meta nor const can be found in the tool folder, yet creation goes on. The main library
// then comes from the runtime folder, which the "runtime main" entry shows.
TEST_F(LifecycleTest, CreateToolWithoutToolLibrariesGoesOnAsCreateProject) {
  main.tool = testLibraryFolder(kNoLibraries);
  EXPECT_TRUE(VL_Mavo_CreateTool());
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_CreateProject", "VL_Tree_CreateProject", "VL_Pexo_CreateProject",
                                    "runtime main T7_LibMain", "VL_Tree_Refresh"}));
}

TEST_F(LifecycleTest, OpenProjectWithoutMainLibraryStillTellsTheEnginesAndCreatesTheEvent) {
  main.tool = testLibraryFolder(kNoLibraries);
  main.runtime = testLibraryFolder(kNoLibraries);
  main.name = "Demo";
  EXPECT_TRUE(VL_Mavo_OpenProject());
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_OpenProject", "VL_Tree_OpenProject", "VL_Pexo_OpenProject",
                                    "VL_Tree_Refresh"}));
  expectSingleEvent(u"OpenProjectEvent", u"Demo");
  // No library ran that could have queued a command, so the one Command object comes from opening
  // the project itself.
  EXPECT_EQ(GetObjectNum(classId(u"Command")), 1);
}

TEST_F(EmptyLifecycleTest, EveryMissingNameIsReportedOnceAndTheProjectStillOpens) {
  // The order is that of the lookups. A name appears again when it is looked up again, so "info"
  // is listed twice and "element" three times.
  const std::vector<std::pair<std::u16string, std::u16string>> expected = {
      {u"MM Object type error", u"Event"},           {u"MM Object type error", u"ExecTransfEvent"},
      {u"MM Property type error", u"info"},          {u"MM Object type error", u"OpenProjectEvent"},
      {u"MM Object type error", u"CreateProjectEvent"}, {u"MM Object type error", u"Command"},
      {u"MM Property type error", u"info"},          {u"MM Link type error", u"graphDiagram"},
      {u"MM Link type error", u"next"},              {u"MM Object type error", u"ActiveDgrCmd"},
      {u"MM Object type error", u"PopUpCmd"},        {u"MM Object type error", u"OkCmd"},
      {u"MM Link type error", u"element"},           {u"MM Object type error", u"PasteCmd"},
      {u"MM Link type error", u"element"},           {u"MM Object type error", u"UpdateDgrCmd"},
      {u"MM Object type error", u"CloseDgrCmd"},     {u"MM Object type error", u"SaveDgrCmd"},
      {u"MM Object type error", u"ExecTransfCmd"},   {u"MM Object type error", u"ActiveElementCmd"},
      {u"MM Link type error", u"element"},           {u"MM Object type error", u"D#Command"},
      {u"MM Object type error", u"PropertyDgrCmd"},  {u"MM Object type error", u"AfterConfigCmd"}};
  // One answer is prepared for each expected box before the project opens, since the boxes appear
  // during that call.
  for (size_t i = 0; i < expected.size(); ++i) testUi().answerMessage(platform::ButtonOk);
  EXPECT_TRUE(VL_Mavo_OpenProject());
  ASSERT_EQ(testUi().messages().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(testUi().messages()[i].caption, expected[i].first) << i;
    EXPECT_EQ(testUi().messages()[i].text, expected[i].second) << i;
  }
  // The missing classes do not stop the main transformation, but no command reaches the engines
  // between it and the final refresh.
  EXPECT_EQ(recordedCalls(), (Calls{"VL_Trovi_OpenProject", "VL_Tree_OpenProject", "VL_Pexo_OpenProject",
                                    "tool main T7_LibMain", "VL_Tree_Refresh"}));
}

TEST_F(LifecycleTest, CloseProjectReleasesTheDialogsThenClosesTheEditors) {
  EXPECT_TRUE(VL_Mavo_CloseProject());
  EXPECT_EQ(recordedCalls(), (Calls{"Formara FinalizeFormara", "VL_Trovi_CloseProject"}));
}

// The chain of a closed project names objects that may be others in the next repository.
TEST_F(LifecycleTest, CloseProjectForgetsTheCommandChain) {
  ASSERT_TRUE(VL_Mavo_OpenProject());
  // Without a first command at this point, the zero expected after closing would prove nothing.
  ASSERT_NE(VL_Mavo_GetFirstCommand(), 0);
  EXPECT_TRUE(VL_Mavo_CloseProject());
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), 0);
}

TEST_F(LifecycleTest, CloseProjectWithoutDialogEngineStillClosesTheEditors) {
  // The dialog engine is looked for in the runtime folder only, so this removes it. Its call drops
  // out of the list and closing still answers true.
  main.runtime = testLibraryFolder(kNoLibraries);
  EXPECT_TRUE(VL_Mavo_CloseProject());
  EXPECT_EQ(recordedCalls(), Calls{"VL_Trovi_CloseProject"});
}

// Shutting down is not the start in reverse: Trovi, Tree, Pexo are started in that order, but Tree
// closes first, then Trovi, and Pexo is released last.
TEST_F(LifecycleTest, StartAndShutDownTellTheEnginesInTheirOrder) {
  VL_Mavo_BiblInit(&main, qApp, QGuiApplication::primaryScreen());
  EXPECT_EQ(VL_Mavo_GetMainForm(), &main);
  EXPECT_TRUE(VL_Mavo_BiblExit());
  EXPECT_EQ(recordedCalls(),
            (Calls{"VL_Trovi_Init", "VL_Tree_Init", "VL_Pexo_Init", "VL_Tree_Close", "VL_Trovi_Close",
                   "VL_Pexo_Release"}));
}

TEST_F(LifecycleTest, ShutDownCallsTheRequestedEntryFirst) {
  startHeadLibrary(main);
  // The request is only stored here and runs at shut-down, before the engines close.
  // T7_StartSession serves as an ordinary entry: unlike a named transformation call, the request
  // gets no session around it and no walk after it.
  VL_Mavo_CallAtExit("const.dll", "T7_StartSession");
  EXPECT_TRUE(VL_Mavo_BiblExit());
  EXPECT_EQ(recordedCalls(), (Calls{"tool const T7_StartSession", "VL_Tree_Close", "VL_Trovi_Close", "VL_Pexo_Release"}));
}

TEST_F(LifecycleTest, StartClearsTheShutDownRequest) {
  // Made before the start on purpose: VL_Mavo_BiblInit drops the request, so a request counts only
  // if it is made after the start. The other shut-down tests therefore call startHeadLibrary
  // first.
  VL_Mavo_CallAtExit("const.dll", "T7_StartSession");
  VL_Mavo_BiblInit(&main, qApp, QGuiApplication::primaryScreen());
  VL_Mavo_BiblExit();
  EXPECT_EQ(recordedCalls(),
            (Calls{"VL_Trovi_Init", "VL_Tree_Init", "VL_Pexo_Init", "VL_Tree_Close", "VL_Trovi_Close",
                   "VL_Pexo_Release"}));
}

TEST_F(LifecycleTest, ShutDownRequestNamesAreCutTo64Characters) {
  startHeadLibrary(main);
  // This name is exactly 64 characters long. With "Beyond" added it has 70, so the last six must
  // be cut for the entry to be found and recorded.
  const std::string entry = "T7_Func_CalledAtShutDownWithANameThatFillsAllSixtyFourCharacters";
  VL_Mavo_CallAtExit("main.dll", (entry + "Beyond").c_str());
  VL_Mavo_BiblExit();
  EXPECT_EQ(recordedCalls(), (Calls{"tool main " + entry, "VL_Tree_Close", "VL_Trovi_Close", "VL_Pexo_Release"}));
}

struct ForwarderCase {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing. Entries with
  // another return type are converted with int32_t{...}, which would not compile if the conversion
  // could lose a value.
  int32_t (*call)();
  int32_t answer;
  Calls calls;
};

class ForwarderTest : public LifecycleTest, public ::testing::WithParamInterface<ForwarderCase> {};

TEST_P(ForwarderTest, PassesTheCallOnAndAnswersWhatTheEngineAnswered) {
  EXPECT_EQ(GetParam().call(), GetParam().answer);
  EXPECT_EQ(recordedCalls(), GetParam().calls);
}

// The expected answers differ, with 17 for printing, so an entry that always answered the same
// value would fail. The argument 42 must turn up in the recorded call, which shows that it is
// passed on unchanged. Some entries make two calls whose order matters: export and printing save
// the editors first, so that unsaved changes are not left out, and closing all diagrams closes the
// dialog windows before the editors.
INSTANTIATE_TEST_SUITE_P(
    ByEntry, ForwarderTest,
    ::testing::Values(
        ForwarderCase{"CloseTree", [] { return VL_Mavo_CloseTree(); }, 1, {"VL_Tree_CloseProject"}},
        ForwarderCase{"OpenProjectDiagram", [] { return int32_t{VL_Mavo_OpenProjectDiagram()}; }, 0,
                      {"VL_Trovi_OpenProjectDiagram"}},
        ForwarderCase{"OpenMetaModel", [] { return int32_t{VL_Mavo_OpenMetaModel()}; }, 1, {"VL_Trovi_OpenMetaModel"}},
        ForwarderCase{"OpenProfile", [] { return int32_t{VL_Mavo_OpenProfile()}; }, 0, {"VL_Trovi_OpenProfile"}},
        ForwarderCase{"OpenDiagram", [] { return int32_t{VL_Mavo_OpenDiagram(42)}; }, 0, {"VL_Trovi_OpenEditor 42"}},
        ForwarderCase{"CloseDiagram", [] { return int32_t{VL_Mavo_CloseDiagram(42)}; }, 1,
                      {"VL_Trovi_CloseEditor 42"}},
        ForwarderCase{"CloseAllDiagrams", [] { return int32_t{VL_Mavo_CloseAllDiagrams()}; }, 1,
                      {"Formara CloseAllDialogWindows", "VL_Trovi_CloseAllEditors"}},
        ForwarderCase{"SaveAllDiagrams", [] { return int32_t{VL_Mavo_SaveAllDiagrams()}; }, 1,
                      {"VL_Trovi_SaveAllEditors"}},
        ForwarderCase{"ExportProjectToHTML", [] { return VL_Mavo_ExportProjectToHTML(); }, 1,
                      {"VL_Trovi_SaveAllEditors", "VL_Pexo_ExportProjectToHTML"}},
        ForwarderCase{"PrintDiagram", [] { return VL_Mavo_PrintDiagram(42); }, 17,
                      {"VL_Trovi_SaveAllEditors", "VL_Pexo_PrintDiagram 42"}}),
    [](const ::testing::TestParamInfo<ForwarderCase>& info) { return std::string(info.param.name); });

}  // namespace
