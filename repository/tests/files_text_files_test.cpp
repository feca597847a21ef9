/*
 * Checks reading and writing of text files in two forms: 8-bit text, and UTF-16 led by the bytes
 * FF FE. Tests either place raw bytes and read them through the repository, or write through the
 * repository and compare the raw bytes. Failure tests queue the expected boxes with
 * ExpectFileFailure before each failing call, then compare the recorded boxes in CheckFailureBoxes
 * at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "messages_test_support.h"
#include "platform/codepage.h"
#include "repository/text_files.h"

namespace {

using platform::ButtonOk;
using repository_test::MessageLayerTest;
using repository_test::ReadBytes;

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read right after. Binary mode keeps line ends and zero bytes as given.
void WriteBytes(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class TextFileTest : public MessageLayerTest {
 protected:
  // The system's reason comes first, then the repository's warning.
  void ExpectFileFailure(std::u16string_view warning) {
    ui().answerMessage(ButtonOk);
    ui().answerMessage(ButtonOk, warning);
    // Counted over the whole test, since CheckFailureBoxes compares the total: three failures
    // expect six boxes.
    expectedBoxes_ += 2;
  }

  void CheckFailureBoxes() {
    const auto& boxes = ui().messages();
    // Must stop the check on a mismatch, because the loop below indexes the boxes by the expected
    // count.
    ASSERT_EQ(static_cast<int>(boxes.size()), expectedBoxes_);
    // Boxes come in pairs: even places hold the system's reason, odd ones the warning.
    for (int i = 0; i < expectedBoxes_; i += 2) {
      EXPECT_EQ(boxes[i].caption, u"GetLastError");
      EXPECT_EQ(boxes[i].icon, platform::MessageIcon::Information);
      EXPECT_EQ(boxes[i + 1].icon, platform::MessageIcon::Warning);
    }
  }

  int expectedBoxes_ = 0;
};

struct FileFormCase {
  const char* name;
  std::string bytes;
  WideString text;
};

TEST_F(TextFileTest, ReadsBothFormsOfFiles) {
  // Bytes with zeros inside need an explicit length, or the string would end at the first zero.
  // The mark is a separate literal before "A" because A is a hex digit and would be taken into the
  // escape. With an odd byte count the stray last byte is dropped, and a zero unit ends the text
  // in both forms.
  const FileFormCase cases[] = {
      {"marked", std::string("\xFF\xFE" "A\0\x4E\x2D", 6), u"A\u2D4E"},
      {"plain", "plain text\r\n", u"plain text\r\n"},
      {"code page", "\xE0\xF0", platform::codePageToWide("\xE0\xF0", platform::systemCodePage())},
      {"one byte", "A", u"A"},
      {"odd byte count", std::string("\xFF\xFE" "A\0B", 5), u"A"},
      {"mark only", "\xFF\xFE", u""},
      {"empty", "", u""},
      {"zero in 8-bit", std::string("ab\0cd", 5), u"ab"},
      {"zero in UTF-16", std::string("\xFF\xFE" "A\0\0\0B\0", 8), u"A"},
  };
  for (const FileFormCase& c : cases) {
    WriteBytes("file.txt", c.bytes);
    const std::optional<WideString> text = ReadTextFile(u"file.txt");
    ASSERT_TRUE(text.has_value()) << c.name;
    EXPECT_EQ(*text, c.text) << c.name;
  }
}

TEST_F(TextFileTest, HasUnicodeMarkLooksAtTheFirstTwoBytes) {
  // Only FF FE counts as a mark; the swapped pair and files shorter than two bytes answer 0, which
  // differs from the -1 of a failure.
  const std::pair<std::string, int> cases[] = {
      {"\xFF\xFE", 1}, {"\xFF\xFEmore", 1}, {"\xFE\xFF", 0}, {"\xFF", 0}, {"", 0}, {"ab", 0},
  };
  for (const auto& [bytes, mark] : cases) {
    WriteBytes("file.txt", bytes);
    EXPECT_EQ(HasUnicodeMark("file.txt"), mark);
  }
}

TEST_F(TextFileTest, AMissingFileIsShownAndGivesNothing) {
  ExpectFileFailure(u"Unable to open file missing.xml.");
  EXPECT_FALSE(ReadTextFile(u"missing.xml").has_value());
  ExpectFileFailure(u"Unable to open file missing.xml.");
  EXPECT_EQ(HasUnicodeMark("missing.xml"), -1);
  ExpectFileFailure(u"Unable to open file missing.xml.");
  EXPECT_FALSE(ReadAnsiFile("missing.xml").has_value());
  CheckFailureBoxes();
}

TEST_F(TextFileTest, AFolderCannotBeReadFrom) {
  std::filesystem::create_directory("folder");
  // The warning speaks of reading, not opening, yet the result is the same -1 as for a missing
  // file.
  ExpectFileFailure(u"Unable to read from file folder.");
  EXPECT_EQ(HasUnicodeMark("folder"), -1);
  CheckFailureBoxes();
}

TEST_F(TextFileTest, TextTheCodePageHoldsIsWrittenAsEightBitWithoutMark) {
  const WideString text = u"Caf\u0117 \u0160ilas\r\nline";  // Lithuanian letters of code page 1257
  ASSERT_TRUE(WriteTextFile(text, u"out.xml"));
  EXPECT_EQ(ReadBytes("out.xml"), platform::wideToAnsi(text));
  EXPECT_EQ(ReadTextFile(u"out.xml"), text);
}

TEST_F(TextFileTest, OtherTextIsWrittenAsUtf16WithMark) {
  const WideString text = u"\u4E2D\u6587 A";
  ASSERT_TRUE(WriteTextFile(text, u"out.xml"));
  // Each unit is stored low byte first, so U+4E2D becomes 2D 4E; the mark and four units make 10
  // bytes.
  EXPECT_EQ(ReadBytes("out.xml"), std::string("\xFF\xFE\x2D\x4E\x87\x65\x20\x00\x41\x00", 10));
  EXPECT_EQ(ReadTextFile(u"out.xml"), text);
}

TEST_F(TextFileTest, WritingReplacesTheWholeFile) {
  // The old content is longer than the new one, so a tail left behind would show.
  WriteBytes("out.xml", std::string(5000, 'x'));
  ASSERT_TRUE(WriteTextFile(u"short", u"out.xml"));
  EXPECT_EQ(ReadBytes("out.xml"), "short");
  ASSERT_TRUE(WriteAnsiFile("8-bit", "out.xml"));
  EXPECT_EQ(ReadBytes("out.xml"), "8-bit");
}

TEST_F(TextFileTest, AFailedWriteIsShownAndReportedToTheCaller) {
  ExpectFileFailure(u"Unable to create file no-such-folder/out.xml.");
  EXPECT_FALSE(WriteTextFile(u"text", u"no-such-folder/out.xml"));
  ExpectFileFailure(u"Unable to create file no-such-folder/out.txt.");
  EXPECT_FALSE(WriteAnsiFile("text", "no-such-folder/out.txt"));
  CheckFailureBoxes();
}

TEST_F(TextFileTest, LargeFilesReadAcrossChunks) {
  // Both forms larger than their read chunks, with the seams at odd places of the text.
  WideString wide(u"\u4E2D");  // one character outside the code page makes the file UTF-16
  // The running alphabet reveals text that is lost or out of place at a seam, which a single
  // repeated letter could hide.
  for (int i = 0; i < 700001; ++i) wide.push_back(static_cast<char16_t>(u'a' + i % 26));
  ASSERT_TRUE(WriteTextFile(wide, u"wide.xml"));
  // Makes sure the file took the UTF-16 form; otherwise the next check would exercise the 8-bit
  // reader instead.
  ASSERT_EQ(HasUnicodeMark("wide.xml"), 1);
  EXPECT_EQ(ReadTextFile(u"wide.xml"), wide);
  std::string narrow;
  for (int i = 0; i < 1300001; ++i) narrow.push_back(static_cast<char>('a' + i % 26));
  ASSERT_TRUE(WriteAnsiFile(narrow, "narrow.txt"));
  EXPECT_EQ(ReadAnsiFile("narrow.txt"), narrow);
}

}  // namespace
