// The host's parser of compartment link markup: the editor's shared table of marked-up texts,
// finding the link of a double click, and malformed markup.
#include <gtest/gtest.h>

#include "../../editor/tests/markup_cases.h"
#include "host/my_parser.h"
#include "platform/wide_string.h"

namespace {

using host::TMyParser;

// The defaulted comparison lets a test compare whole token lists in one expectation, so a wrong
// order or an extra token fails too.
struct Token {
  int32_t kind, displayLength, value;
  bool operator==(const Token&) const = default;
};

// NextToken moves to the next token and ParseToken then fills its fields. The result of ParseToken
// is not checked here, so the list shows how many tokens NextToken found, not that each was well
// formed.
std::vector<Token> tokensOf(const WideString& text) {
  TMyParser parser(text);
  std::vector<Token> tokens;
  while (parser.NextToken(text)) {
    parser.ParseToken(text);
    tokens.push_back({parser.Kind, parser.DisplayLength, parser.Value1});
  }
  return tokens;
}

// The host reads no display text of an element list: the editor's drawing decides it.
TEST(MarkupParser, AgreesWithTheEditorOnTheSharedTable) {
  for (const markup_cases::Case& c : markup_cases::All()) {
    const std::vector<Token> tokens = tokensOf(c.text);
    // Stops at a differing count, since the loop below indexes both lists with the same i.
    ASSERT_EQ(tokens.size(), c.items.size()) << platform::toUtf8(c.name);
    for (size_t i = 0; i < tokens.size(); ++i) {
      const markup_cases::ExpectedItem& item = c.items[i];
      EXPECT_EQ(tokens[i].kind, item.kind) << platform::toUtf8(c.name);
      EXPECT_EQ(tokens[i].value, item.number) << platform::toUtf8(c.name);
      if (item.kind != TMyParser::kElements) {
        EXPECT_EQ(tokens[i].displayLength, item.visibleLength) << platform::toUtf8(c.name);
      }
    }
  }
}

struct TokenCase {
  const char16_t* text;
  std::vector<Token> tokens;
};

// In the first text "see ", "site" and " now" are each 4 characters long, giving a plain, a link
// and a plain token. An element list reports the number of its first SE, 4 and not 0, with a
// display length of 0. A link without its end tag yields no token, so only the "x" before it is
// listed.
TEST(MarkupParser, TokensOfEachKind) {
  const TokenCase cases[] = {
      {u"see <A HREF=\"readme.txt\">site</A> now", {{0, 4, 0}, {4, 4, 0}, {0, 4, 0}}},
      {u"<L LREF=\"a</>12</>-3\">x</L>", {{1, 1, 12}}},
      {u"<L TREF=\"1</>2</>3</>1</>4</>5</>6\">ab</L>", {{3, 2, 5}}},
      {u"<L><SE O=\"4\">a</SE>b<SE O=\"0\">c</SE></L>", {{5, 0, 4}}},
      // A quoted ">" does not end the element.
      {u"<L><SE X=\">\" O=\"9\">a</SE></L>", {{5, 0, 9}}},
      {u"x<L HREF=\"u\">missing end", {{0, 1, 0}}},
      {u"", {}},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(tokensOf(c.text), c.tokens) << platform::toUtf8(c.text);
}

TEST(MarkupParser, PartsOfAParsedToken) {
  const WideString text = u"<L LREF=\"a</>12</>-3\">x</L><L TREF=\"1</>2</>3</>2</>4</>5</>6</>7</>8</>9\">ab</L>";
  TMyParser parser(text);
  ASSERT_TRUE(parser.SelectToken(text, 0));
  EXPECT_EQ(parser.Value1, 12);
  EXPECT_EQ(parser.Value2, -3);
  EXPECT_EQ(parser.DisplayText(text), u"x");
  ASSERT_TRUE(parser.SelectToken(text, 1));
  // The fourth number counts the groups of three that follow: 2 announces 4, 5, 6 and 7, 8, 9.
  // Value1 and Value2 are the last two numbers of the last group.
  EXPECT_EQ(parser.Values, (std::vector<int32_t>{1, 2, 3, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(parser.Value1, 8);
  EXPECT_EQ(parser.Value2, 9);
  EXPECT_EQ(parser.DisplayText(text), u"ab");
  EXPECT_FALSE(parser.SelectToken(text, 2));
}

// When found is false, kind, target and display are only fillers and are not compared.
struct LinkCase {
  const char16_t* text;
  int32_t index;
  bool found;
  int32_t kind;
  const char16_t* target;
  const char16_t* display;
};

// The index counts tokens from 0, plain text included. A text with a single link gives that link
// for whatever index is tried, even -1 or 7. With two links the index must hit one: in the second
// text tokens 1 and 3 are links, while 0 and 2 are plain and find nothing.
TEST(MarkupParser, FindsTheLinkOfADoubleClick) {
  const char16_t* one = u"see <A HREF=\"readme.txt\">site</A> now";
  const char16_t* two = u"a<L HREF=\"http://x.org\">x</L>b<A HREF=\"mailto:a@b\">m</A>";
  const LinkCase cases[] = {
      {one, 1, true, 4, u"readme.txt", u"site"},
      {one, 0, true, 4, u"readme.txt", u"site"},
      {one, 2, true, 4, u"readme.txt", u"site"},
      {one, -1, true, 4, u"readme.txt", u"site"},
      {one, 7, true, 4, u"readme.txt", u"site"},
      {two, 1, true, 2, u"http://x.org", u"x"},
      {two, 3, true, 4, u"mailto:a@b", u"m"},
      {two, 0, false, 0, u"", u""},
      {two, 2, false, 0, u"", u""},
      {u"plain only", 0, false, 0, u"", u""},
      {u"<L HREF=\"u\">no end", 0, false, 0, u"", u""},
  };
  for (const LinkCase& c : cases) {
    const WideString text = c.text;
    TMyParser parser(text);
    ASSERT_EQ(parser.FindLink(text, c.index), c.found) << platform::toUtf8(text) << " at " << c.index;
    if (!c.found) continue;
    EXPECT_EQ(parser.Kind, c.kind);
    EXPECT_EQ(parser.TargetText(text), c.target);
    EXPECT_EQ(parser.DisplayText(text), c.display);
  }
}

TEST(MarkupParser, MalformedMarkupAnswersFalse) {
  const char16_t* cases[] = {
      u"<L LREF=\"a</>x</>1\">n</L>",         // not a number
      u"<L LREF=\"a</>1\">n</L>",             // a separator missing
      u"<L HREF=\"no value end</L>",          // no value end
      u"<L TREF=\"1</>2</>3</>0</>\">n</L>",  // no groups
      u"<L TREF=\"1</>2</>3</>999999999</>1</>2\">n</L>",
      u"<L TREF=\"1</>2</>3</>x</>1</>2</>3\">n</L>",
      u"<L><SE O=\"x\">a</SE></L>",
      u"<L><SE O=\"5\"</L>",
      u"<L><SE O=\"",
  };
  for (const char16_t* c : cases) {
    const WideString text = c;
    TMyParser parser(text);
    const bool read = parser.NextToken(text);
    // Either step may refuse the text; ParseToken is called only after NextToken has found a
    // token.
    EXPECT_FALSE(read && parser.ParseToken(text)) << platform::toUtf8(text);
  }
}

// Both runs exceed 65535 characters, so a length or position kept in 16 bits would wrap.
TEST(MarkupParser, LongTextsStayInside) {
  WideString text(100000, u'a');
  text += u"<A HREF=\"";
  text += WideString(70000, u'u');
  TMyParser parser(text);
  ASSERT_TRUE(parser.NextToken(text));
  EXPECT_EQ(parser.Kind, TMyParser::kPlain);
  // One more than the 100000 plain characters: the position of the "<", counted from 1.
  EXPECT_EQ(parser.TokenEnd, 100001);
  EXPECT_FALSE(parser.NextToken(text));
  // Asking again after the end must stay false.
  EXPECT_FALSE(parser.NextToken(text));
  EXPECT_FALSE(parser.FindLink(text, 1));
}

}  // namespace
