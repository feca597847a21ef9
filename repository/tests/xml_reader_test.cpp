/*
 * Checks how import text is cut into units, how unreadable text is reported and how identifiers
 * are renumbered. Most tests build a MyImportProcess over a text, pull units until a null pointer
 * comes back, and compare them in the form TextUnitAsString prints. Where a message is expected,
 * testUi() must be given its answer before the call that raises it. The identifier tests read no
 * units and use the process just for its table of old and new identifiers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/recording_ui.h"
#include "repository/my_id_list.h"
#include "repository/xml_reader.h"

namespace {

using platform::ButtonOk;
using platform::testing::testUi;

// Every unit of the text as the messages show it, read the way the file readers read.
std::vector<std::string> unitsOf(std::u16string_view text, bool withComments = false) {
  MyImportProcess reader(text, MyImportProcess::KeepIdsMode);
  std::vector<std::string> shown;
  // ReadUnit hands out comments as units, NextXMLUnit passes over them. A null unit ends the loop
  // both at the end of the text and after a reported error.
  while (MyTextUnitPtr unit = withComments ? reader.ReadUnit() : NextXMLUnit(reader)) {
    std::string line = platform::toUtf8(TextUnitAsString(*unit));
    // TextUnitAsString prints a comment with an empty name and without its text, so the text is
    // added in braces.
    if (unit->kind == MyTextUnit::Comment) line += "{" + platform::toUtf8(unit->text) + "}";
    shown.push_back(line);
  }
  return shown;
}

struct UnitCase {
  const char* what;
  std::u16string_view text;
  std::vector<std::string> units;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// shown as raw bytes.
void PrintTo(const UnitCase& c, std::ostream* out) { *out << c.what; }

class XmlReaderUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(XmlReaderUnits, SplitsTheTextIntoUnits) { EXPECT_EQ(unitsOf(GetParam().text), GetParam().units); }

// Type 1 is a start tag whose content follows as separate units, 2 a complete element with its
// text, 3 an end tag. What follows a start tag decides between 1 and 2. In the case with children,
// blanks and then another tag follow R, so R comes as 1 and the blanks are dropped. In the case
// with kept whitespace the end tag is reached first, so R comes as 2 with its blanks. Decoded
// values are printed unescaped.
INSTANTIATE_TEST_SUITE_P(
    Tolerated, XmlReaderUnits,
    ::testing::Values(
        UnitCase{"empty element", u"<a x=\"1\" y='2'/>", {"type=2 <a x=\"1\" y=\"2\"></a>"}},
        UnitCase{"comma between attributes", u"<E a='1', b=\"2\"/>", {"type=2 <E a=\"1\" b=\"2\"></E>"}},
        UnitCase{"spaces around the equals sign", u"<E a = \"1\" />", {"type=2 <E a=\"1\"></E>"}},
        UnitCase{"eight attributes keep six",
                 u"<E a='1' b='2' c='3' d='4' e='5' f='6' g='7' h='8'/>",
                 {"type=2 <E a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"5\" f=\"6\"></E>"}},
        UnitCase{"named entities decoded, numeric references kept",
                 u"<V>&lt;x&#65;&gt;&amp;&quot;&apos;&unknown;</V>",
                 {"type=2 <V><x&#65;>&\"'&unknown;</V>"}},
        UnitCase{"entities in attribute values", u"<V n=\"a&quot;b&amp;c\"/>", {"type=2 <V n=\"a\"b&c\"></V>"}},
        UnitCase{"end tag name not compared", u"<A>text</B>", {"type=2 <A>text</A>"}},
        UnitCase{"whitespace of a value kept", u"<R>  spaced  </R>", {"type=2 <R>  spaced  </R>"}},
        UnitCase{"empty content", u"<R></R>", {"type=2 <R></R>"}},
        UnitCase{"CDATA section", u"<R><![CDATA[<a> & \"b\"]]></R>", {"type=2 <R><a> & \"b\"</R>"}},
        UnitCase{"CDATA inside text", u"<R>x<![CDATA[<]]>y</R>", {"type=2 <R>x<y</R>"}},
        UnitCase{"less-than not followed by a slash is text", u"<R>a<b</R>", {"type=2 <R>a<b</R>"}},
        UnitCase{"elements with children",
                 u"<R Time=\"t\">\r\n <A Id=\"1\">\r\n\t <B>2</B></A></R>",
                 {"type=1 <R Time=\"t\">", "type=1 <A Id=\"1\">", "type=2 <B>2</B>", "type=3 </A>", "type=3 </R>"}},
        UnitCase{"comments are not delivered", u"<R><!-- a comment --><A/><!-- b --></R>",
                 {"type=1 <R>", "type=2 <A></A>", "type=3 </R>"}},
        UnitCase{"declarations anywhere are skipped",
                 u"<?xml version=\"1.0\"?><!DOCTYPE r><R><?pi x?><A/></R>",
                 {"type=1 <R>", "type=2 <A></A>", "type=3 </R>"}},
        UnitCase{"whitespace only", u" \r\n\t ", {}},
        UnitCase{"a value to decode after a plain one", u"<E a=\"1\" b=\"x&amp;y\">t</E>",
                 {"type=2 <E a=\"1\" b=\"x&y\">t</E>"}},
        UnitCase{"a text to decode after plain attributes", u"<E a=\"1\">x&lt;y</E>", {"type=2 <E a=\"1\">x<y</E>"}},
        UnitCase{"a seventh attribute before a text", u"<E a='1' b='2' c='3' d='4' e='5' f='6' g='7'>t</E>",
                 {"type=2 <E a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"5\" f=\"6\">t</E>"}},
        UnitCase{"other blanks around attributes", u"<E\ta='1'\r\n b='2' \t/>", {"type=2 <E a=\"1\" b=\"2\"></E>"}},
        UnitCase{"a blank before the end of a tag", u"<R a=\"1\" ><E b=\"2\" /></R >",
                 {"type=1 <R a=\"1\">", "type=2 <E b=\"2\"></E>", "type=3 </R>"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(XmlReader, CommentsAreUnitsOfTheirOwn) {
  EXPECT_EQ(unitsOf(u"<!-- a - b --><!---->", true),
            (std::vector<std::string>{"type=4 <>{ a - b }", "type=4 <>{}"}));
}

struct ErrorCase {
  const char* what;
  std::u16string_view text;
  std::u16string_view message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.what; }

class XmlReaderErrors : public ::testing::TestWithParam<ErrorCase> {};

// The texts fail in their first unit, so no unit is expected. A single message shows that the
// failure is reported once and reading then stops. The size is asserted because the lines after it
// index the list.
TEST_P(XmlReaderErrors, ReportedAndTheUnitsEnd) {
  testUi().answerMessage(ButtonOk, GetParam().message);
  EXPECT_EQ(unitsOf(GetParam().text), std::vector<std::string>{});
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].text, GetParam().message);
  EXPECT_EQ(testUi().messages()[0].icon, platform::MessageIcon::Warning);
}

// Text that stops inside a tag or right after a start tag is an unexpected end. Inside a value, a
// comment or an open entity the search for the closing mark runs to the end, and that is reported
// as an unexpected character. These texts are short enough for the excerpt to show them whole.
INSTANTIATE_TEST_SUITE_P(
    Refused, XmlReaderErrors,
    ::testing::Values(
        ErrorCase{"unquoted value", u"<a x=1/>", u"Unexpected character in import text: <a x=1/>"},
        ErrorCase{"hyphen in a name", u"<a-b/>", u"Unexpected character in import text: <a-b/>"},
        ErrorCase{"text outside elements", u"text", u"Unexpected character in import text: text"},
        ErrorCase{"slash not followed by greater-than", u"<a/ >", u"Unexpected character in import text: <a/ >"},
        ErrorCase{"bad end tag", u"</a%>", u"Unexpected character in import text: </a%>"},
        ErrorCase{"stops inside a tag", u"<a x=\"1\"", u"Unexpected end of import text: <a x=\"1\""},
        ErrorCase{"stops inside a name", u"<abc", u"Unexpected end of import text: <abc"},
        ErrorCase{"stops after the less-than sign", u"<", u"Unexpected end of import text: <"},
        ErrorCase{"stops after a start tag", u"<a>  ", u"Unexpected end of import text: <a>  "},
        ErrorCase{"stops inside a value", u"<a>abc", u"Unexpected character in import text: <a>abc"},
        ErrorCase{"stops inside an end tag", u"<a>abc</a", u"Unexpected end of import text: <a>abc</a"},
        ErrorCase{"stops inside a comment", u"<!-- abc", u"Unexpected character in import text: <!-- abc"},
        ErrorCase{"stops inside a declaration", u"<?xml ", u"Unexpected end of import text: <?xml "},
        ErrorCase{"open entity runs to the end", u"<a>x &amp y</a>",
                  u"Unexpected character in import text: <a>x &amp y</a>"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(XmlReader, ErrorExcerptStartsSixtyFourCharactersBack) {
  WideString text = u"<R>";
  for (int i = 0; i < 30; ++i) text += u"<A>0</A>";
  text += u"<B x=y/>";
  for (int i = 0; i < 30; ++i) text += u"<C>1</C>";
  // The root tag takes 3 characters and the 30 elements 8 each, so the faulty tag starts at 243,
  // x=y at 246, and the error position is 249. The excerpt runs from 185 up to 313 of 491
  // characters, cut on both sides.
  const size_t errorPosition = text.find(u"x=y") + 3;  // the character after "=" is consumed
  const WideString excerpt = text.substr(errorPosition - 64, 128);
  testUi().answerMessage(ButtonOk, u"Unexpected character");
  unitsOf(text);
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].text, u"Unexpected character in import text: " + excerpt);
}

TEST(XmlReader, CommentAfterAStartTagMakesItAStartTag) {
  EXPECT_EQ(unitsOf(u"<A><!--c--><B/></A>"),
            (std::vector<std::string>{"type=1 <A>", "type=2 <B></B>", "type=3 </A>"}));
  // Text after such a comment is then outside any element.
  testUi().answerMessage(ButtonOk, u"Unexpected character in import text: <A><!--c-->text</A>");
  // The start tag was delivered before the text failed, so it stays in the list.
  EXPECT_EQ(unitsOf(u"<A><!--c-->text</A>"), (std::vector<std::string>{"type=1 <A>"}));
}

// Names and texts are views into the text read or into the unit's own room; either stays as
// read while the units after it are read, decoded or not.
TEST(XmlReader, UnitsKeepTheirTextsWhileLaterUnitsAreRead) {
  MyImportProcess reader(u"<R a=\"x&amp;1\" b=\"2\"><A c=\"y&lt;3\">v&gt;</A><B d=\"4\">w</B></R>",
                         MyImportProcess::KeepIdsMode);
  // All four units are held before the first is printed. Printing each one straight after reading
  // it would not reveal a later unit overwriting the decoded text of an earlier one.
  MyTextUnitPtr root = NextXMLUnit(reader);
  MyTextUnitPtr first = NextXMLUnit(reader);
  MyTextUnitPtr second = NextXMLUnit(reader);
  MyTextUnitPtr end = NextXMLUnit(reader);
  ASSERT_TRUE(root && first && second && end);
  EXPECT_EQ(platform::toUtf8(TextUnitAsString(*root)), "type=1 <R a=\"x&1\" b=\"2\">");
  EXPECT_EQ(platform::toUtf8(TextUnitAsString(*first)), "type=2 <A c=\"y<3\">v></A>");
  EXPECT_EQ(platform::toUtf8(TextUnitAsString(*second)), "type=2 <B d=\"4\">w</B>");
  EXPECT_EQ(platform::toUtf8(TextUnitAsString(*end)), "type=3 </R>");
}

// Names are compared with regard to case, and a name the unit does not have gives an empty text
// rather than an error.
TEST(XmlReader, AttributeValueTakesTheFirstOfThatName) {
  MyImportProcess reader(u"<E Id=\"1\" Name=\"a\" Id=\"2\"/>", MyImportProcess::KeepIdsMode);
  MyTextUnitPtr unit = NextXMLUnit(reader);
  ASSERT_TRUE(unit);
  EXPECT_EQ(AttributeValue(*unit, u"Id"), u"1");
  EXPECT_EQ(AttributeValue(*unit, u"Name"), u"a");
  EXPECT_EQ(AttributeValue(*unit, u"name"), u"");
}

std::vector<std::string> unitsAfterSkipping(std::u16string_view text) {
  MyImportProcess reader(text, MyImportProcess::KeepIdsMode);
  MyTextUnitPtr first = NextXMLUnit(reader);
  // ASSERT_TRUE cannot be used in a function that returns a value, so a missing unit is recorded
  // here and the skip is left out.
  EXPECT_TRUE(first);
  if (first) SkipInXMLString(reader, first->kind, first->name);
  std::vector<std::string> rest;
  while (MyTextUnitPtr unit = NextXMLUnit(reader)) rest.push_back(platform::toUtf8(TextUnitAsString(*unit)));
  return rest;
}

// The inner A has the same name as the element being skipped, so its end tag must not end the
// skip. If it did, C and the outer end tag would appear before Next.
TEST(XmlReader, SkipConsumesTheWholeElement) {
  EXPECT_EQ(unitsAfterSkipping(u"<A><A><B/></A><C>1</C></A><Next/>"),
            std::vector<std::string>{"type=2 <Next></Next>"});
  // Complete elements have nothing left to skip.
  EXPECT_EQ(unitsAfterSkipping(u"<A>1</A><Next/>"), std::vector<std::string>{"type=2 <Next></Next>"});
}

// The reader does not compare end tag names, so the end tag of X is read as an ordinary unit. It
// upsets the nesting: the end tag of A no longer counts as the one searched for, and Next is
// consumed too before the message appears.
TEST(XmlReader, StrayEndTagMakesTheSkipRunToTheEnd) {
  testUi().answerMessage(ButtonOk, u"SkipInXMLString: Unexpected end of import text when searching for </A>.");
  EXPECT_EQ(unitsAfterSkipping(u"<A><B/></X></A><Next/>"), std::vector<std::string>{});
}

// In this mode an identifier stands for itself. MapId reports success but changes nothing: after
// mapping 17 to 99, 17 still gives 17.
TEST(XmlReader, IdentifiersStayInKeepMode) {
  MyImportProcess reader(u"", MyImportProcess::KeepIdsMode);
  EXPECT_EQ(reader.NewIdOf(0), 0);
  EXPECT_EQ(reader.NewIdOf(17), 17);
  EXPECT_TRUE(reader.MapId(17, 99));
  EXPECT_EQ(reader.NewIdOf(17), 17);
}

// NewIdOf answers 0 for an identifier not yet recorded, so 0 cannot serve as an identifier and
// MapId refuses it on either side. A second entry for 17 and a negative old identifier are refused
// with a message, and the first mapping to 501 stays in force.
TEST(XmlReader, RenumberingRecordsEachOldIdentifierOnce) {
  MyImportProcess reader(u"", MyImportProcess::NewIdsMode);
  EXPECT_EQ(reader.NewIdOf(0), 0);
  EXPECT_EQ(reader.NewIdOf(17), 0);
  EXPECT_TRUE(reader.MapId(17, 501));
  EXPECT_TRUE(reader.MapId(18, 502));
  EXPECT_EQ(reader.NewIdOf(17), 501);
  EXPECT_FALSE(reader.MapId(0, 503));
  EXPECT_FALSE(reader.MapId(19, 0));
  testUi().answerMessage(ButtonOk, u"Hash table ImportProcess.NewIdTable - duplicate identifier: 17");
  EXPECT_FALSE(reader.MapId(17, 504));
  testUi().answerMessage(ButtonOk, u"Hash table ImportProcess.NewIdTable - cannot add -5 as identifier.");
  EXPECT_FALSE(reader.MapId(-5, 505));
  EXPECT_EQ(reader.NewIdOf(17), 501);
  ASSERT_TRUE(reader.newIdList());
  // The list holds the new identifiers in the order they were recorded; the refused 503, 504 and
  // 505 leave nothing in it.
  EXPECT_EQ(reader.newIdList()->Ids(), (std::vector<int32_t>{501, 502}));
}

}  // namespace
