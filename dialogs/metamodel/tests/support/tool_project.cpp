/*
 * Sets up a repository project for a test and takes it down again. The fixture connects a folder
 * with an empty metamodel, builds the tool metamodel into it and then resolves the identifier
 * table; this order matters, because resolving looks up the types that the build creates. The
 * connection and the table are shared state, so a test that switches projects must leave one
 * connected for the teardown.
 */
#include "support/tool_project.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "empty_metamodel.h"
#include "metamodel/registry.h"
#include "platform/bstr.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace metamodel::testing {

void connectEmptyProject(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::current_path() / name;
  std::filesystem::create_directories(folder);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the repository connects.
  std::ofstream(folder / "metamodel.xml", std::ios::binary) << toolmm::kEmptyMetamodel;
  SetSoftwareRootForTesting(platform::fromUtf8(std::filesystem::current_path().string()));
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8(folder.string()).c_str()), 1);
}

void disconnectProject() {
  SaveRequest(12);
  DisconnectRepository4();
  SetSoftwareRootForTesting(u"");
}

void buildToolMetamodel() {
  const toolmm::BuildResult result = toolmm::buildInRepository(toolmm::toolMetamodel());
  ASSERT_TRUE(result.refused.empty()) << result.refused.front();
}

WideString storedText(int32_t object, int32_t attribute) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), object, attribute);
  return value.text();
}

std::string errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

void ToolProjectTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(connectEmptyProject("Project"));
  ASSERT_NO_FATAL_FAILURE(buildToolMetamodel());
  initialize(false);
}

void ToolProjectTest::TearDown() { disconnectProject(); }

}  // namespace metamodel::testing
