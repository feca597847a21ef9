/*
 * Checks the text buffer and the XML writer against fixed strings and a golden file, and by
 * reading output back. The writer collects its output in a buffer that passes it on to the target
 * string in pieces. The target is therefore complete only after a Flush or once the writer is
 * destroyed, which is why many tests keep the writer in an inner block and look at the text after
 * it. The round trips go through the import reader, so they fail if the two sides disagree about
 * escaping or CDATA.
 */
#include <gtest/gtest.h>

#include "repository/my_string_buffer.h"
#include "repository/xml_reader.h"
#include "repository/xml_writer.h"
#include "xml_golden.h"

namespace {

// With room for 4, abc and de do not fit together, so abc moves to the target and de stays. After
// f and g the buffer is full but still held; it is h that pushes defg out.
TEST(XmlStringBuffer, FlushesWhenTheNextTextDoesNotFit) {
  WideString target;
  MyStringBuffer buffer(4, &target);
  buffer.Append(u"abc");
  EXPECT_EQ(target, u"");
  buffer.Append(u"de");
  EXPECT_EQ(target, u"abc");
  EXPECT_EQ(buffer.count(), 2);
  buffer.AppendChar(u'f');
  buffer.AppendChar(u'g');
  buffer.AppendChar(u'h');
  EXPECT_EQ(target, u"abcdefg");
  buffer.Flush();
  EXPECT_EQ(target, u"abcdefgh");
  EXPECT_EQ(buffer.count(), 0);
}

TEST(XmlStringBuffer, IgnoresEmptyAndNegativeLengths) {
  WideString target;
  MyStringBuffer buffer(4, &target);
  buffer.Append(u"xyz", 0);
  buffer.Append(u"xyz", -1);
  buffer.Flush();
  EXPECT_EQ(target, u"");
}

// A text longer than the whole buffer used to be dropped; it must arrive in full and in order.
TEST(XmlStringBuffer, TextLongerThanTheBufferIsWrittenInFull) {
  WideString target;
  MyStringBuffer buffer(4, &target);
  // These two characters have to reach the target before the ten that follow, or the order would
  // change.
  buffer.Append(u"ab");
  buffer.Append(u"0123456789");
  buffer.Append(u"cd");
  buffer.Flush();
  EXPECT_EQ(target, u"ab0123456789cd");
}

// Three characters are in the buffer and six in the target, so a longer ending is matched across
// both. The ending that starts with x has ten characters, more than the nine there are, and cannot
// match.
TEST(XmlStringBuffer, EndsWithLooksBackIntoTheTarget) {
  WideString target = u"<Root>";
  MyStringBuffer buffer(8, &target);
  buffer.Append(u"</A");
  EXPECT_TRUE(buffer.EndsWith(u""));
  EXPECT_TRUE(buffer.EndsWith(u"</A"));
  EXPECT_TRUE(buffer.EndsWith(u"t></A"));
  EXPECT_TRUE(buffer.EndsWith(u"<Root></A"));
  EXPECT_FALSE(buffer.EndsWith(u"x<Root></A"));
  EXPECT_FALSE(buffer.EndsWith(u"Root</A"));
}

TEST(XmlStringBuffer, DropTailTakesFromTheBufferThenFromTheTarget) {
  WideString target = u"abcdef";
  MyStringBuffer buffer(8, &target);
  buffer.Append(u"gh");
  // The length of the argument counts, not its characters: four x take gh from the buffer and ef
  // from the target.
  buffer.DropTail(u"xxxx");
  buffer.Flush();
  EXPECT_EQ(target, u"abcd");

  buffer.Append(u"z");
  // Ten characters are to go but five exist, abcd and z, so the drop stops when nothing is left.
  buffer.DropTail(u"0123456789");
  buffer.Flush();
  EXPECT_EQ(target, u"");
}

WideString writeLayoutDocument() {
  WideString text;
  {
    // The inner block ends the writer before text is returned; until then the last part may still
    // be in its buffer.
    MyExportProcess writer(text, MyExportProcess::ProjectFileMode);
    writer.WriteDefaultDeclaration();
    writer.StartElementText(u"Root", u"Time", u"2026.12.14 08:30:00 U");
    writer.StartElementNum(u"Head", u"Id", 7);
    writer.StartElementNumNum(u"Pair", u"Id", -12, u"Type", 2000000001);
    writer.StartElementNumText(u"Named", u"Id", 3, u"Name", u"A::B");
    writer.StartElementText3(u"Three", u"Id", u"1", u"Name", u"N", u"Extra", u"x");
    writer.RefElement2(u"Ref", u"Id", u"5", u"Name", u"P");
    writer.RefElement3(u"Ref3", u"Id", u"6", u"Name", u"L", u"SideObjectType1", u"2");
    writer.NumberElement(u"Number", 0);
    writer.FlagElement(u"Skipped", 0);
    writer.FlagElement(u"Flag", 1);
    writer.TextElement(u"Empty", u"");
    writer.TextElement(u"Tabbed", u"a\tb");
    writer.TextElement(u"Quoted", u"say \"hi\" & <go>");
    writer.StartElementNum(u"P", u"T", 9);
    writer.WriteText(u"x < y");
    writer.EndElement(u"P");
    writer.StartElementNum(u"P", u"T", 10);
    writer.WriteText(u"plain");
    writer.EndElement(u"P");
    writer.StartElementNum(u"L", u"T", 11);
    writer.WriteNumber(-42);
    writer.EndElement(u"L");
    // Elements are closed innermost first, the reverse of the order in which they were opened
    // above.
    for (const char16_t* element : {u"Three", u"Named", u"Pair", u"Head", u"Root"}) writer.EndElement(element);
  }
  return text;
}

// The first check searches the golden file itself, not the writer's output, so a golden file
// replaced by wrong output fails too.
TEST(XmlWriter, LayoutMatchesTheGoldenFileByteForByte) {
  // By hand: value elements on a tab-indented line, a zero flag and an empty text left out, a
  // tab needing no CDATA, quotes, ampersands and angle brackets needing it.
  EXPECT_NE(xmltest::goldenBytes("xml_writer_layout.xml")
                .find(" <Ref3 Id=\"6\" Name=\"L\" SideObjectType1=\"2\" />\r\n\t <Number>0</Number>\r\n"
                      "\t <Flag>1</Flag>\r\n\t <Tabbed>a\tb</Tabbed>\r\n\t <Quoted><![CDATA[say \"hi\" & <go>]]></Quoted>\r\n"
                      " <P T=\"9\"><![CDATA[x < y]]></P>\r\n <P T=\"10\">plain</P>\r\n <L T=\"11\">-42</L></Three>"),
            std::string::npos);
  EXPECT_EQ(platform::toUtf8(writeLayoutDocument()), xmltest::goldenBytes("xml_writer_layout.xml"));
}

// Numbers given as numbers are written as their decimal text would be.
TEST(XmlWriter, NumberAttributesMatchTheirTextForm) {
  auto written = [](bool asNumbers) {
    WideString text;
    MyExportProcess writer(text, MyExportProcess::ProjectFileMode);
    if (asNumbers)
      writer.StartElementNumNumText(u"O", u"O", -2147483647 - 1, u"T", 2000000001, u"N", u"a&\"b");
    else
      writer.StartElementText3(u"O", u"O", u"-2147483648", u"T", u"2000000001", u"N", u"a&\"b");
    // The writer is still alive at the return, so its buffer has to be emptied explicitly.
    writer.buffer().Flush();
    return text;
  };
  EXPECT_EQ(written(true), written(false));
  // Pins the text itself, since two equally wrong forms would pass the comparison above.
  EXPECT_EQ(written(true), u"\r\n <O O=\"-2147483648\" T=\"2000000001\" N=\"a&amp;&quot;b\">");
}

TEST(XmlWriter, DeclarationForms) {
  struct Case {
    std::u16string_view version, encoding, expected;
  };
  // An empty version falls back to 1.0, while an empty encoding leaves the attribute out.
  for (const Case& c : {Case{u"", u"", u"<?xml version=\"1.0\"?>"},
                        Case{u"1.1", u"", u"<?xml version=\"1.1\"?>"},
                        Case{u"", u"UTF-16", u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>"}}) {
    WideString text;
    {
      MyExportProcess writer(text, MyExportProcess::ProjectFileMode);
      writer.WriteDeclaration(c.version, c.encoding);
    }
    EXPECT_EQ(text, c.expected);
  }
}

TEST(XmlWriter, NumbersInDecimal) {
  WideString text;
  {
    MyExportProcess writer(text, MyExportProcess::ProjectFileMode);
    // The smallest number is written as a subtraction because 2147483648 does not fit an int32_t
    // before the minus is applied. For the same reason its sign cannot be removed by negating it.
    for (int32_t n : {0, 5, -5, 2147483647, -2147483647 - 1}) {
      writer.WriteNumber(n);
      writer.WriteText(u",");
    }
  }
  EXPECT_EQ(text, u"0,5,-5,2147483647,-2147483648,");
}

TEST(XmlWriter, NumbersOfEveryLength) {
  WideString text;
  {
    MyExportProcess writer(text, MyExportProcess::ProjectFileMode);
    // Values on both sides of a change in digit count, such as 99 and 100 or 99999 and 100000,
    // reveal a digit lost or added there.
    for (int32_t n : {9, 10, 99, 100, 101, 999, 1000, 2000000001, -10, -99, -100, 1000000000, 99999, 100000,
                      999999999, -999999999}) {
      writer.WriteNumber(n);
      writer.WriteText(u",");
    }
  }
  EXPECT_EQ(text, u"9,10,99,100,101,999,1000,2000000001,-10,-99,-100,1000000000,99999,100000,999999999,-999999999,");
}

TEST(XmlWriter, WhichTextsNeedCData) {
  struct Case {
    std::u16string_view text;
    bool needs;
  };
  // Tab, apostrophe, x10 and x1f need no CDATA, but x0b and carriage return do. The long cases put
  // the mark in different chunks: the one ending in a less-than sign has 12 characters, so the
  // first chunk covers 0 to 7 and the last eight, 4 to 11, find the mark at 11. Units such as
  // x8000 and xffff must not be taken for marks.
  for (const Case& c : {Case{u"plain words", false}, Case{u"a\tb", false}, Case{u"a\x0b", true}, Case{u"it's", false},
                        Case{u"\x10\x1f", false}, Case{u"line\r\nbreak", true}, Case{u"\"", true},
                        Case{u"&", true}, Case{u"<", true}, Case{u">", true}, Case{u"]]", false},
                        // Long texts are searched eight characters at a time.
                        Case{u"a remark of some length", false}, Case{u"a remark of some length>", true},
                        Case{u"a remark\tof some\tlength", false}, Case{u"a remark\tof some\tlength&", true},
                        Case{u"a remark of\x0b some length", true}, Case{u"\u4e2d\u6587\uffff\u8000 x y z w", false},
                        // The last eight characters are read again where they overlap the chunk before.
                        Case{u"&a remark of some length", true}, Case{u"a remark of<", true},
                        Case{u"a remark of\t", false}, Case{u"a remark\r", true}}) {
    EXPECT_EQ(NeedsCData(c.text), c.needs) << platform::toUtf8(c.text);
  }
}

// What the writer puts in an element must come back from the reader unchanged.
WideString roundTripElementText(std::u16string_view value) {
  WideString text;
  {
    MyExportProcess writer(text, MyExportProcess::ProjectFileMode);
    writer.StartElementNum(u"P", u"T", 1);
    writer.WriteText(value);
    writer.EndElement(u"P");
  }
  MyImportProcess reader(text, MyImportProcess::KeepIdsMode);
  MyTextUnitPtr unit = NextXMLUnit(reader);
  EXPECT_TRUE(unit);
  if (!unit) return {};
  EXPECT_EQ(unit->kind, MyTextUnit::CompleteElement);
  // Copied because the unit's text is a view into text or into the unit, and both end with this
  // function.
  return WideString(unit->text);
}

TEST(XmlWriter, ValuesReadBackUnchanged) {
  // A CDATA section ends at the first ]]>, so a value holding those characters cannot simply be
  // wrapped in one. The value that looks like an entity has to come back as five characters, not
  // as a single ampersand.
  for (std::u16string_view value :
       {std::u16string_view(u"  spaced  "), std::u16string_view(u"a\tb"), std::u16string_view(u"<tag> & \"q\""),
        std::u16string_view(u"ends with ]"), std::u16string_view(u"a]]>b"), std::u16string_view(u"]]>]]>"),
        std::u16string_view(u"x]]"), std::u16string_view(u"<![CDATA[inner]]>"), std::u16string_view(u"&amp;"),
        std::u16string_view(u"\x01\x02 low")}) {
    EXPECT_EQ(roundTripElementText(value), value) << platform::toUtf8(value);
  }
}

// Values of 65336 characters and more used to be written empty with a warning; they are kept.
TEST(XmlWriter, LongValuesAreWrittenInFull) {
  for (size_t length : {size_t{65335}, size_t{65336}, size_t{200000}}) {
    const WideString plain(length, u'v');
    EXPECT_EQ(roundTripElementText(plain), plain);
    WideString special = plain;
    // One mark in the middle sends the same length through the CDATA form as well.
    special[length / 2] = u'<';
    EXPECT_EQ(roundTripElementText(special), special);
  }
  WideString text;
  {
    MyExportProcess writer(text, MyExportProcess::ProjectFileMode);
    writer.TextElement(u"Description", WideString(70000, u'd'));
  }
  // Layout and tags take 31 characters, which makes 70031 in all.
  EXPECT_EQ(text.size(), 70000u + std::u16string_view(u"\r\n\t <Description></Description>").size());
}

// Names with quotes, ampersands or angle brackets used to make the file unreadable.
TEST(XmlWriter, AttributeValuesWithSpecialCharactersReadBack) {
  // The name ends in text that looks like an entity. Its ampersand must be escaped again, or the
  // reader would return a bare ampersand. The greater-than sign and the apostrophe are written as
  // they are.
  const WideString name = u"say \"a&b\" <c> 'd' &amp;";
  WideString text;
  {
    MyExportProcess writer(text, MyExportProcess::ExportFileMode);
    writer.RefElement2(u"Package", u"Id", u"4", u"Name", name);
  }
  EXPECT_EQ(text, u"\r\n <Package Id=\"4\" Name=\"say &quot;a&amp;b&quot; &lt;c> 'd' &amp;amp;\" />");
  MyImportProcess reader(text, MyImportProcess::KeepIdsMode);
  MyTextUnitPtr unit = NextXMLUnit(reader);
  ASSERT_TRUE(unit);
  EXPECT_EQ(AttributeValue(*unit, u"Name"), name);
}

TEST(XmlWriter, AttributeValuesAreEscapedWhereverTheMarkStands) {
  struct Case {
    std::u16string_view name;
    std::u16string_view written;
  };
  for (const Case& c : {Case{u"<a name of some length", u"&lt;a name of some length"},
                        Case{u"a name of some <length", u"a name of some &lt;length"},
                        Case{u"a name of&", u"a name of&amp;"}, Case{u"plain name of some length", u"plain name of some length"}}) {
    WideString text;
    {
      MyExportProcess writer(text, MyExportProcess::ProjectFileMode);
      // The element is left open and the writer adds no end tag when it is destroyed, so the
      // expected text stops after the start tag.
      writer.StartElementText(u"P", u"N", c.name);
    }
    EXPECT_EQ(text, u"\r\n <P N=\"" + WideString(c.written) + u"\">") << platform::toUtf8(c.name);
  }
}

}  // namespace
