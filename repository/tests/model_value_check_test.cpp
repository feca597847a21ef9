/*
 * Puts typed property values through checking, conversion to the stored text and conversion back
 * to the shown text, for text, number, boolean, date and enumeration types. Each test makes its
 * property types in the fixture's model and passes their ids to CheckPropertyValue,
 * NormalizePropertyValue or FormatPropertyValue, then compares the result code, the text or both.
 * Message boxes are announced with ExpectBox before the call that raises them. The locale date
 * format lives outside the fixture, so a test that changes it depends on the fixture's destructor
 * to put it back.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "repository/my_wide_string_list.h"
#include "repository/value_check.h"

namespace {

using model_test::ModelFixture;

class ValueChecks : public ModelFixture {
 protected:
  // Two tests below replace the date format; without this reset the dd.mm.yyyy expectations of the
  // others would depend on the order in which tests run.
  ~ValueChecks() override { setLocaleDateTimeFormat({}); }

  int32_t Typed(uint8_t baseType, const WideString& name = u"Prop") { return PropType(name, baseType)->id(); }

  // The item number is the stored form, the item name the entered and shown one: "green" is stored
  // as "2" and shown as "green" again.
  int32_t Colour() {
    MyPropType* type = PropType(u"Colour", myBase_Enumeration);
    type->AddItem(u"red", 1);
    type->AddItem(u"green", 2);
    return type->id();
  }

  // The conversion changes its text in place, so it works on a copy. Returning code and text
  // together matters because a 0 can still come with a replaced text: "abc" for an integer gives 0
  // and "999999999".
  std::pair<int, WideString> Normalized(int32_t id, const WideString& entered) {
    WideString value = entered;
    const int result = NormalizePropertyValue(model.get(), id, &value);
    return {result, value};
  }

  std::pair<int, WideString> Formatted(int32_t id, const WideString& stored) {
    WideString value = stored;
    const int result = FormatPropertyValue(model.get(), id, &value);
    return {result, value};
  }
};

// One value in its three forms. The shown form need not equal the entered one: "Yes" is stored as
// "1" and shown as "true".
struct RoundTrip {
  const char* what;
  uint8_t baseType;
  const char16_t* entered;
  const char16_t* stored;
  const char16_t* shown;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// RoundTrip; failures then name the row by its label.
void PrintTo(const RoundTrip& r, std::ostream* out) { *out << r.what; }

class ValueRoundTrip : public ValueChecks, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(ValueRoundTrip, EnteredTextIsStoredAndShown) {
  const RoundTrip& r = GetParam();
  // An enumeration needs items before a name can be turned into a number, hence the separate
  // helper.
  const int32_t id = r.baseType == myBase_Enumeration ? Colour() : Typed(r.baseType);
  EXPECT_EQ(CheckPropertyValue(model.get(), id, r.entered), 1);
  EXPECT_EQ(Normalized(id, r.entered), std::make_pair(1, WideString(r.stored)));
  // Just the text is compared, because the result code differs between base types: an integer is
  // shown correctly although formatting it gives 0.
  EXPECT_EQ(Formatted(id, r.stored).second, r.shown);
}

// A date entered without a time is stored as midnight and shown with that time. Code 9 checks that
// a base type the module does not know is handled like text.
INSTANTIATE_TEST_SUITE_P(
    BaseTypes, ValueRoundTrip,
    ::testing::Values(RoundTrip{"text", myBase_Text, u"any <text>", u"any <text>", u"any <text>"},
                      RoundTrip{"unknown code as text", 9, u"x", u"x", u"x"},
                      RoundTrip{"integer", myBase_Integer, u"-42", u"-42", u"-42"},
                      RoundTrip{"float", myBase_Float, u"1.5E3", u"1.5E3", u"1.5E3"},
                      RoundTrip{"boolean yes", myBase_Boolean, u"Yes", u"1", u"true"},
                      RoundTrip{"boolean FALSE", myBase_Boolean, u"FALSE", u"0", u"false"},
                      RoundTrip{"date and time", myBase_DateTime, u"07.05.2024 13:04:09", u"2024.05.07 13:04:09 U",
                                u"07.05.2024 13:04:09"},
                      RoundTrip{"date alone", myBase_DateTime, u"31.12.1999", u"1999.12.31 00:00:00 U",
                                u"31.12.1999 00:00:00"},
                      RoundTrip{"enumeration", myBase_Enumeration, u"green", u"2", u"green"}));

// Checking and normalizing differ on purpose here: "1" is refused as typed input for a boolean,
// yet normalizing accepts it as already stored and gives 1.
TEST_F(ValueChecks, StoredFormsAreNotEnteredForms) {
  ExpectBox(u": \"1\" is not a valid Flag: BOOLEAN.");
  EXPECT_EQ(CheckPropertyValue(model.get(), Typed(myBase_Boolean, u"Flag"), u"1"), 0);
  EXPECT_EQ(Normalized(Typed(myBase_Boolean), u"1"), std::make_pair(1, WideString(u"1")));
  ExpectBox(u": \"2\" is not a valid Colour: 1 - red, 2 - green.");
  EXPECT_EQ(CheckPropertyValue(model.get(), Colour(), u"2"), 0);
}

// With the last argument true the refusal goes to the log and raises no box. The first argument,
// 77, appears as the prefix of the log line.
TEST_F(ValueChecks, QuietChecksOnlyLog) {
  MyPropType* type = PropType(u"Count", myBase_Integer);
  EXPECT_EQ(CheckValueOfBaseType(77, type, u"abc", true), 0);
  EXPECT_EQ(BoxCount(), 0u);
  EXPECT_NE(LogText().find("77: 'abc' is not a valid integer value"), std::string::npos);
}

// Input that cannot be read is replaced by a fixed value of the base type, which the box quotes.
// "1,5" is refused because of its comma.
TEST_F(ValueChecks, UnusableNumbersBecomeThePlaceholder) {
  const int32_t count = Typed(myBase_Integer, u"Count");
  ExpectBox(u"Invalid \"Count\" (INTEGER) set to \"999999999\".\r\n Message: 'abc' is not a valid integer value");
  EXPECT_EQ(Normalized(count, u"abc"), std::make_pair(0, WideString(u"999999999")));
  ExpectBox(u"Invalid \"Ratio\" (FLOAT) set to \"9999999E+09\".");
  EXPECT_EQ(Normalized(Typed(myBase_Float, u"Ratio"), u"1,5"), std::make_pair(0, WideString(u"9999999E+09")));
  ExpectBox(u"Invalid \"When\" (DATE_TIME) set to \"1999.12.31 23:59:59 U\".");
  EXPECT_EQ(Normalized(Typed(myBase_DateTime, u"When"), u"soon").second, u"1999.12.31 23:59:59 U");
}

TEST_F(ValueChecks, PlaceholdersFollowTheBaseType) {
  EXPECT_EQ(PlaceholderValue(model.get(), Typed(myBase_Text, u"Title")), u"Missing Title");
  EXPECT_EQ(PlaceholderValue(model.get(), Typed(myBase_Boolean)), u"0");
  EXPECT_EQ(PlaceholderValue(model.get(), Colour()), u"1");
  // An enumeration without items has no number to offer and falls back to the wording used for
  // text.
  EXPECT_EQ(PlaceholderValue(model.get(), Typed(myBase_Enumeration, u"Empty")), u"Missing Empty");
  EXPECT_EQ(PlaceholderValue(model.get(), 424242), u"");
}

TEST_F(ValueChecks, UnknownPropertyTypesGiveZeroSilently) {
  WideString value = u"x";
  EXPECT_EQ(CheckPropertyValue(model.get(), 424242, value), 0);
  EXPECT_EQ(NormalizePropertyValue(model.get(), 424242, &value), 0);
  EXPECT_EQ(FormatPropertyValue(model.get(), 424242, &value), 0);
  EXPECT_EQ(value, u"x");
}

TEST_F(ValueChecks, FormattingLeavesWhatItCannotRead) {
  const int32_t when = Typed(myBase_DateTime);
  EXPECT_EQ(Formatted(when, u"2024.05.07 13:04:09 "), std::make_pair(0, WideString(u"2024.05.07 13:04:09 ")));
  // A year that is not a number becomes 1900 while the other fields are kept, and the result is
  // still 1; the line before fails because the closing letter is absent.
  EXPECT_EQ(Formatted(when, u"xxxx.05.07 13:04:09 U"), std::make_pair(1, WideString(u"07.05.1900 13:04:09")));
  EXPECT_EQ(Formatted(Typed(myBase_Boolean), u"yes"), std::make_pair(0, WideString(u"yes")));
  const int32_t colour = Colour();
  EXPECT_EQ(Formatted(colour, u"5"), std::make_pair(0, WideString(u"5")));
  EXPECT_EQ(Formatted(colour, u""), std::make_pair(1, WideString()));
  // Unlike a bad number, an unknown item name is kept and not replaced by a placeholder.
  EXPECT_EQ(Normalized(colour, u"blue"), std::make_pair(0, WideString(u"blue")));
  EXPECT_EQ(Formatted(Typed(myBase_Integer), u"7").first, 0);
}

// The time fields are found whatever single character stands between them, and normalizing returns
// such a text as it came, dashes included.
TEST_F(ValueChecks, AStoredDateReadsBackWithAnyOneCharacterTimeSeparator) {
  const int32_t when = Typed(myBase_DateTime);
  EXPECT_EQ(Formatted(when, u"2024.05.07 13-04-09 U").second, u"07.05.2024 13:04:09");
  EXPECT_EQ(Normalized(when, u"2024.05.07 13-04-09 U").second, u"2024.05.07 13-04-09 U") << "taken as stored";
}

TEST_F(ValueChecks, ATwoDigitYearFormatIsReported) {
  // The slash stands for the date separator: the values below are written with dots.
  setLocaleDateTimeFormat({u"dd/mm/yy", u"hh:nn:ss"});
  const int32_t when = Typed(myBase_DateTime, u"When");
  ExpectBox(u"Date and time value of \"When\" changed from \"31.12.1930 10:00:00\" to \"31.12.30 10:00:00\".");
  ExpectBox(u"You have a Y2K incompatible short date format on your computer.");
  // 1930 is written as 30 in this format and read back as 2030, so the stored year shifts by a
  // century. The result is still 1; the two boxes carry the warning. Checking the same text
  // instead gives 0, while 1970 becomes 70 and reads back as 1970.
  EXPECT_EQ(Normalized(when, u"31.12.1930 10:00:00"), std::make_pair(1, WideString(u"2030.12.31 10:00:00 U")));
  ExpectBox(u"5:");
  ExpectBox(u"Enter \"31.12.30 10:00:00\" instead of \"31.12.1930 10:00:00\".");
  ExpectBox(u"Y2K");
  EXPECT_EQ(CheckValueOfBaseType(5, static_cast<MyPropType*>(model->GetTypeById(myCat_PropType, when)),
                                 u"31.12.1930 10:00:00", false),
            0);
  EXPECT_EQ(CheckPropertyValue(model.get(), when, u"31.12.1970 10:00:00"), 1) << "inside the window";
}

TEST_F(ValueChecks, DateFieldsFollowTheShortDateOrder) {
  setLocaleDateTimeFormat({u"yyyy/mm/dd", u"hh:nn:ss"});
  EXPECT_EQ(Normalized(Typed(myBase_DateTime), u"2024.05.07 13:04").second, u"2024.05.07 13:04:00 U");
  // Read as year, month, day, this text would need a day 2024; the next one fails because February
  // 2024 has 29 days.
  EXPECT_THROW(StrToLocaleDateTime(u"07.05.2024"), platform::EConvertError);
  EXPECT_THROW(StrToLocaleDateTime(u"2024.02.30"), platform::EConvertError);
}

TEST_F(ValueChecks, EnumerationItemsAsText) {
  EXPECT_EQ(EnumItemsAsText(static_cast<MyPropType*>(model->GetTypeById(myCat_PropType, Colour()))),
            u"1 - red, 2 - green");
  EXPECT_EQ(EnumItemsAsText(PropType(u"Plain")), u"");
}

}  // namespace
