/*
 * Checks that wholeNumberIn takes a text only when the whole of it is a number inside the range,
 * and that wholeNumberRefusal words the matching message.
 */
#include "platform/whole_number.h"

#include <gtest/gtest.h>

namespace {

using platform::WholeNumberRange;

// An empty range stands for all of int32_t, so 2147483648 is refused for size alone. With 10 to
// 9998 both ends belong to the range, while 9 falls just outside.
TEST(WholeNumber, TakesASignAndDigitsWithinTheRangeOnly) {
  struct Case {
    const char* text;
    WholeNumberRange range;
    std::optional<int32_t> expected;
  };
  const WholeNumberRange zooms{10, 9998};
  // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit a
  // 32-bit int.
  const Case cases[] = {
      {"88", {}, 88},
      {"-5", {}, -5},
      {"+5", {}, 5},
      {"2147483647", {}, 2147483647},
      {"-2147483648", {}, -2147483647 - 1},
      {"2147483648", {}, std::nullopt},
      {"", {}, std::nullopt},
      {"+", {}, std::nullopt},
      {"+-5", {}, std::nullopt},
      {"abc", {}, std::nullopt},
      {"1.5", {}, std::nullopt},
      {"1e3", {}, std::nullopt},
      {" 12", {}, std::nullopt},
      {"12 ", {}, std::nullopt},
      {"10", zooms, 10},
      {"9998", zooms, 9998},
      {"9", zooms, std::nullopt},
      {"-5", zooms, std::nullopt},
      {"2000000000", zooms, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::wholeNumberIn(c.text, c.range), c.expected) << c.text;
}

// Without a range the message leaves out the limits; the refused text is quoted as typed.
TEST(WholeNumber, ARefusalNamesTheFieldTheRangeAndTheText) {
  EXPECT_EQ(platform::wholeNumberRefusal("Nr", "x1"), "Nr takes whole numbers only: \"x1\" is not taken.");
  EXPECT_EQ(platform::wholeNumberRefusal("Screen Zoom", "2000000000", {10, 9998}),
            "Screen Zoom takes whole numbers from 10 to 9998: \"2000000000\" is not taken.");
  EXPECT_EQ(platform::wholeNumberRefusal("Width", "-5", {12, 32767}),
            "Width takes whole numbers from 12 to 32767: \"-5\" is not taken.");
}

}  // namespace
