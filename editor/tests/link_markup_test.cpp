/*
 * Checks how TMyParser cuts marked-up text into items: the shared table covers visible text,
 * kinds, lengths and numbers, and the tests after it cover colours and the value kept for a link.
 */
#include <gtest/gtest.h>

#include "plano/link_markup.h"
#include "tests/markup_cases.h"

namespace {

// Narrows each unit to one char, which is right for the ASCII names of the cases but not for other
// text.
std::string Utf8(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(LinkMarkup, TheSharedTableOfMarkedUpTexts) {
  for (const markup_cases::Case& c : markup_cases::All()) {
    SCOPED_TRACE(Utf8(c.name));
    const TMyParser parser(c.text);
    EXPECT_EQ(parser.GetVisibleText(), c.visible);
    // Stops here on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(parser.Items().size(), c.items.size());
    for (size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(parser.Items()[i].kind, c.items[i].kind) << i;
      EXPECT_EQ(parser.Items()[i].visibleLength, c.items[i].visibleLength) << i;
      EXPECT_EQ(parser.Items()[i].number, c.items[i].number) << i;
    }
  }
}

TEST(LinkMarkup, ColoursFollowTheKindAndTheActiveAttribute) {
  EXPECT_EQ(TMyParser(u"<L><SE A O=\"7\">E</SE></L>").Items()[0].colour, kColourActiveLink);
  EXPECT_EQ(TMyParser(u"<L><SE O=\"7\">E</SE></L>").Items()[0].colour, kColourLink);
  EXPECT_EQ(TMyParser(u"<L HREF=\"u\">E</L>").Items()[0].colour, kColourHyperlink);
  EXPECT_EQ(TMyParser(u"x").Items()[0].colour, kColourFont);
}

TEST(LinkMarkup, TheKeptValueIsTheUrlOrTheMiddleField) {
  const TMyParser href(u"<L HREF=\"http://x.org\">x</L>");
  EXPECT_EQ(href.ValueOf(href.Items()[0]), u"http://x.org");
  const TMyParser lref(u"<L LREF=\"a</>42</>c\">x</L>");
  EXPECT_EQ(lref.ValueOf(lref.Items()[0]), u"42");
}

}  // namespace
