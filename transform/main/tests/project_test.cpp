// A created or opened project through the head library: the project diagram, the Project
// object, the singletons, and the editor the head library is asked to open.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/call_log.h"
#include "support/main_project.h"

using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

namespace {

std::vector<std::string> editorsOpened() {
  std::vector<std::string> opened;
  for (const std::string& call : recordedCalls()) {
    if (call.starts_with("VL_Trovi_OpenEditor")) opened.push_back(call);
  }
  return opened;
}

std::string openEditorCall(int32_t diagram) { return "VL_Trovi_OpenEditor " + std::to_string(diagram); }

void expectSingletonsOnce() {
  EXPECT_EQ(objectCount("GraphClipboard"), 1);
  EXPECT_EQ(objectCount("FirstCmdPtr"), 1);
}

class NewProject : public main_testing::MainProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override { return main_test_kit::projectDiagramTool(""); }
};

TEST_F(NewProject, GetsItsDiagramAndProjectAndOpensTheEditor) {
  std::ofstream("t7_log") << "earlier lines\n";
  createProject("Alpha");
  const std::vector<int32_t> diagrams = objectsOf("GraphDiagram");
  ASSERT_EQ(diagrams.size(), 1u);
  const int32_t diagram = diagrams.front();
  EXPECT_EQ(attrOf(diagram, "caption"), "Alpha");
  EXPECT_EQ(partnersOf(diagram, "graphDiagramType"), objectsOf("GraphDiagramType"));
  ASSERT_EQ(partnersOf(diagram, "project").size(), 1u);
  EXPECT_EQ(attrOf(partnersOf(diagram, "project").front(), "name"), "Alpha");
  EXPECT_EQ(editorsOpened(), std::vector<std::string>{openEditorCall(diagram)});
  expectSingletonsOnce();
  EXPECT_EQ(std::filesystem::file_size("t7_log"), 0u) << "a new project starts an empty log";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(NewProject, OpenedTwiceMakesTheSingletonsOnce) {
  createProject("Alpha");
  openProject("Alpha");
  openProject("Alpha");
  expectSingletonsOnce();
  EXPECT_EQ(editorsOpened().size(), 3u);
}

class ToolWithProjectDiagram : public main_testing::MainProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override {
    return main_test_kit::projectDiagramTool("Tool's diagram");
  }
};

TEST_F(ToolWithProjectDiagram, NewProjectRenamesTheDiagram) {
  createProject("Beta");
  ASSERT_EQ(objectCount("GraphDiagram"), 1);
  const int32_t diagram = objectsOf("GraphDiagram").front();
  EXPECT_EQ(attrOf(diagram, "caption"), "Beta");
  EXPECT_EQ(objectCount("Project"), 0);
  EXPECT_TRUE(partnersOf(diagram, "project").empty());
  EXPECT_EQ(editorsOpened(), std::vector<std::string>{openEditorCall(diagram)});
}

TEST_F(ToolWithProjectDiagram, AddTypeToProjectDgrLinksTheFirstDiagramOfTheCaption) {
  openProject("Beta");
  const int32_t first = main_test_kit::createObject("GraphDiagram");
  const int32_t second = main_test_kit::createObject("GraphDiagram");
  for (int32_t diagram : {first, second}) main_test_kit::setAttr(diagram, "caption", "Shared");
  procedure<void (*)(std::string)>("addTypeToProjectDgr")("Shared");
  const std::vector<int32_t> linked = partnersOf(objectsOf("GraphDiagramType").front(), "graphDiagram");
  EXPECT_NE(std::find(linked.begin(), linked.end(), first), linked.end());
  EXPECT_EQ(std::find(linked.begin(), linked.end(), second), linked.end());
}

using MetamodelOnlyTool = main_testing::MainProjectTest;

TEST_F(MetamodelOnlyTool, NewProjectReportsTheMissingTypeOnce) {
  ui().answerMessage(platform::ButtonOk);
  createProject("Gamma");
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"No projectDiagram type Error!"});
  EXPECT_TRUE(editorsOpened().empty());
  EXPECT_EQ(objectCount("GraphDiagram"), 0);
  expectSingletonsOnce();
}

}  // namespace
