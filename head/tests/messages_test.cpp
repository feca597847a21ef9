/*
 * Runs the two message entries of the head library and checks what reaches the user: the box
 * recorded by the test UI, or the line in the debug file.
 */
#include <fstream>

#include "fake_main_window.h"
#include "head/messages.h"
#include "platform/testing/recording_ui.h"

namespace {

using head::testing::MainWindowTest;
using platform::testing::testUi;

using MessagesTest = MainWindowTest;

TEST_F(MessagesTest, OkDialogIsAWarningCaptionedTolvo) {
  // The reply is registered with just the opening words of the message; the complete text is
  // checked further down.
  testUi().answerMessage(platform::ButtonOk, u"Diagram contains 3 boxes");
  VL_Mavo_OkDialog(u"Diagram contains 3 boxes and 2 lines");
  ASSERT_EQ(testUi().messages().size(), 1u);
  const platform::MessageRequest& box = testUi().messages()[0];
  EXPECT_EQ(box.caption, u"Tolvo");
  EXPECT_EQ(box.text, u"Diagram contains 3 boxes and 2 lines");
  EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
  EXPECT_EQ(box.buttons, uint32_t{platform::ButtonOk});
}

TEST_F(MessagesTest, OkDialogShowsTheTextAsTheProjectCodePageHoldsIt) {
  main.charset = 204;
  testUi().answerMessage(platform::ButtonOk);
  // Charset 204 selects code page 1251, which holds the Cyrillic letters but not š, so the trip
  // through 8-bit text changes that one character.
  VL_Mavo_OkDialog(u"Жук šablons");
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].text, u"Жук ?ablons");
}

TEST_F(MessagesTest, ShowMessageWritesItsTextAndAnswersTrue) {
  EXPECT_TRUE(VL_Mavo_ShowMessage());
  std::ifstream log("debug_output.txt");
  std::string line;
  ASSERT_TRUE(std::getline(log, line));
  EXPECT_EQ(line, "50,40 \"ShowMessage\"");
  EXPECT_TRUE(testUi().messages().empty());
}

}  // namespace
