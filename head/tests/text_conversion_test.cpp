/*
 * Checks the table from character sets to code pages, then the conversions between wide and 8-bit
 * text that build on it. Most conversion tests set the charset on the fake main window and expect
 * the next call to follow it. Charsets outside the table, and a missing window, fall back to the
 * system code page, which is Windows-1257 unless a test changes it.
 */
#include "fake_main_window.h"
#include "head/text_conversion.h"
#include "platform/bstr.h"
#include "platform/codepage.h"

namespace {

using head::testing::MainWindowTest;
using platform::BstrHolder;

TEST(CharsetToCodePage, MapsEachCharacterSetOfTheTable) {
  const std::pair<int32_t, int32_t> rows[] = {
      {128, 932},  {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {177, 1255},
      {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250},
  };
  for (const auto& [charset, codePage] : rows) EXPECT_EQ(CharsetToCodePage(charset), codePage) << charset;
}

TEST(CharsetToCodePage, OtherCharacterSetsGiveTheSystemDefault) {
  // 129, 185 and 187 sit right beside table entries, and 1257 is a code page rather than a
  // charset; none of them may match.
  for (const int32_t charset : {0, 1, 2, 129, 185, 187, 255, -1, 1257}) {
    EXPECT_EQ(CharsetToCodePage(charset), 0) << charset;
  }
}

struct ConversionCase {
  int32_t charset;
  std::u16string_view wide;
  std::string_view ansi;
};

// Names the charset in failure messages, where the test framework would otherwise print the raw
// bytes of the struct.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << "charset " << c.charset; }

class ProjectConversionTest : public MainWindowTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ProjectConversionTest, ConvertsBothWaysInTheProjectCodePage) {
  const ConversionCase& c = GetParam();
  main.charset = c.charset;
  const WideString wide(c.wide);
  EXPECT_EQ(VL_Mavo_WideToAnsi(wide.c_str()), c.ansi);
  EXPECT_EQ(BstrHolder(VL_Mavo_AnsiToWide(std::string(c.ansi))).text(), c.wide);
}

// "\xC2" "boli" is split because b is a hexadecimal digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Charsets, ProjectConversionTest,
    ::testing::Values(ConversionCase{186, u"\u0161", "\xF0"},               // Baltic
                      ConversionCase{186, u"Āboli", "\xC2" "boli"},
                      ConversionCase{204, u"Жук", "\xC6\xF3\xEA"},           // Cyrillic
                      ConversionCase{161, u"Ωμ", "\xD9\xEC"},                // Greek
                      ConversionCase{238, u"ř", "\xF8"},                     // Central European
                      ConversionCase{128, u"日本", "\x93\xFA\x96\x7B"},      // Shift-JIS, two bytes each
                      ConversionCase{0, u"\u0161", "\xF0"},                  // outside the table: system default
                      ConversionCase{1, u"\u0161", "\xF0"}),                 // the plain conversion
    [](const ::testing::TestParamInfo<ConversionCase>& info) {
      // The index keeps names unique where a charset occurs twice: the first two cases become
      // Charset186Case0 and Charset186Case1.
      return "Charset" + std::to_string(info.param.charset) + "Case" + std::to_string(info.index);
    });

TEST_F(MainWindowTest, EmptyTextStaysEmpty) {
  EXPECT_EQ(VL_Mavo_WideToAnsi(u""), "");
  // A null pointer counts as empty text.
  EXPECT_EQ(VL_Mavo_WideToAnsi(nullptr), "");
  EXPECT_EQ(BstrHolder(VL_Mavo_AnsiToWide("")).text(), u"");
}

TEST_F(MainWindowTest, CharsetOutsideTheTableFollowsTheSystemCodePage) {
  main.charset = 0;
  platform::setSystemCodePage(1251);
  const std::string ansi = VL_Mavo_WideToAnsi(u"Ж");
  const WideString wide = BstrHolder(VL_Mavo_AnsiToWide("\xC6")).text();
  // The system code page is shared by the whole program, so it is put back before the results are
  // checked; later tests expect š to be \xF0 again.
  platform::setSystemCodePage(platform::kDefaultSystemCodePage);
  EXPECT_EQ(ansi, "\xC6");
  EXPECT_EQ(wide, u"Ж");
}

TEST_F(MainWindowTest, CharacterTheCodePageLacksBecomesQuestionMark) {
  main.charset = 204;
  // Code page 1251 has no Ā; it turns into a single question mark and its neighbours stay.
  EXPECT_EQ(VL_Mavo_WideToAnsi(u"aĀb"), "a?b");
}

TEST_F(MainWindowTest, ConversionReadsTheCharsetAtEachCall) {
  // The fixture starts with charset 186, whose code page 1257 has no Cyrillic. After the switch to
  // 204 the same letter converts, so the code page cannot have been kept from the first call.
  EXPECT_EQ(VL_Mavo_WideToAnsi(u"Ж"), "?");
  main.charset = 204;
  EXPECT_EQ(VL_Mavo_WideToAnsi(u"Ж"), "\xC6");
}

// A plain TEST without the fixture, so no main window is registered; the charset then reads as 0
// and the system code page applies.
TEST(ConversionWithoutWindow, UsesTheSystemCodePage) {
  EXPECT_EQ(VL_Mavo_WideToAnsi(u"š"), "\xF0");
  EXPECT_EQ(BstrHolder(VL_Mavo_AnsiToWide("\xF0")).text(), u"š");
}

}  // namespace
