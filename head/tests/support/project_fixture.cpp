#include "support/project_fixture.h"

#include <filesystem>
#include <fstream>

#include "head/lifecycle.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/engine_recorder.h"
#include "support/tool_metamodel.h"

// The repository's entry for tests that puts its log folder elsewhere; exported by the
// repository library without a public header.
void SetSoftwareRootForTesting(std::u16string_view folder);

namespace head::testing {

std::string testLibraryFolder(const char* name) { return std::string(HEAD_TEST_LIBRARIES) + "/" + name; }

void EmptyProjectTest::SetUp() {
  MainWindowTest::SetUp();
  main.tool = testLibraryFolder("tool");
  main.runtime = testLibraryFolder("runtime");
  main.name.clear();
  const std::filesystem::path here = std::filesystem::current_path();
  SetSoftwareRootForTesting(platform::fromUtf8(here.string()));
  const std::filesystem::path project = here / "Project";
  std::filesystem::create_directories(project);
  std::ofstream(project / "metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel/>\n";
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8(project.string()).c_str()), 1);
}

void EmptyProjectTest::TearDown() {
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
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
