#include "fake_main_window.h"
#include "head/command_chain.h"
#include "head/libraries.h"
#include "platform/path.h"
#include "platform/testing/recording_ui.h"

namespace {

class FormaraEntriesTest : public head::testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    main.runtime = platform::runtimeFolder();
  }
};

// With no project open the chain is empty: the engine reads no command and shows nothing.
TEST_F(FormaraEntriesTest, EveryEntryIsFoundInTheRuntimeFolder) {
  for (const char* entry : {"ExecuteDialogCommand", "FinalizeFormara", "CloseAllDialogWindows"}) {
    EXPECT_EQ(VL_Mavo_CallFormara(entry), 1) << entry;
  }
  EXPECT_EQ(VL_Mavo_GetFirstCommand(), 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

}  // namespace
