/*
 * Pins down the edge cases of the string library, mostly by tables of inputs and expected results.
 * The splitting and balanced-substring procedures take their text by reference and cut the
 * returned part off it, so their tests check both the result and what is left. The other
 * procedures only return a value.
 */
#include "t7/stringprocessing.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// The separator itself is dropped: "a::b::c" gives "a" and leaves "b::c". When it is not found,
// the whole text is returned and nothing is left. An empty separator takes one character at a
// time.
TEST(StringIterator, SplitsOffThePartBeforeTheSeparator) {
  struct Case {
    std::string text, separator, part, rest;
  };
  const Case cases[] = {
      {"a::b::c", "::", "a", "b::c"},
      {"c", "::", "c", ""},
      {"abc", "x", "abc", ""},
      {"abc", "", "a", "bc"},
      {"a", "", "a", ""},
      {"", "::", "", ""},
      {"", "", "", ""},
      {"::a", "::", "", "a"},
      {"a::", "::", "a", ""},
      {"aaab", "aab", "aaab", ""},  // the scan restarts after a mismatch without looking back
      {"xaab", "aab", "x", ""},
      {"a", "ab", "a", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(T7_Func_string_iterator(text, c.separator), c.part) << c.text << " / " << c.separator;
    EXPECT_EQ(text, c.rest) << c.text << " / " << c.separator;
  }
}

// Each call shortens a text that is not empty, so the loop ends. Since it stops on an empty rest,
// a text ending in the separator yields no final empty part: "a::" would give just "a".
TEST(StringIterator, WalksAllParts) {
  std::string text = "a::b::c";
  std::vector<std::string> parts;
  while (!text.empty()) parts.push_back(T7_Func_string_iterator(text, "::"));
  EXPECT_EQ(parts, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(StringLibrary, ReverseAndCharacterAtIndex) {
  EXPECT_EQ(T7_Func_reverse_string("abc"), "cba");
  EXPECT_EQ(T7_Func_reverse_string(""), "");
  EXPECT_EQ(T7_Func_get_char_at_index("abc", 1), "b");
  // An index equal to the length gives an empty string; only an index beyond it throws.
  EXPECT_EQ(T7_Func_get_char_at_index("abc", 3), "");
  EXPECT_THROW(T7_Func_get_char_at_index("abc", 4), std::out_of_range);
}

// The first argument must stand at the start of the second: "bc" occurs inside "abc" and is still
// refused. An empty first argument is accepted for either text.
TEST(StringLibrary, IsSubstringOfTestsForAPrefix) {
  struct Case {
    std::string a, b;
    bool answer;
  };
  const Case cases[] = {{"ab", "abc", true},  {"bc", "abc", false}, {"", "abc", true}, {"", "", true},
                        {"abc", "abc", true}, {"abcd", "abc", false}, {"b", "abc", false}};
  for (const Case& c : cases) EXPECT_EQ(T7_Func_is_substring_of(c.a, c.b), c.answer) << c.a << " / " << c.b;
}

// A count beyond the length is clipped, so 10 of "abc" takes everything and drops everything. In
// each row the taken and the dropped part together make up the whole text, as "ab" and "c" do for
// 2.
TEST(StringLibrary, FirstAndLastCharacters) {
  struct Case {
    int32_t n;
    std::string s, firstN, dropFirstN, lastN, dropLastN;
  };
  const Case cases[] = {
      {0, "abc", "", "abc", "", "abc"},   {1, "abc", "a", "bc", "c", "ab"}, {2, "abc", "ab", "c", "bc", "a"},
      {3, "abc", "abc", "", "abc", ""},   {10, "abc", "abc", "", "abc", ""}, {0, "", "", "", "", ""},
      {2, "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(T7_Func_get_first_n_from_string(c.n, c.s), c.firstN) << c.n << " " << c.s;
    EXPECT_EQ(T7_Func_drop_first_n_from_string(c.n, c.s), c.dropFirstN) << c.n << " " << c.s;
    EXPECT_EQ(T7_Func_get_last_n_from_string(c.n, c.s), c.lastN) << c.n << " " << c.s;
    EXPECT_EQ(T7_Func_drop_last_n_from_string(c.n, c.s), c.dropLastN) << c.n << " " << c.s;
  }
}

// A text that does not begin or end with the given piece comes back unchanged, even if the piece
// occurs elsewhere in it. The text is the first argument here, while the prefix test above takes
// it second.
TEST(StringLibrary, RemovePrefixAndSuffix) {
  EXPECT_EQ(T7_Func_remove_prefix("file.txt", "file"), ".txt");
  EXPECT_EQ(T7_Func_remove_prefix("file.txt", "txt"), "file.txt");
  EXPECT_EQ(T7_Func_remove_prefix("file", "file.txt"), "file");
  EXPECT_EQ(T7_Func_remove_prefix("abc", ""), "abc");
  EXPECT_EQ(T7_Func_remove_prefix("abc", "abc"), "");
  EXPECT_EQ(T7_Func_remove_suffix("file.txt", ".txt"), "file");
  EXPECT_EQ(T7_Func_remove_suffix("file.txt", ".doc"), "file.txt");
  EXPECT_EQ(T7_Func_remove_suffix("file.txt", "file"), "file.txt");
}

// The result runs from the start of the text, not from the first bracket, to the close that brings
// the depth back to zero. In "x[a[b]]y" the depth goes 1, 2, 1, 0, so "x[a[b]]" is cut off and "y"
// stays. Without such a close the result is empty and the text is left as it was.
TEST(StringLibrary, BalancedSubstring) {
  struct Case {
    std::string text, open, close, result, rest;
  };
  const Case cases[] = {
      {"x[a[b]]y", "[", "]", "x[a[b]]", "y"},
      {"[a", "[", "]", "", "[a"},
      {"[a]", "[", "]", "[a]", ""},
      {"]x[y]z", "[", "]", "", "]x[y]z"},  // a close first takes the depth below zero
      {"(a)(b)", "(", ")", "(a)", "(b)"},
      {"abc", "[", "]", "", "abc"},
      {"[[a]]", "[[", "]]", "", "[[a]]"},  // only single characters can match
      {"", "[", "]", "", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(T7_Func_get_balanced_substring(text, c.open, c.close), c.result) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

}  // namespace
