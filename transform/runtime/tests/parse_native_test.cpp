// The regular-expression parse native: groups of a whole-text match joined by a separator,
// with the boxes it shows for bad patterns and failed matches.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "t7/script_natives.h"

namespace {

platform::testing::RecordingUi& ui() { return platform::testing::testUi(); }

std::string alternativesOf(int count) {
  std::string words;
  for (int i = 0; i < count; ++i) words += "|w" + std::to_string(i);
  return words;
}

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

// Patterns up to the compiler's bounds are compiled and matched as any other; a "|" in brackets,
// a comment or a quoted run is no alternative.
TEST(ParseNativeBounds, APatternAtTheBoundsIsMatched) {
  const std::string thousandAlternatives = "[|](?#|)\\Q|\\E(w" + alternativesOf(999) + ")";
  EXPECT_EQ(T7_Func_parse(thousandAlternatives, "||w998", ";"), "w998");
  const std::string longest = "(a*)" + std::string(10000 - 4, 'b');
  EXPECT_EQ(T7_Func_parse(longest, "aa" + std::string(10000 - 4, 'b'), ";"), "aa");
  EXPECT_TRUE(ui().messages().empty());
}

// Patterns whose match would take long: stopped with a message naming the pattern, every group
// then counting as unmatched.
struct CostlyPattern {
  const char* what;
  std::string pattern;
  std::string text;
  friend void PrintTo(const CostlyPattern& c, std::ostream* out) { *out << c.what; }
};

class CostlyPatterns : public ::testing::TestWithParam<CostlyPattern> {};

TEST_P(CostlyPatterns, AreStoppedWithAMessageNamingThem) {
  const CostlyPattern& c = GetParam();
  const std::string shown = c.pattern.size() > 80 ? c.pattern.substr(0, 80) + "..." : c.pattern;
  const std::string message = "Matching of pattern \"" + shown + "\" stopped: it takes too many steps.";
  ui().answerMessage(platform::ButtonOk, platform::fromUtf8(message));
  EXPECT_EQ(T7_Func_parse(c.pattern, c.text, ";"), ";;");
  ASSERT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(ui().messages()[0].text, platform::fromUtf8(message));
}

INSTANTIATE_TEST_SUITE_P(
    , CostlyPatterns,
    ::testing::Values(
        CostlyPattern{"NestedStarsWithinTheMatchersBounds", "(a*)*(a*)*(a*)*b", std::string(40, 'a')},
        CostlyPattern{"NestedStarsBeforeManyAlternatives", "(a*)*(a" + alternativesOf(400) + ")*(a*)*",
                      std::string(20, 'a') + "!" + std::string(8, 'a')},
        CostlyPattern{"RepeatedWordAmongManyAlternatives", "(\\w+" + alternativesOf(3000) + ")*(x)(y)",
                      "w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1w1"},
        // Refused before the compiler, whose start-map builder recurses once per alternative;
        // groups are counted by the pattern's own brackets, named ones too.
        CostlyPattern{"RepeatOfManyEmptyAlternatives", "(a)(?:" + std::string(40000, '|') + ")*(b)(c)", "abc"},
        CostlyPattern{"AlternativesBeyondTheBound", "(?<first>a)(?:b)\\((?'second'c)[(|](?#(|)(?P<third>x" +
                      alternativesOf(1001) + ")\\Q(|\\E", "abc"},
        CostlyPattern{"PatternBeyondTheLengthBound", "(a)(b)(c)" + std::string(10000, 'd'), "abc"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
