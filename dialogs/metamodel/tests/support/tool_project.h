#pragma once
// Projects in the test's current folder with the tool metamodel built into them, connected to
// the repository, and the identifier table resolved from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/wide_string.h"

namespace metamodel::testing {

// A new project folder holding an empty metamodel, connected.
void connectEmptyProject(const std::string& name);
// Drops unsaved changes and disconnects without a question.
void disconnectProject();
// Builds the tool metamodel into the connected repository.
void buildToolMetamodel();

// The object's value text as the repository hands it out.
WideString storedText(int32_t object, int32_t attribute);
// The message of the std::runtime_error the action raises; empty when it raises none.
std::string errorOf(const std::function<void()>& action);

class ToolProjectTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace metamodel::testing
