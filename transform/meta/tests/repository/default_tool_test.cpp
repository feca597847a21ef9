// The default tool folder that the build makes: its files connect, and its metamodel holds
// the same identifiers as a metamodel built here from the same start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "support/repository_project.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace toolmm::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kToolFolder = DEFAULT_TOOL_FOLDER;

// A copy, so that saving or the ".old" copy never touches the build's output.
fs::path copyOfDefaultTool() {
  const fs::path copy = fs::current_path() / "Default";
  fs::create_directories(copy);
  for (const char* name : {"metamodel.xml", "data.xml"}) fs::copy_file(kToolFolder / name, copy / name);
  return copy;
}

std::map<std::string, std::string> heldInFolder(const fs::path& folder) {
  EXPECT_TRUE(connectFolder(folder));
  std::map<std::string, std::string> held = metamodelAsHeld(toolMetamodel());
  disconnectProject();
  return held;
}

TEST(DefaultToolTest, HoldsTheMetamodelAndDataFilesOnly) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kToolFolder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data.xml", "metamodel.xml"}));
}

TEST(DefaultToolTest, ReconnectsToTheIdentifiersOfAFreshBuild) {
  const std::map<std::string, std::string> fromBuild = heldInFolder(copyOfDefaultTool());

  const fs::path fresh = makeEmptyToolFolder("Fresh");
  ASSERT_TRUE(connectFolder(fresh));
  ASSERT_TRUE(buildInRepository(toolMetamodel()).refused.empty());
  const std::map<std::string, std::string> built = metamodelAsHeld(toolMetamodel());
  disconnectProject();

  EXPECT_EQ(fromBuild, built);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

TEST(DefaultToolTest, NeedsNothingMoreFromTheBuilder) {
  ASSERT_TRUE(connectFolder(copyOfDefaultTool()));
  const BuildResult result = buildInRepository(toolMetamodel());
  disconnectProject();

  EXPECT_EQ(result.created, 0);
  EXPECT_TRUE(result.refused.empty());
}

}  // namespace
}  // namespace toolmm::testing
