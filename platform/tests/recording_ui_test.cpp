/*
 * Checks the test double for the user interface: answers are scripted first, the code under test
 * then asks, and the request is recorded for inspection. It also checks the per-test folder and
 * the answerer used when no services are installed. The installed services are process-wide, so a
 * test that removes them has to put them back.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/recording_ui.h"

namespace {

using namespace platform;
using platform::testing::testUi;

TEST(RecordingUi, ScriptedBoxIsAnsweredAndRecorded) {
  // The word occurs inside the question asked below; it is not the whole text.
  testUi().answerMessage(ButtonNo, u"save");
  EXPECT_EQ(showMessage(u"Confirm", u"Do you want to save changes?", MessageIcon::Question, ButtonYes | ButtonNo),
            ButtonNo);
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].caption, u"Confirm");
  EXPECT_EQ(testUi().messages()[0].icon, MessageIcon::Question);
  EXPECT_EQ(testUi().messages()[0].buttons, ButtonYes | ButtonNo);
}

TEST(RecordingUi, UnexpectedBoxFailsTheTestWithItsText) {
  // The failure is the expected outcome: the macro catches it and fails the test only when it is
  // missing or lacks the text.
  EXPECT_NONFATAL_FAILURE(showMessage(u"Error", u"Nobody expected this"), "Nobody expected this");
}

TEST(RecordingUi, ChoosersAnswerInOrder) {
  testUi().answerFolder(u"/tmp/project");
  // No value stands for a cancelled dialog.
  testUi().answerOpenFile(std::nullopt);
  testUi().answerColor(0x0000FFu);
  FileDialogRequest request;
  request.caption = u"Select folder";
  EXPECT_EQ(ui().chooseFolder(request), WideString(u"/tmp/project"));
  EXPECT_EQ(ui().chooseOpenFile(request), std::nullopt);
  uint32_t color = 0;
  EXPECT_TRUE(ui().chooseColor(color));
  EXPECT_EQ(color, 0x0000FFu);
  EXPECT_EQ(testUi().fileRequests().size(), 2u);
}

TEST(RecordingUi, ColourDialogsWithCustomColoursKeepTheirCaptions) {
  testUi().answerColor(0x00FF00u);
  testUi().answerColor(std::nullopt);
  ColorChoice choice;
  choice.color = 0x123456u;
  choice.title = u"Line Color";
  choice.customColors = {0x111111u, 0x222222u};
  EXPECT_TRUE(ui().chooseColorWithCustoms(choice));
  EXPECT_EQ(choice.color, 0x00FF00u);
  // Only the chosen colour is scripted, so the custom ones come back as they went in.
  EXPECT_EQ(choice.customColors, (std::vector<uint32_t>{0x111111u, 0x222222u}));
  choice.title = u"Background Color";
  EXPECT_FALSE(ui().chooseColorWithCustoms(choice));
  EXPECT_EQ(choice.color, 0x00FF00u) << "a cancelled dialog changes nothing";
  EXPECT_EQ(testUi().colorTitles(), (std::vector<WideString>{u"Line Color", u"Background Color"}));
}

TEST(RecordingUi, WaitCursorIsBalanced) {
  {
    WaitCursor wait;
    EXPECT_EQ(testUi().waitCursorDepth(), 1);
  }
  EXPECT_EQ(testUi().waitCursorDepth(), 0);
}

TEST(TestSurroundings, EachTestRunsInItsOwnEmptyFolder) {
  const auto here = std::filesystem::current_path();
  EXPECT_NE(here.filename().string().find("veltra-test-"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(here));
}

TEST(DefaultAnswerer, TakesTheDefaultButtonWhenNothingIsInstalled) {
  setUiServices(nullptr);
  MessageRequest request;
  request.text = u"headless";
  request.buttons = ButtonYes | ButtonNo;
  EXPECT_EQ(defaultButtonOf(request), ButtonYes);
  // An explicit default beats the Yes found when none was set.
  request.defaultButton = ButtonNo;
  EXPECT_EQ(ui().messageBox(request), ButtonNo);
  setUiServices(&testUi());
}

}  // namespace
