/*
 * Runs one set of checks over both spellings of the substring native through a function pointer,
 * then covers the single-character and length natives. The substring arguments are the first and
 * last position, both counted from zero and both included.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "t7/natives.h"

namespace {

using SubstringNative = std::string (*)(const std::string&, int32_t, int32_t);

class SubstringNatives : public ::testing::TestWithParam<SubstringNative> {};

// The count is last - first + 1: 1 to 3 takes three characters, 2 to 1 takes none. A count below
// zero takes the rest of the text, so 3 to 0, a count of -2, gives "def".
TEST_P(SubstringNatives, TakeFirstToLastWithTheCountClipped) {
  struct Case {
    int32_t first, last;
    std::string expected;
  };
  const Case cases[] = {
      {1, 3, "bcd"}, {0, 0, "a"},        {2, 1, ""},        {3, 0, "def"},       {6, 6, ""},
      {0, 100, "abcdef"}, {0, -1, ""}, {5, INT32_MIN, "f"}, {4, INT32_MAX, "ef"},
  };
  const SubstringNative substring = GetParam();
  for (const Case& c : cases) {
    EXPECT_EQ(substring("abcdef", c.first, c.last), c.expected) << c.first << ".." << c.last;
  }
}

// A start equal to the length is still accepted and gives an empty string, as the last check shows
// for the empty text.
TEST_P(SubstringNatives, StartPastTheEndThrowsOutOfRange) {
  const SubstringNative substring = GetParam();
  EXPECT_THROW(substring("abcdef", 7, 8), std::out_of_range);
  EXPECT_THROW(substring("abcdef", -1, 2), std::out_of_range);
  EXPECT_THROW(substring("", 1, 1), std::out_of_range);
  EXPECT_EQ(substring("", 0, 5), "");
}

INSTANTIATE_TEST_SUITE_P(BothSpellings, SubstringNatives, ::testing::Values(&T7_Func_SubString, &T7_Func_Substring),
                         [](const auto& info) { return info.param == &T7_Func_SubString ? "SubString" : "Substring"; });

// The index limits match those of the substring start: the length itself is allowed, while
// anything beyond it or negative throws.
TEST(CharNative, OneCharacterOrEmptyAtTheEnd) {
  EXPECT_EQ(T7_Func_Char("abc", 0), "a");
  EXPECT_EQ(T7_Func_Char("abc", 2), "c");
  EXPECT_EQ(T7_Func_Char("abc", 3), "");
  EXPECT_THROW(T7_Func_Char("abc", 4), std::out_of_range);
  EXPECT_THROW(T7_Func_Char("abc", -1), std::out_of_range);
}

// A zero byte inside the text counts like any other and does not end it.
TEST(LengthNatives, CountBytes) {
  for (auto length : {&T7_Func_Length, &T7_Func_Size}) {
    EXPECT_EQ(length(""), 0);
    EXPECT_EQ(length("abc"), 3);
    EXPECT_EQ(length(std::string("a\0b", 3)), 3);
  }
}

}  // namespace
