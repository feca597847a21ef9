#pragma once
// Projects for the script tests: an empty project connected in the test's own folder, which
// can be swapped for another empty one, and a description of a repository's metamodel and data
// that does not depend on identifiers, so two repositories can be compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/testing/recording_ui.h"

class ScriptProject : public ::testing::Test {
 protected:
  ScriptProject();
  ~ScriptProject() override;

  // Disconnects the current project and connects a new empty one of that folder name.
  void connectEmpty(const std::string& folder);

  static platform::testing::RecordingUi& ui() { return platform::testing::testUi(); }

  // Classes with super class, attributes with base types, link types with both ends.
  static std::string describeMetamodel();
  // Per class (by name), its own instances in order with their values and links; objects are
  // named "<class>#<position>".
  static std::string describeData();
};
