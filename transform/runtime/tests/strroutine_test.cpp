/*
 * Tests three text helpers by tables: trimming, escaping and splitting of qualified names. They
 * hand back results in different ways, which the checks follow: trimming edits its argument,
 * escaping returns a new string, and splitting appends to a vector and sets a separate string for
 * the last piece.
 */
#include "t7/strroutine.h"

#include <gtest/gtest.h>

namespace {

using t7::escapeString;
using t7::splitQualifiedName;
using t7::trimString;

struct TextCase {
  std::string input, expected;
};

TEST(Strroutine, TrimRemovesBlanksAndControlCharactersAtBothEnds) {
  // The input with zero bytes needs an explicit length, since a plain literal would end at its
  // first zero.
  const TextCase cases[] = {
      {"  abc  ", "abc"},
      {"   ", ""},
      {"", ""},
      {"\t\r\n a b \x01\x1f", "a b"},
      {std::string("\0x\0", 3), "x"},
      {"\x21inner\x21", "\x21inner\x21"},  // code 33 is kept
      {"\xe9t\xe9", "\xe9t\xe9"},          // bytes above 127 are text
  };
  for (const TextCase& c : cases) {
    std::string s = c.input;
    trimString(s);
    EXPECT_EQ(s, c.expected) << "input: " << c.input;
  }
}

// Only characters with a listed backslash form change. Other control characters, such as the bell
// and the zero byte, pass through as they are.
TEST(Strroutine, EscapeWritesBackslashFormsAndKeepsOtherBytes) {
  const TextCase cases[] = {
      {"\tx", "\\tx"},
      {"'", "\\'"},
      {"\"", "\\\""},
      {"\\", "\\\\"},
      {"\v\n\r\f\b", "\\v\\n\\r\\f\\b"},
      {"plain text", "plain text"},
      {"\a\x1b\xe9", "\a\x1b\xe9"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(escapeString(c.input), c.expected) << "input: " << c.input;
}

// A "::" that opens the name and is its only one does not split, so "::A" is all last piece. In
// ":::A" the split falls after the first colon, which leaves ":" as a part.
TEST(Strroutine, SplitQualifiedNameTrimsPiecesAndKeepsTheLastApart) {
  struct Case {
    std::string name;
    std::vector<std::string> parts;
    std::string last;
  };
  const Case cases[] = {
      {"Pkg :: Sub::Class", {"Pkg", "Sub"}, "Class"},
      {"Class", {}, "Class"},
      {"::A", {}, "::A"},
      {"A::", {"A"}, ""},
      {" A :: B ", {"A"}, "B"},
      {"A::::B", {"A", ""}, "B"},
      {":::A", {":"}, "A"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> parts;
    // The marker shows whether the call wrote the last piece at all: "A::" must replace it with an
    // empty string.
    std::string last = "unchanged";
    splitQualifiedName(c.name, parts, last);
    EXPECT_EQ(parts, c.parts) << "name: " << c.name;
    EXPECT_EQ(last, c.last) << "name: " << c.name;
  }
}

// Entries already in the vector stay, so a caller that reuses it for another name has to clear it
// first.
TEST(Strroutine, SplitQualifiedNameAppendsToPartsAndIgnoresAnEmptyName) {
  std::vector<std::string> parts{"kept"};
  std::string last = "unchanged";
  splitQualifiedName("", parts, last);
  EXPECT_EQ(parts, std::vector<std::string>{"kept"});
  EXPECT_EQ(last, "unchanged");

  splitQualifiedName("P::C", parts, last);
  EXPECT_EQ(parts, (std::vector<std::string>{"kept", "P"}));
  EXPECT_EQ(last, "C");
}

}  // namespace
