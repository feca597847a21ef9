#include <gtest/gtest.h>

#include "host/trovi.h"

namespace {

// Without editor windows nothing opens, closing finds no window, and no command is carried
// out by a window.
TEST(TroviEntriesTest, AnswerAsWithoutEditorWindows) {
  VL_Trovi_Init();
  EXPECT_TRUE(VL_Trovi_OpenProject());
  EXPECT_TRUE(VL_Trovi_CreateProject());
  EXPECT_FALSE(VL_Trovi_OpenProjectDiagram());
  EXPECT_TRUE(VL_Trovi_OpenMetaModel());
  EXPECT_FALSE(VL_Trovi_OpenProfile());
  EXPECT_EQ(VL_Trovi_OpenEditor(0, 7, 0), nullptr);
  EXPECT_EQ(VL_Trovi_CloseEditor(0, 7), 1);
  EXPECT_EQ(VL_Trovi_CloseAllEditors(0), 1);
  EXPECT_EQ(VL_Trovi_SaveAllEditors(0), 1);
  EXPECT_EQ(VL_Trovi_AfterConfiguration(7), 1);
  EXPECT_EQ(VL_Trovi_Continue(2000000001), 0);
  EXPECT_TRUE(VL_Trovi_CloseProject());
  VL_Trovi_Close();
}

}  // namespace
