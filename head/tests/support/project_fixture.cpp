/*
 * Layers the fixtures: the fake main window first, then a connected project with no classes, then
 * the tool's metamodel on top.
 */
#include "support/project_fixture.h"

#include "head/lifecycle.h"
#include "support/engine_recorder.h"
#include "support/test_project.h"
#include "support/tool_metamodel.h"

namespace head::testing {

std::string testLibraryFolder(const char* name) { return std::string(HEAD_TEST_LIBRARIES) + "/" + name; }

void EmptyProjectTest::SetUp() {
  MainWindowTest::SetUp();
  main.tool = testLibraryFolder("tool");
  main.runtime = testLibraryFolder("runtime");
  // The name serves as the script, so it starts out empty.
  main.name.clear();
  ASSERT_TRUE(connectEmptyProject());
}

void EmptyProjectTest::TearDown() {
  disconnectProject();
  // The script is global and would otherwise leak into the next test.
  editorHostScript() = {};
  MainWindowTest::TearDown();
}

void EmptyProjectTest::openProject(const std::string& script) {
  main.name = script;
  VL_Mavo_OpenProject();
}

void ProjectTest::SetUp() {
  EmptyProjectTest::SetUp();
  buildToolMetamodel();
}

}  // namespace head::testing
