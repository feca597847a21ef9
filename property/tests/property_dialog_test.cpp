/*
 * Loads the property dialog's library by name and calls its exported entry point against an empty
 * project, creating just the command class and its objects. Every test connects in SetUp and
 * disconnects in TearDown.
 */
#include <gtest/gtest.h>

#include "platform/loader.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/test_project.h"

namespace {

using head::testing::connectEmptyProject;
using head::testing::disconnectProject;

class PropertyDialogTest : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, yet TearDown still runs, so disconnectProject is
  // also reached after a failed connect.
  void SetUp() override {
    ASSERT_TRUE(connectEmptyProject());
    showPropertyDialog = platform::moduleFunction<void (*)()>(platform::loadModule("vl_property.dll"),
                                                              "ShowPropertyDialog");
    ASSERT_NE(showPropertyDialog, nullptr);
  }
  void TearDown() override { disconnectProject(); }

  void (*showPropertyDialog)() = nullptr;
};

// One call uses up one command: the object created first goes, the second stays.
TEST_F(PropertyDialogTest, DeletesTheFirstPropertyCommand) {
  const int32_t commandClass = CreateObjectType(0, u"PropertyDgrCmd", u"");
  const int32_t first = CreateObject(commandClass);
  const int32_t second = CreateObject(commandClass);
  showPropertyDialog();
  EXPECT_EQ(ObjectExists(first), 0);
  EXPECT_EQ(ObjectExists(second), 1);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// Covers two states: the command class is absent at the first call, and present without instances
// at the second.
TEST_F(PropertyDialogTest, WithoutPropertyCommandDoesNothing) {
  showPropertyDialog();
  CreateObjectType(0, u"PropertyDgrCmd", u"");
  showPropertyDialog();
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

}  // namespace
