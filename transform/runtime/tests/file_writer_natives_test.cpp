/*
 * Writes files through the natives and compares their raw bytes, so that line ends show exactly as
 * stored. The names are relative to the current folder, and the append checks need their files to
 * be absent or empty at the start.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "t7/natives.h"

namespace {

using t7::testing::fileBytes;

TEST(FileWriterNatives, AppendEndsEachTextWithCrLfAndWriteReplacesTheFile) {
  T7_Func_appendToFile("a", "out.txt");
  T7_Func_appendToFile("b", "out.txt");
  EXPECT_EQ(fileBytes("out.txt"), "a\r\nb\r\n");

  T7_Func_writeToFile("x", "out.txt");
  EXPECT_EQ(fileBytes("out.txt"), "x");
}

// Both writers turn a line feed into CR LF, but only append adds a line end of its own:
// "three\nfour" ends with one, while writing an empty text leaves an empty file.
TEST(FileWriterNatives, LineFeedsInsideTheTextBecomeCrLf) {
  T7_Func_writeToFile("one\ntwo\n", "write.txt");
  EXPECT_EQ(fileBytes("write.txt"), "one\r\ntwo\r\n");
  T7_Func_appendToFile("three\nfour", "append.txt");
  EXPECT_EQ(fileBytes("append.txt"), "three\r\nfour\r\n");
  T7_Func_writeToFile("", "empty.txt");
  EXPECT_TRUE(std::filesystem::exists("empty.txt"));
  EXPECT_EQ(fileBytes("empty.txt"), "");
}

TEST(FileWriterNatives, NamesInTheSystemCodePageBecomeFileSystemNames) {
  T7_Func_writeToFile("x", "\xe0.txt");  // a with ogonek in code page 1257
  EXPECT_EQ(fileBytes("\xc4\x85.txt"), "x");
}

// Clearing the recorded messages for each writer keeps the expected count at one.
TEST(FileWriterNatives, UnopenableFileIsReportedAndNothingIsWritten) {
  auto& ui = platform::testing::testUi();
  for (auto writer : {&T7_Func_writeToFile, &T7_Func_appendToFile}) {
    ui.clear();
    ui.answerMessage(platform::ButtonOk);
    writer("lost", "missing_folder/out.txt");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(platform::toUtf8(ui.messages()[0].text), "Can not open file missing_folder/out.txt");
    EXPECT_EQ(ui.messages()[0].buttons, platform::ButtonOk);
  }
  EXPECT_FALSE(std::filesystem::exists("missing_folder"));
}

}  // namespace
