#pragma once
// Projects in the test's current folder with the tool metamodel built into them, connected to
// the repository, and the identifier table resolved from them.
#include <gtest/gtest.h>

#include <string>

namespace metamodel::testing {

// A new project folder holding an empty metamodel, connected.
void connectEmptyProject(const std::string& name);
// Drops unsaved changes and disconnects without a question.
void disconnectProject();
// Builds the tool metamodel into the connected repository.
void buildToolMetamodel();

class ToolProjectTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace metamodel::testing
