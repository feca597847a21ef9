/*
 * Checks the text conversions of platform/vcl: integers and floating-point numbers in both
 * directions, trimming, letter case, date patterns and date validity. The longer tests walk a
 * table of cases and attach the text or number to a failure, so the broken row can be told from
 * the output. The format settings are the one piece of state the tests share: the float tests
 * expect a decimal point, so a test that changes the separator has to put it back.
 */
#include "platform/vcl.h"

#include <gtest/gtest.h>

#include "platform/wide_string.h"

namespace {

using namespace platform;

// Blanks are taken before the number but not after it. Hexadecimal input may fill all 32 bits, so
// $FFFFFFFF reads as -1, while decimal 2147483648, one above INT32_MAX, is refused.
TEST(Vcl, StrToIntCases) {
  struct Case {
    std::u16string_view text;
    bool ok;
    // Compared only when ok is true.
    int32_t value;
  };
  const Case cases[] = {
      {u"0", true, 0},          {u"42", true, 42},        {u"  -17", true, -17},
      {u"+5", true, 5},         {u"$FF", true, 255},      {u"0x10", true, 16},
      {u"$FFFFFFFF", true, -1}, {u"2147483647", true, INT32_MAX},
      {u"-2147483648", true, INT32_MIN},
      {u"2147483648", false, 0}, {u"", false, 0},        {u"12 ", false, 0},
      {u"1.5", false, 0},       {u"abc", false, 0},       {u"-", false, 0},
      {u"99999999999999999999", false, 0},
  };
  for (const auto& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << toUtf8(c.text);
    if (c.ok) {
      EXPECT_EQ(value, c.value) << toUtf8(c.text);
      EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
      // No case holds -99, so getting it back proves that the default was used.
      EXPECT_EQ(StrToIntDef(c.text, -99), -99);
    }
  }
}

TEST(Vcl, StrToIntErrorText) {
  try {
    StrToInt(u"x1");
    // Reached only when StrToInt returns normally, which would otherwise let the test pass without
    // checking the message.
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x1' is not a valid integer value");
  }
  EXPECT_EQ(IntToStr(-2000000001), u"-2000000001");
  EXPECT_EQ(IntToStr(0), u"0");
  // INT64_MIN has no positive counterpart in 64 bits, so a conversion that simply negates first
  // would overflow here.
  EXPECT_EQ(IntToStr(INT64_MIN), u"-9223372036854775808");
  WideString text = u"x=";
  AppendInt(text, INT64_MAX);
  EXPECT_EQ(text, u"x=9223372036854775807");
}

TEST(Vcl, StrToFloatCases) {
  // Unlike StrToInt, blanks after the number are accepted too.
  EXPECT_DOUBLE_EQ(StrToFloat(u" 1.5 "), 1.5);
  EXPECT_DOUBLE_EQ(StrToFloat(u"-2e3"), -2000);
  EXPECT_DOUBLE_EQ(StrToFloat(u".5"), 0.5);
  EXPECT_DOUBLE_EQ(StrToFloat(u"7"), 7);
  // 1e999 is well formed but beyond the range of a double, and "1,5" fails because the separator
  // is a point here.
  for (std::u16string_view bad : {u"", u"1,5", u"inf", u"nan", u"0x10", u"1e", u"1.5x", u"1e999", u"."}) {
    double value = 0;
    EXPECT_FALSE(TryStrToFloat(bad, value)) << toUtf8(bad);
  }
  EXPECT_THROW(StrToFloat(u"abc"), EConvertError);
}

// 0.1 + 0.2 is stored as about 0.30000000000000004 and becomes 0.3 at fifteen digits. The sixteen
// digits of 1234567890123456 are rounded and move to exponent form, which has neither a plus sign
// nor padding zeros.
TEST(Vcl, FloatToStrUsesFifteenDigitsGeneralFormat) {
  struct Case {
    double value;
    std::u16string_view text;
  };
  const Case cases[] = {
      {0, u"0"},         {1, u"1"},          {-3, u"-3"},          {0.1, u"0.1"},
      {1.5, u"1.5"},     {100, u"100"},      {1e20, u"1E20"},      {1.5e-5, u"1.5E-5"},
      {0.0001, u"0.0001"}, {123456789012345.0, u"123456789012345"},
      {1234567890123456.0, u"1.23456789012346E15"}, {1.0 / 3, u"0.333333333333333"},
      {0.1 + 0.2, u"0.3"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
}

TEST(Vcl, DecimalSeparatorComesFromFormatSettings) {
  FormatSettings comma;
  comma.decimalSeparator = u',';
  setFormatSettings(comma);
  EXPECT_EQ(FloatToStr(2.5), u"2,5");
  EXPECT_DOUBLE_EQ(StrToFloat(u"2,5"), 2.5);
  // The settings outlast this test, so leaving the comma in place would break later tests in the
  // same process.
  setFormatSettings(FormatSettings{});
  EXPECT_EQ(FloatToStr(2.5), u"2.5");
}

TEST(Vcl, TrimAndCase) {
  EXPECT_EQ(Trim(u" \t a b \r\n"), u"a b");
  EXPECT_EQ(TrimLeft(u"  x "), u"x ");
  EXPECT_EQ(TrimRight(u"  x "), u"  x");
  EXPECT_EQ(UpperCase(u"abc šž"), u"ABC šž");  // letters outside a-z stay as they are
  EXPECT_EQ(LowerCase(u"ABC ŠŽ"), u"abc ŠŽ");
}

TEST(Vcl, FormatDateTimePatterns) {
  const DateTime t{2026, 3, 7, 9, 5, 4, 12};
  EXPECT_EQ(FormatDateTime(u"yyyy.mm.dd hh:nn:ss", t), u"2026.03.07 09:05:04");
  EXPECT_EQ(FormatDateTime(u"hh:mm", t), u"09:05");  // m after an hour is minutes
  EXPECT_EQ(FormatDateTime(u"d/m/yy", t), u"7.3.26");
  EXPECT_EQ(FormatDateTime(u"h:n:s.zzz", t), u"9:5:4.012");
  EXPECT_EQ(FormatDateTime(u"yyyy 'at' hh", t), u"2026 at 09");
}

// 1900 is divisible by 100 but not by 400, so it has no 29 February; hour 24 is refused as well.
TEST(Vcl, DateValidity) {
  EXPECT_TRUE(IsValidDateTime({2024, 2, 29, 23, 59, 59, 999}));
  EXPECT_FALSE(IsValidDateTime({2023, 2, 29, 0, 0, 0, 0}));
  EXPECT_FALSE(IsValidDateTime({1900, 2, 29, 0, 0, 0, 0}));
  EXPECT_FALSE(IsValidDateTime({2024, 13, 1, 0, 0, 0, 0}));
  EXPECT_FALSE(IsValidDateTime({2024, 1, 1, 24, 0, 0, 0}));
}

}  // namespace
