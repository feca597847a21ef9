/*
 * Checks the conversion natives between text and integers, reals, booleans and enumeration
 * literals, mostly through tables of inputs and expected answers walked in a loop. The text tests
 * and the boolean and enumeration conversions answer every listed input with a plain value, while
 * the integer and real readers throw platform::EConvertError on text they cannot read. A caller
 * can therefore ask T7_Func_IsInt or T7_Func_IsReal first to avoid the exception. The cases share
 * no state, so their order does not matter.
 */
#include <climits>

#include <gtest/gtest.h>

#include "platform/vcl.h"
#include "t7/natives.h"

namespace {

struct TextAnswer {
  std::string text;
  bool answer;
};

TEST(ConversionNatives, TextTests) {
  const TextAnswer isInt[] = {{"12", true}, {"-5", true}, {"+7", true}, {"2147483647", true},
                              {"abc", false}, {"", false}, {"1.5", false}, {"12x", false}};
  for (const auto& c : isInt) EXPECT_EQ(T7_Func_IsInt(c.text), c.answer) << "IsInt " << c.text;

  const TextAnswer isReal[] = {{"1.5", true}, {"-2", true}, {"1E3", true}, {"abc", false}, {"", false}};
  for (const auto& c : isReal) EXPECT_EQ(T7_Func_IsReal(c.text), c.answer) << "IsReal " << c.text;

  // Only the exact lower-case words count: another case, a leading space or "1" is refused.
  const TextAnswer isBool[] = {{"true", true},   {"false", true}, {"True", false},
                               {"FALSE", false}, {"1", false},    {"", false}, {" true", false}};
  for (const auto& c : isBool) EXPECT_EQ(T7_Func_IsBool(c.text), c.answer) << "IsBool " << c.text;

  // Not the mirror of IsBool: "1" reads as true here although IsBool refuses it, and unknown text
  // such as "yes" gives false instead of an exception.
  const TextAnswer strToBool[] = {{"true", true},   {"1", true},  {"TRUE", false}, {"True", false},
                                  {"false", false}, {"0", false}, {"", false},     {"yes", false}};
  for (const auto& c : strToBool) EXPECT_EQ(T7_Func_StrToBool(c.text), c.answer) << "StrToBool " << c.text;
}

TEST(ConversionNatives, NumbersToText) {
  // INT32_MIN is listed because its magnitude does not fit in int32_t, so a conversion that
  // negates first would overflow.
  const std::pair<int32_t, std::string> integers[] = {
      {0, "0"}, {42, "42"}, {-42, "-42"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& [n, text] : integers) {
    EXPECT_EQ(T7_Func_IntToStr(n), text);
    EXPECT_EQ(T7_Func_IntToString(n), text);
  }
  EXPECT_EQ(T7_Func_BoolToStr(true), "true");
  EXPECT_EQ(T7_Func_BoolToStr(false), "false");

  const std::pair<double, std::string> reals[] = {{1.5, "1.5"}, {0.1, "0.1"}, {-3, "-3"}, {1e20, "1E20"}};
  for (const auto& [x, text] : reals) EXPECT_EQ(T7_Func_RealToStr(x), text);
}

TEST(ConversionNatives, TextToNumbersThrowOnTextTheyCannotRead) {
  EXPECT_EQ(T7_Func_StrToInt("123"), 123);
  EXPECT_EQ(T7_Func_StrToInt("-7"), -7);
  EXPECT_DOUBLE_EQ(T7_Func_StrToReal("2.5"), 2.5);
  EXPECT_THROW(T7_Func_StrToInt("abc"), platform::EConvertError);
  EXPECT_THROW(T7_Func_StrToInt(""), platform::EConvertError);
  EXPECT_THROW(T7_Func_StrToReal("x"), platform::EConvertError);
}

TEST(ConversionNatives, Enumerations) {
  EXPECT_EQ(T7_Func_StrToEnum("Color", "red"), "Color::red");
  // The literal is what follows the last "::", so "A::B::c" gives "c"; text without a separator,
  // such as "red", gives an empty result.
  const std::pair<std::string, std::string> enumToStr[] = {
      {"Color::red", "red"}, {"A::B::c", "c"}, {"red", ""}, {"Color::", ""}, {"::x", "x"}, {"", ""}};
  for (const auto& [text, literal] : enumToStr) EXPECT_EQ(T7_Func_EnumToStr(text), literal) << text;
}

}  // namespace
