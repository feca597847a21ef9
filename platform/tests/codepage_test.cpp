/*
 * Converts between UTF-16 and byte strings in several code pages and compares the results. The
 * page is either passed with the call or taken from a process-wide setting, which a test that
 * changes it must put back.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(CodePage, Windows1257RoundTrip) {
  EXPECT_EQ(wideToCodePage(u"\u0161", 1257), "\xF0");
  EXPECT_EQ(codePageToWide("\xF0", 1257), u"\u0161");
  const WideString latvian = u"Ābols ščūž ĀČĒĢĪĶĻŅŠŪŽ";
  EXPECT_EQ(codePageToWide(wideToCodePage(latvian, 1257), 1257), latvian);
  EXPECT_TRUE(codePageHolds(latvian, 1257));
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(wideToCodePage(u"a\u4E2Db", 1257), "a?b");
  EXPECT_EQ(wideToCodePage(u"x\U0001F600y", 1257), "x?y");  // a surrogate pair is one character
  EXPECT_FALSE(codePageHolds(u"a\u4E2Db", 1257));
  // UTF-8 can hold the character that 1257 has just refused.
  EXPECT_TRUE(codePageHolds(u"a\u4E2Db", kCodePageUtf8));
}

TEST(CodePage, UndefinedBytesKeepTheirNumber) {
  // 0x81 is undefined in Windows-1257; it must survive a round trip.
  const std::string bytes = "A\x81Z";
  const WideString wide = codePageToWide(bytes, 1257);
  EXPECT_EQ(wide, u"A\u0081Z");
}

TEST(CodePage, SystemCodePageIsASetting) {
  EXPECT_EQ(systemCodePage(), 1257);
  EXPECT_EQ(wideToAnsi(u"š"), "\xF0");
  setSystemCodePage(1251);
  EXPECT_EQ(wideToAnsi(u"Ж"), "\xC6");
  EXPECT_EQ(ansiToWide("\xC6"), u"Ж");
  // Later tests in the process read the same setting, so 1251 must not outlast this one.
  setSystemCodePage(kDefaultSystemCodePage);
}

TEST(CodePage, Utf8AndOtherPages) {
  EXPECT_EQ(wideToCodePage(u"š", kCodePageUtf8), "\xC5\xA1");
  EXPECT_EQ(codePageToWide("\xC5\xA1", kCodePageUtf8), u"š");
  EXPECT_EQ(wideToCodePage(u"é", 1252), "\xE9");
  EXPECT_EQ(wideToCodePage(u"é", 28591), "\xE9");
}

TEST(CodePage, Utf8Helpers) {
  EXPECT_EQ(toUtf8(u"a\U0001F600"), "a\xF0\x9F\x98\x80");
  EXPECT_EQ(fromUtf8("a\xF0\x9F\x98\x80"), u"a\U0001F600");
  // A lead byte without its continuation gives one replacement character instead of vanishing.
  EXPECT_EQ(fromUtf8("\xC5"), u"\uFFFD");  // cut sequence
}

}  // namespace
