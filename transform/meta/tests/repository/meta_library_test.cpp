// The meta library's entry on its own: it builds into the connected repository without a box,
// and tells in one box when the repository refuses the metamodel.
#include <gtest/gtest.h>

#include "platform/loader.h"
#include "platform/testing/recording_ui.h"
#include "support/repository_project.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"

namespace toolmm::testing {
namespace {

using platform::testing::testUi;

void callMetaEntry() {
  auto entry = platform::moduleFunction<void (*)()>(platform::loadModule(META_LIBRARY), "T7_LibMain");
  ASSERT_NE(entry, nullptr);
  entry();
}

using MetaLibraryTest = EmptyToolTest;

TEST_F(MetaLibraryTest, BuildsTheWholeMetamodelWithoutABox) {
  callMetaEntry();

  EXPECT_TRUE(testUi().messages().empty());
  EXPECT_EQ(buildInRepository(toolMetamodel()).created, 0);
}

TEST(MetaLibraryWithoutProjectTest, ReportsTheRefusalsInOneBox) {
  testUi().answerMessage(platform::ButtonOk, u"The tool metamodel was not built completely:\r\n");

  callMetaEntry();

  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages().front().caption, u"Tool metamodel");
  EXPECT_NE(testUi().messages().front().text.find(u"package Utility: refused by the repository"), WideString::npos);
  EXPECT_NE(testUi().messages().front().text.find(u"class D#Form: class D#VerticalBox is missing"), WideString::npos);
}

}  // namespace
}  // namespace toolmm::testing
