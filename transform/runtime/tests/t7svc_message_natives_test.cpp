// showMsg and the string library's test procedure built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "t7/message_natives.h"

namespace {

using platform::testing::testUi;

// The order is that of the recorded messages, so a comparison with a list also checks the sequence
// of the boxes.
std::vector<std::u16string> boxTexts() {
  std::vector<std::u16string> texts;
  for (const auto& message : testUi().messages()) texts.push_back(message.text);
  return texts;
}

TEST(ShowMsg, ShowsThePlainBoxWithOneOkButton) {
  testUi().answerMessage(platform::ButtonOk, u"Done.");
  T7_Func_showMsg("Done.");
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].text, u"Done.");
  EXPECT_EQ(testUi().messages()[0].caption, u"");
  EXPECT_EQ(testUi().messages()[0].buttons, platform::ButtonOk);
}

// Read as Latin-1 the byte would become U+00E0. Getting U+0105 shows that the text went through
// the code page.
TEST(ShowMsg, TextIsReadInTheSystemCodePage) {
  testUi().answerMessage(platform::ButtonOk);
  T7_Func_showMsg("\xE0");  // a-ogonek in Windows-1257
  EXPECT_EQ(boxTexts(), std::vector<std::u16string>{u"\u0105"});
}

// Each part needs its own answer, set before the call. The two separators in a row enclose an
// empty part, which gets a box too.
TEST(IteratorTest, ShowsEachPartInItsOwnBox) {
  const std::vector<std::u16string> parts = {u"a", u"bc", u"", u"d"};
  for (const auto& part : parts) testUi().answerMessage(platform::ButtonOk, part);
  T7_Func_iterator_test("a, bc, , d", ", ");
  EXPECT_EQ(boxTexts(), parts);
}

// An empty text has no parts, not one empty part.
TEST(IteratorTest, EmptyTextShowsNothing) {
  T7_Func_iterator_test("", ",");
  EXPECT_TRUE(testUi().messages().empty());
}

}  // namespace
