// The text forms of dialog attribute values, and the 8-bit texts of the dialog engine.

#include "metamodel/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/vcl.h"

namespace metamodel {
namespace {

// Restores the platform's number format after a test that changes it.
class DecimalComma : public ::testing::Test {
 protected:
  // The settings are saved before the change and then copied whole, so that only the decimal
  // separator differs during a test and TearDown can put back exactly what was there.
  void SetUp() override {
    saved_ = platform::formatSettings();
    platform::FormatSettings comma = saved_;
    comma.decimalSeparator = u',';
    platform::setFormatSettings(comma);
  }
  // GoogleTest runs this even when the test body fails. Without it the comma would stay in the
  // process-wide format and break later tests, such as WritesValues, which expects "0.5".
  void TearDown() override { platform::setFormatSettings(saved_); }

 private:
  platform::FormatSettings saved_;
};

// A text is read as a whole or not at all: a bad character or a value out of range gives 0, not
// the digits read so far and not the nearest limit.
TEST(ConversionsTest, ReadsIntegers) {
  struct Case {
    std::u16string_view text;
    int32_t value;
  };
  // Leading blanks are accepted and trailing ones are not: " 7" is 7, "7 " is 0. The range ends
  // exactly at the int32_t limits, so 2147483647 is kept and 2147483648 becomes 0. A leading
  // U+0001 is not skipped at this level and makes the text unreadable; the attribute getters drop
  // that mark themselves, as DelegationTest checks.
  for (const Case& c : {Case{u"", 0}, Case{u"42", 42}, Case{u"-1", -1}, Case{u"+1", 1}, Case{u" 7", 7},
                        Case{u"7 ", 0}, Case{u"1.5", 0}, Case{u"abc", 0}, Case{u"2147483647", 2147483647},
                        Case{u"-2147483648", INT32_MIN}, Case{u"2147483648", 0}, Case{u"1e999", 0},
                        Case{u"99999999999999999999", 0}, Case{u"\u0001" u"12", 0}, Case{u"-", 0}}) {
    // The text is added to the message because a failure inside the loop would otherwise not tell
    // which case it was.
    EXPECT_EQ(toInt(c.text), c.value) << platform::toUtf8(c.text);
  }
}

// Floats are laxer than integers: blanks are allowed on both sides, and a comma is read as a
// decimal separator even while the platform writes a point. More than one separator in a text,
// alike or mixed, gives 0.
TEST(ConversionsTest, ReadsFloats) {
  struct Case {
    std::u16string_view text;
    float value;
  };
  // The range that counts is that of float, not of double: 1e300 fits a double but still gives 0,
  // as does -1e39, while 3.4e38 lies just below the float maximum of about 3.4028e38 and is kept.
  for (const Case& c : {Case{u"", 0.0f}, Case{u"1", 1.0f}, Case{u"0.5", 0.5f}, Case{u" 2.5 ", 2.5f},
                        Case{u"1E3", 1000.0f}, Case{u"-1.5e-1", -0.15f}, Case{u"abc", 0.0f},
                        Case{u"0.1", 0.1f}, Case{u"0,5", 0.5f}, Case{u"1,2,3", 0.0f}, Case{u"1.5,5", 0.0f},
                        Case{u"1e999", 0.0f}, Case{u"1e300", 0.0f}, Case{u"-1e39", 0.0f},
                        Case{u"inf", 0.0f}, Case{u"nan", 0.0f}, Case{u"3.4e38", 3.4e38f}}) {
    // The comparison is exact, without a tolerance, so toFloat must return the very float that the
    // compiler makes of the literal, for example 0.1f for "0.1".
    EXPECT_EQ(toFloat(c.text), c.value) << platform::toUtf8(c.text);
  }
}

// Callers can calculate with the result without testing it first. The texts cover overflow of
// double (1e400), overflow of float alone (1e39), the special names in upper case, and an overflow
// behind a comma.
TEST(ConversionsTest, NoTextReadsAsNanOrInfinity) {
  for (std::u16string_view text : {u"1e400", u"-1e400", u"1e39", u"NAN", u"INF", u"-INF", u"1,e999"}) {
    EXPECT_TRUE(std::isfinite(toFloat(text))) << platform::toUtf8(text);
  }
}

// Reading and writing must use the same separator, or a value written under these settings would
// be lost when it is read again.
TEST_F(DecimalComma, FloatsFollowThePlatformSeparator) {
  EXPECT_EQ(toFloat(u"0,5"), 0.5f);
  EXPECT_EQ(floatToWide(0.5f), u"0,5");
  // 0.1f has no exact decimal form, so this also checks that the digits after the comma are all
  // read back.
  EXPECT_EQ(toFloat(floatToWide(0.1f)), 0.1f);
}

// The false texts are a closed set: empty, "0", and "false" in any mix of case. Any other text is
// true.
TEST(ConversionsTest, ReadsBooleans) {
  for (std::u16string_view text : {u"", u"0", u"false", u"FALSE", u"False", u"fAlSe"}) {
    EXPECT_FALSE(toBool(text)) << platform::toUtf8(text);
  }
  // There is no trimming and no numeric reading here, so " false" and "00" are true although they
  // look like false values. Words such as "no" and "off" have no special meaning, and a lone
  // U+0001 counts as a non-empty text.
  for (std::u16string_view text : {u"true", u"TRUE", u" true", u"1", u"2", u"00", u"yes", u"no", u"off",
                                   u" false", u"false ", u"\u0001"}) {
    EXPECT_TRUE(toBool(text)) << platform::toUtf8(text);
  }
}

TEST(ConversionsTest, WritesValues) {
  EXPECT_EQ(boolToWide(true), u"true");
  EXPECT_EQ(boolToWide(false), u"false");
  EXPECT_EQ(intToWide(0), u"0");
  EXPECT_EQ(intToWide(-8), u"-8");
  EXPECT_EQ(intToWide(2147483647), u"2147483647");
  // The magnitude 2147483648 does not fit an int32_t, so a writer that negates the value first and
  // then prints the digits would overflow here.
  EXPECT_EQ(intToWide(INT32_MIN), u"-2147483648");
  EXPECT_EQ(floatToWide(1.0f), u"1");
  EXPECT_EQ(floatToWide(0.5f), u"0.5");
  // The float nearest to 0.1 is 0.10000000149011611..., and the text keeps 15 significant digits
  // of it. Whole and short fractions show no padding: 1.0f is "1", not "1.000".
  EXPECT_EQ(floatToWide(0.1f), u"0.100000001490116");
}

// Writing and then reading must give the same value, since attributes are stored as texts. Nine
// significant digits are enough to identify a float, so the 15 that floatToWide writes lose
// nothing.
TEST(ConversionsTest, ValuesComeBackFromTheirTexts) {
  for (int32_t value : {0, 1, -1, 9999, INT32_MAX, INT32_MIN}) EXPECT_EQ(toInt(intToWide(value)), value);
  for (bool value : {false, true}) EXPECT_EQ(toBool(boolToWide(value)), value);
  // The largest float is the delicate one: cut to 15 digits it is written as 3.40282346638529E38,
  // slightly above the true maximum. A range check made on the double before it is rounded to
  // float would turn it into 0. The smallest denormal and the negative smallest normal value check
  // the other end, where a reader could flush to zero.
  const float floats[] = {0.0f, 1.0f, -0.5f, 0.1f, 1.0f / 3.0f, 123456.789f, 1e-30f, 3e30f,
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::min()};
  for (float value : floats) EXPECT_EQ(toFloat(floatToWide(value)), value) << value;
}

// The result depends on the code page of the process: the last two checks need one that contains
// U+0100 and lacks the Greek alpha. With UTF-8 as the code page the alpha would survive and the
// last check would fail.
TEST(ConversionsTest, EightBitTextsUseTheSystemCodePage) {
  EXPECT_EQ(toStdString(u""), "");
  EXPECT_EQ(toAnsiString(u""), "");
  EXPECT_EQ(toWideString(""), u"");
  EXPECT_EQ(toStdString(u"Form 1"), "Form 1");
  EXPECT_EQ(wideToStdString(u"Form 1"), "Form 1");
  // Ā is in the Baltic code page, the Greek letter is not.
  EXPECT_EQ(toWideString(toStdString(u"\u0100")), u"\u0100");
  // A character outside the code page is replaced by one question mark and the rest is kept, so
  // the conversion to 8 bits loses information without reporting it.
  EXPECT_EQ(toWideString(toAnsiString(u"a\u03B1b")), u"a?b");
}

}  // namespace
}  // namespace metamodel
