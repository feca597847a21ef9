// The head library over the built metamodel: its name binding finds everything, "New tool"
// runs the meta library, and the command chain walks in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "head/command_chain.h"
#include "head/lifecycle.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/headless_window.h"
#include "support/repository_project.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace toolmm::testing {
namespace {

using platform::testing::testUi;

class HeadLibraryTest : public EmptyToolTest {
 protected:
  void SetUp() override {
    EmptyToolTest::SetUp();
    std::filesystem::create_directories(libraries);
    head::setMainWindow(&window_, nullptr, nullptr);
  }
  void TearDown() override {
    head::setMainWindow(nullptr, nullptr, nullptr);
    EmptyToolTest::TearDown();
  }

  // The tool and runtime folder, holding no library unless a test puts one there.
  std::filesystem::path libraries = std::filesystem::current_path() / "Libraries";

 private:
  HeadlessWindow window_{libraries};
};

int32_t objectOf(const char* className) { return GetObjectIdByIndex(classId(className), 0); }

struct StartProject {
  const char* name;
  bool (*start)();
};

void PrintTo(const StartProject& s, std::ostream* out) { *out << s.name; }

class ProjectStartTest : public HeadLibraryTest, public ::testing::WithParamInterface<StartProject> {};

TEST_P(ProjectStartTest, FindsEveryCommandAndEventNameWithoutABox) {
  ASSERT_TRUE(buildInRepository(toolMetamodel()).refused.empty());

  EXPECT_TRUE(GetParam().start());

  EXPECT_TRUE(testUi().messages().empty());
  EXPECT_EQ(textOf(objectOf("ExecTransfCmd"), "info"), u"EOC");
  EXPECT_EQ(textOf(objectOf("Event"), "info"), u"Demo");
}

INSTANTIATE_TEST_SUITE_P(OpenAndCreate, ProjectStartTest,
                         ::testing::Values(StartProject{"OpenProject", &VL_Mavo_OpenProject},
                                           StartProject{"CreateProject", &VL_Mavo_CreateProject}),
                         [](const ::testing::TestParamInfo<StartProject>& info) { return info.param.name; });

// The same binding over the empty metamodel shows its boxes: the test above would see them.
// The project tree, told of the project next, then reports the names it lacks.
TEST_F(HeadLibraryTest, BindingOverAnEmptyMetamodelShowsBoxes) {
  constexpr size_t kHeadBoxes = 24;
  constexpr size_t kEditorHostBoxes = 150;
  constexpr size_t kTreeBoxes = 54;
  constexpr size_t kBoxes = kHeadBoxes + kEditorHostBoxes + kTreeBoxes;
  for (size_t box = 0; box < kBoxes; ++box) testUi().answerMessage(platform::ButtonOk);

  VL_Mavo_OpenProject();

  ASSERT_EQ(testUi().messages().size(), kBoxes);
  EXPECT_EQ(testUi().messages().front().caption, u"MM Object type error");
  EXPECT_EQ(testUi().messages().front().text, u"Event");
  EXPECT_EQ(testUi().messages()[kHeadBoxes].caption, u"Object type error");
  EXPECT_EQ(testUi().messages()[kHeadBoxes].text, u"GraphDiagramType");
  EXPECT_EQ(testUi().messages()[kHeadBoxes + kEditorHostBoxes].caption, u"Object type error");
}

// "New tool" with the meta library in the tool folder and no const library.
TEST_F(HeadLibraryTest, NewToolRunsTheMetaLibraryBeforeTheBinding) {
  std::filesystem::copy_file(META_LIBRARY, libraries / "meta.so");

  EXPECT_TRUE(VL_Mavo_CreateTool());

  EXPECT_TRUE(testUi().messages().empty());
  const BuildResult again = buildInRepository(toolMetamodel());
  EXPECT_EQ(again.created, 0);
  EXPECT_TRUE(again.refused.empty());
  EXPECT_NE(objectOf("CreateProjectEvent"), 0);
  EXPECT_EQ(textOf(objectOf("ExecTransfCmd"), "info"), u"EOC");
}

// Enqueueing links each new command in front of the end mark, replacing the single partners
// of the previous links; the walk then carries them out and deletes them in that order.
TEST_F(HeadLibraryTest, ThreeEnqueuedCommandsWalkInOrder) {
  ASSERT_TRUE(buildInRepository(toolMetamodel()).refused.empty());
  VL_Mavo_OpenProject();
  const int32_t sentinel = objectOf("ExecTransfCmd");
  std::vector<int32_t> queued;
  for (int i = 0; i < 3; ++i) {
    queued.push_back(CreateObject(classId("SaveDgrCmd")));
    VL_Mavo_EnqueueCmd();
  }

  const int32_t next = roleId("Command", "next");
  const int32_t previous = roleId("Command", "previous");
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), queued[0]);
  EXPECT_EQ(GetLinkedObjectId(queued[0], next), queued[1]);
  EXPECT_EQ(GetLinkedObjectId(queued[1], next), queued[2]);
  EXPECT_EQ(GetLinkedObjectId(queued[2], next), sentinel);
  EXPECT_EQ(GetLinkedObjectNum(sentinel, previous), 1);
  EXPECT_EQ(GetLinkedObjectId(sentinel, previous), queued[2]);

  StartObjectDeletionRegistration();
  VL_Mavo_Continue();
  EXPECT_EQ(GetDeletedObjectIDList()->items(), queued);
  StopObjectDeletionRegistration();

  EXPECT_TRUE(testUi().messages().empty());
  EXPECT_EQ(GetObjectNum(classId("Command")), 1);
  EXPECT_EQ(textOf(sentinel, "info"), u"EOC");
}

}  // namespace
}  // namespace toolmm::testing
