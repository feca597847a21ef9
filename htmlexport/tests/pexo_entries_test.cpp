/*
 * Checks that, with no project connected by the test, opening and creating still answer true while
 * printing and exporting answer 0.
 */
#include <gtest/gtest.h>

#include "htmlexport/pexo.h"
#include "platform/testing/recording_ui.h"

namespace {

TEST(PexoEntriesTest, FindsNoDiagramAndExportsNothing) {
  VL_Pexo_Init();
  EXPECT_TRUE(VL_Pexo_OpenProject());
  EXPECT_TRUE(VL_Pexo_CreateProject());
  EXPECT_EQ(VL_Pexo_PrintDiagram(5), 0);
  EXPECT_EQ(VL_Pexo_ExportProjectToHTML(), 0);
  EXPECT_TRUE(platform::testing::testUi().fileRequests().empty());
}

}  // namespace
