/*
 * Checks the two functions that stand between diagram text and exported HTML: EscapeHtml, which
 * turns UTF-16 text into UTF-8 with markup characters as references, and IsSafeLinkTarget, which
 * decides whether an address may become a link. Both are called directly on literal text, without
 * a session or a project.
 */
#include <gtest/gtest.h>

#include "html/html_text.h"
#include "platform/wide_string.h"

namespace {

using pexo::EscapeHtml;
using pexo::IsSafeLinkTarget;

TEST(HtmlTextTest, MarkupCharactersBecomeReferencesAndOtherTextUtf8) {
  EXPECT_EQ(EscapeHtml(u"<script>alert('x')</script> & \"q\""),
            "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;q&quot;");
  // The expected literal is split after \xBD because a hex escape takes in every hex digit that
  // follows, and the "a" of "algiris" is one.
  EXPECT_EQ(EscapeHtml(u"Žalgiris – 北京"), "\xC5\xBD" "algiris \xE2\x80\x93 \xE5\x8C\x97\xE4\xBA\xAC");
  EXPECT_EQ(EscapeHtml(u""), "");
}

struct TargetCase {
  const char16_t* target;
  bool safe;
};

// Browsers drop tabs and line breaks and trim blanks and controls before reading the scheme.
TEST(HtmlTextTest, OnlyRelativeAddressesAndKnownSchemesMayBeLinked) {
  // A colon matters only where a scheme could stand: "../up.htm?a=b:c" passes because its colon
  // lies in the query, while "C:\notes.htm" is refused.
  for (const TargetCase& c : {TargetCase{u"notes.htm", true}, TargetCase{u"sub/notes.htm#part", true},
                              TargetCase{u"../up.htm?a=b:c", true}, TargetCase{u"#top", true},
                              TargetCase{u"http://example.org/", true}, TargetCase{u"HTTPS://example.org/", true},
                              TargetCase{u"mailto:a@b.org", true}, TargetCase{u"file:///tmp/x.txt", true},
                              TargetCase{u"javascript:alert(1)", false}, TargetCase{u"JavaScript:alert(1)", false},
                              TargetCase{u" javascript:alert(1)", false}, TargetCase{u"java\tscript:alert(1)", false},
                              TargetCase{u"\x01javascript:alert(1)", false}, TargetCase{u"java\nscript:x", false},
                              TargetCase{u"data:text/html,<b>x</b>", false}, TargetCase{u"vbscript:x", false},
                              TargetCase{u"C:\\notes.htm", false}, TargetCase{u"x\\javascript:y", false},
                              TargetCase{u"", false}, TargetCase{u"  ", false}}) {
    EXPECT_EQ(IsSafeLinkTarget(c.target), c.safe) << platform::toUtf8(c.target);
  }
}

}  // namespace
