/*
 * Runs printf-style patterns through Format in its wide and narrow forms. Arguments carry their
 * own type, so a mismatch with the conversion, or a missing argument, throws an exception. Text
 * arguments are converted through the system code page when their width differs from the
 * pattern's.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/vcl.h"

namespace {

using platform::Format;

TEST(Format, WidePatternCases) {
  struct Case {
    std::u16string_view pattern;
    std::initializer_list<platform::FormatArg> args;
    std::u16string_view expected;
  };
  // Widths count the sign: -42 under %05d takes five places as -0042. A negative number under %x
  // shows its 32-bit pattern, so -1 gives ffffffff.
  const Case cases[] = {
      {u"Class \"%s\" does not exist.", {u"Node"}, u"Class \"Node\" does not exist."},
      {u"%d objects, %i links", {12, -3}, u"12 objects, -3 links"},
      {u"id %x / %lx / %X", {255, 2000000001, 0xabc}, u"id ff / 77359401 / ABC"},
      {u"%x", {-1}, u"ffffffff"},
      {u"[%5d][%-5d][%05d]", {42, 42, -42}, u"[   42][42   ][-0042]"},
      {u"[%8s][%-8s]", {u"ab", u"ab"}, u"[      ab][ab      ]"},
      {u"%.3s|%.250s", {u"abcdef", u"xy"}, u"abc|xy"},
      {u"%*d", {4, 7}, u"   7"},
      {u"%.2f %c 100%%", {3.14159, u'Z'}, u"3.14 Z 100%"},
      {u"%u", {4000000000u}, u"4000000000"},
      {u"no conversions", {}, u"no conversions"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.pattern, c.args), c.expected) << platform::toUtf8(c.pattern);
  }
}

TEST(Format, NarrowPatternKeepsSystemCodePageBytes) {
  // "š" is 0xF0 in Windows-1257, the default system code page.
  EXPECT_EQ(Format(std::string_view("<%s>"), {std::string("\xF0")}), "<\xF0>");
  // The wide letter is narrowed to the single byte 0xF0; the next line widens that byte back.
  EXPECT_EQ(Format(std::string_view("<%s>"), {u"š"}), "<\xF0>");
  EXPECT_EQ(Format(u"<%s>", {std::string("\xF0")}), u"<š>");
  EXPECT_EQ(Format(std::string_view("%d-%s"), {7, "x"}), "7-x");
}

TEST(Format, BadArgumentsThrowConvertError) {
  EXPECT_THROW(Format(u"%d %d", {1}), platform::EConvertError);
  EXPECT_THROW(Format(u"%d", {u"text"}), platform::EConvertError);
  EXPECT_THROW(Format(u"%s", {5}), platform::EConvertError);
  EXPECT_THROW(Format(u"ends with %", {}), platform::EConvertError);
  EXPECT_THROW(Format(u"%q", {1}), platform::EConvertError);
}

}  // namespace
