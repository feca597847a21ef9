/*
 * Holds a table of marked-up texts, each with the visible text and the items a parser must find in
 * it. All() hands out the one table, built on first use, and a test walks it and compares item by
 * item.
 */
#pragma once
// Marked-up compartment texts and where their items lie. The editor's parser and the host's
// parser of the same markup both run this table, so that they agree on every link.
#include <cstdint>
#include <vector>

namespace markup_cases {

struct ExpectedItem {
  uint8_t kind;
  // Items carry no offset: they follow one another, so their lengths add up to the visible text,
  // as 4 + 10 + 1 = 15 in the second case.
  int32_t visibleLength;
  // The middle field of a link or the O value of an element, and 0 if it is no number or too
  // large. With several elements the last O found counts.
  int32_t number;
};

struct Case {
  const char16_t* name;
  const char16_t* text;
  const char16_t* visible;
  std::vector<ExpectedItem> items;
};

inline const std::vector<Case>& All() {
  // A traced link states its number of groups before them: with 2, the number comes from the last
  // group, 6, and with 0 nothing is visible.
  static const std::vector<Case> cases{
      {u"plain text", u"plain", u"plain", {{0, 5, 0}}},
      {u"hyperlink between plain texts", u"abcd<L HREF=\"http://x.org\">0123456789</L>e", u"abcd0123456789e",
       {{0, 4, 0}, {2, 10, 0}, {0, 1, 0}}},
      {u"link with a number", u"<L LREF=\"a</>42</>c\">Name</L>", u"Name", {{1, 4, 42}}},
      {u"link whose number is not one", u"<L LREF=\"a</>b</>c\">Name</L>", u"Name", {{1, 4, 0}}},
      {u"link with an overlong number", u"<L LREF=\"a</>99999999999</>c\">N</L>", u"N", {{1, 1, 0}}},
      {u"anchor", u"<A HREF=\"mailto:a@b\">mail</A>", u"mail", {{4, 4, 0}}},
      {u"traced link", u"<L TREF=\"f</>g</>h</>2</>a</>5</>c</>a</>6</>c\">T</L>", u"T", {{3, 1, 6}}},
      {u"traced link without groups", u"<L TREF=\"f</>g</>h</>0</>a</>5</>c\">T</L>", u"", {{3, 0, 0}}},
      {u"active element", u"<L><SE A O=\"7\">Elem</SE></L>", u"Elem", {{5, 4, 7}}},
      {u"two elements, texts between hidden", u"<L><SE O=\"1\">a</SE>xx<SE O=\"2\">b</SE></L>", u"ab", {{5, 2, 2}}},
      {u"element without its number", u"<L><SE O=\"1\">a</SE><SE A>b</SE></L>", u"ab", {{5, 2, 1}}},
      {u"quotes in an element tag", u"<L><SE O=\"3\" X=\">\">q</SE></L>", u"q", {{5, 1, 3}}},
      {u"unclosed element tag", u"<L><SE O=\"3\"</L>", u"", {{5, 0, 0}}},
      {u"unclosed hyperlink", u"ab<L HREF=\"u\">text", u"ab", {{0, 2, 0}}},
      {u"fields running to the end", u"<L LREF=\"abc</L>", u"", {{1, 0, 0}}},
      {u"tag near the end", u"abc<L>", u"abc<L>", {{0, 6, 0}}},
  };
  return cases;
}

}  // namespace markup_cases
