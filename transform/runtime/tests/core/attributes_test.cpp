// Writing and reading attributes through variables.
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

// Keeps one object of class C and a variable standing on it, so a test can write on one side and
// read on the other: item goes through the runtime, while store and stored go straight to the
// repository.
class Attributes : public RuntimeFixture {
 protected:
  void SetUp() override {
    object = newObject(classC);
    // The object has to exist before this call, since a class without objects would leave item
    // null and end the set-up here.
    ASSERT_TRUE(item.setFirstToRoot("C"));
  }
  std::string stored(int32_t attrID) const {
    platform::BstrHolder value;
    GetPropertyValue(value.out(), object, attrID);
    return platform::toUtf8(value.text());
  }
  // Bypasses the typed setters, so a test can plant any text the attribute accepts and see how the
  // typed getters read it.
  void store(int32_t attrID, const char16_t* text) { ASSERT_EQ(AddProperty(object, attrID, text), 1); }

  int32_t object = 0;
  T7_Var_2 item{"C"};
};

TEST_F(Attributes, ValuesWrittenByTypeReadBack) {
  EXPECT_TRUE(item.setAttrString("name", "Tom"));
  EXPECT_TRUE(item.setAttrInt("count", -42));
  EXPECT_TRUE(item.setAttrReal("ratio", 2.5));
  EXPECT_TRUE(item.setAttrBool("flag", true));
  EXPECT_EQ(item.getAttrString("name"), "Tom");
  EXPECT_EQ(item.getAttrInt("count"), -42);
  // Read as repository text, which also fixes the written form of the real.
  EXPECT_EQ(stored(attrRatio), "2.5");
  EXPECT_TRUE(item.getAttrBool("flag"));
  EXPECT_TRUE(item.setAttrBool("flag", false));
  EXPECT_FALSE(item.getAttrBool("flag"));
}

TEST_F(Attributes, BooleanReadIsTrueOnlyForTrueAndOne) {
  // The texts go into the string attribute "name", which accepts words that are no booleans; the
  // getter decides by the text, not by the type of the attribute.
  const struct {
    const char16_t* text;
    bool value;
  } cases[] = {{u"true", true}, {u"1", true}, {u"TRUE", false}, {u"yes", false}, {u"", false}};
  for (const auto& test : cases) {
    store(attrName, test.text);
    EXPECT_EQ(item.getAttrBool("name"), test.value) << platform::toUtf8(test.text);
  }
}

TEST_F(Attributes, IntegerReadOfAnEmptyOrNonNumericTextIsZero) {
  const struct {
    const char16_t* text;
    int32_t value;
  } cases[] = {{u"", 0}, {u"abc", 0}, {u"17", 17}, {u"-3", -3}};
  for (const auto& test : cases) {
    store(attrName, test.text);
    EXPECT_EQ(item.getAttrInt("name"), test.value) << platform::toUtf8(test.text);
  }
}

// Plain decimal texts are read on a short road of their own; both roads must agree at its
// edges: length, sign, leading zeros, overflow and texts that only look numeric.
TEST_F(Attributes, IntegerReadAgreesWithTheGeneralReadingAtTheEdgesOfPlainDecimals) {
  const struct {
    const char16_t* text;
    int32_t value;
  } cases[] = {{u"0", 0},
               {u"-0", 0},
               {u"000000012", 12},
               {u"999999999", 999999999},
               {u"-999999999", -999999999},
               {u"1234567890", 1234567890},
               {u"2147483647", 2147483647},
               {u"2147483648", 0},
               {u"-2147483648", INT32_MIN},
               {u"-2147483649", 0},
               {u"0000000000007", 7},
               {u"-", 0},
               {u"--5", 0},
               {u"+5", 5},
               {u" 5", 5},
               {u"5 ", 0},
               {u"5-", 0},
               {u"12a", 0},
               {u"1/", 0},
               {u"1:", 0},
               {u"$1F", 31},
               {u"0x1F", 31},
               {u"1e3", 0},
               {u"\uff11", 0}};
  for (const auto& test : cases) {
    store(attrName, test.text);
    EXPECT_EQ(item.getAttrInt("name"), test.value) << platform::toUtf8(test.text);
  }
}

// A variable keeps the attribute it read last; attributes read by turns or changed still read
// their own values.
TEST_F(Attributes, AttributesReadByTurnsReadTheirOwnValues) {
  store(attrName, u"12");
  store(attrCount, u"34");
  // Each read in the loop follows a read of the other attribute, so a remembered attribute used
  // without checking its name would return the wrong number.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(item.getAttrInt("name"), 12);
    EXPECT_EQ(item.getAttrInt("count"), 34);
  }
  // The loop ended on "count", so this read repeats the last attribute and the next one switches
  // away again.
  EXPECT_EQ(item.getAttrInt("count"), 34);
  EXPECT_EQ(item.getAttrInt("name"), 12);
  EXPECT_EQ(item.getAttrString("name"), "12");
  EXPECT_EQ(item.getAttrString("count"), "34");
}

TEST_F(Attributes, WritingAnUnknownAttributeShowsBothTexts) {
  // The trace already holds earlier text; the mark limits the comparison to what this write adds.
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk);
  ui().answerMessage(platform::ButtonOk);
  EXPECT_FALSE(item.setAttrString("missing", "x"));
  EXPECT_EQ(boxTexts(), (std::vector<std::u16string>{u"Bad Attribute ID 0.", u"Bad Attribute ID 0"}));
  EXPECT_EQ(traceSince(mark), "\r\n!!! Bad Attribute ID 0.\r\n\r\n!!! Bad Attribute ID 0\r\n");
}

TEST_F(Attributes, ReadingAnUnknownAttributeIsReportedAndReadsEmpty) {
  // One answer is used by getAttrString and two by getAttrByObjType, which is why the running
  // count of boxes goes from 1 to 3.
  for (int box = 0; box < 3; ++box) ui().answerMessage(platform::ButtonOk, u"Bad Attribute ID 0.");
  EXPECT_EQ(item.getAttrString("missing"), "");
  EXPECT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(item.getAttrByObjType("missing"), "") << "the name and then the id 0 are reported";
  EXPECT_EQ(boxTexts().size(), 3u);
}

TEST_F(Attributes, TraceReadsTheAttributeOnTheObjectsOwnClass) {
  const int32_t own = CreatePropertyType(u"label", u"", 0, 1, u"", u"");
  AddPropertyType(classD, own);
  // Declared as C but holding an object of D, so the declared class and the object's own class
  // give different answers for "label", which only D has.
  T7_Var_2 d("C");
  d.addObj("D");
  EXPECT_TRUE(d.setAttrString("label", "on D")) << "written on the class of the object";
  EXPECT_EQ(d.getAttrByObjType("label"), "on D");
  ui().answerMessage(platform::ButtonOk, u"Bad Attribute ID 0.");
  EXPECT_EQ(d.getAttrString("label"), "") << "read on the declared class, which lacks it";
}

TEST_F(Attributes, ReadingThroughANullVariableEndsTheCall) {
  T7_Var_2 none("C");
  // The answer must be queued before the read, because the box is shown before the exception
  // leaves the call.
  ui().answerMessage(platform::ButtonOk, u"Attempt to use unexisting object\nProgramm will now exit !");
  EXPECT_THROW(none.getAttrInt("count"), t7::T7_Var_2_Exception);
}

TEST_F(Attributes, ValueRefusedByTheRepositoryIsNotWritten) {
  store(attrCount, u"5");
  ui().answerMessage(platform::ButtonOk);
  // The refusal shows one box and returns false; the 5 stored before must survive it.
  EXPECT_FALSE(item.setAttrString("count", "five"));
  EXPECT_EQ(item.getAttrInt("count"), 5);
}

}  // namespace
