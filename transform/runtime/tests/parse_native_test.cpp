// The regular-expression parse native: groups of a whole-text match joined by a separator,
// with the boxes it shows for bad patterns and failed matches.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/testing/recording_ui.h"
#include "t7/script_natives.h"

namespace {

platform::testing::RecordingUi& ui() { return platform::testing::testUi(); }

struct ParseCase {
  const char* pattern;
  const char* text;
  const char* expected;
  const char16_t* box;  // the one box shown, or none
  friend void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.pattern << " on " << c.text; }
};

class ParseNative : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNative, JoinsGroupsAndReports) {
  const ParseCase& c = GetParam();
  if (c.box != nullptr) ui().answerMessage(platform::ButtonOk, c.box);
  EXPECT_EQ(T7_Func_parse(c.pattern, c.text, ";"), c.expected);
  EXPECT_EQ(ui().messages().size(), c.box != nullptr ? 1u : 0u) << "no box but the failure's";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNative,
    ::testing::Values(ParseCase{"(.)-(.)", "x-y", "x;y", nullptr},
                      ParseCase{"(a)|(b)", "b", ";b", nullptr},
                      ParseCase{"a(b)c", "abcd", "", u"parse failed"},
                      ParseCase{"(a)(b)(c)", "abd", ";;", u"parse failed"},
                      ParseCase{"abc", "abc", "", nullptr},
                      ParseCase{"(", "anything", "", u"Position is "},
                      ParseCase{"(\\w+) (\\w+)", "ab cd", "ab;cd", nullptr},
                      // Comments after a possessive quantifier, which the matcher's compiler
                      // never returns from: they match nothing, the rest of the pattern holds.
                      ParseCase{"(a?+)(?#note)(b)", "ab", "a;b", nullptr},
                      ParseCase{"(a*+)(?#)(?#)(b)", "aab", "aa;b", nullptr},
                      ParseCase{"(a{1}+)(?#)(b)", "ab", "a;b", nullptr},
                      ParseCase{"([(?#)]++)(?#c)", "(?#", "(?#", nullptr},
                      ParseCase{"(\\Q?+(?#)\\E)", "?+(?#)", "?+(?#)", nullptr}));

TEST(ParseNativeLimits, PathologicalPatternEndsWithTheMatchersErrorNotAHang) {
  const std::string text(40, 'a');
  EXPECT_THROW(T7_Func_parse("(a*)*(a*)*(a*)*b", text, ";"), std::runtime_error);
}

}  // namespace
