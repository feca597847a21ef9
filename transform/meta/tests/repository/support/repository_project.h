#pragma once
// Projects in the test's current folder connected to the repository, and what the tests read
// back from the repository's metamodel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "tool_metamodel/table.h"

namespace toolmm::testing {

// A folder holding the empty metamodel that "New tool" writes; answers the folder.
std::filesystem::path makeEmptyToolFolder(const std::string& name);
// Connects the folder; the repository's log goes into the current folder.
bool connectFolder(const std::filesystem::path& folder);
// Drops unsaved changes and disconnects without a question.
void disconnectProject();
std::string fileBytes(const std::filesystem::path& file);

int32_t classId(std::string_view name);
int32_t roleId(std::string_view className, std::string_view role);
int32_t attributeId(std::string_view className, std::string_view attribute);
std::u16string textOf(int32_t objectId, std::string_view attribute);

// Every class, attribute and role of the table as the repository holds them: identifiers,
// super classes, base types, cardinalities, role codes, ordered flags and inverses, keyed by
// the table's names.
std::map<std::string, std::string> metamodelAsHeld(const Table& table);

// The empty metamodel of a new tool, connected.
class EmptyToolTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path project;
};

// The same with the tool metamodel built into it.
class ToolMetamodelTest : public EmptyToolTest {
 protected:
  void SetUp() override;
};

}  // namespace toolmm::testing
