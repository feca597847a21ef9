/*
 * Drives loggers through the calls that a traced procedure makes and compares the bytes of the
 * trace file with the expected text. The depth sets the indentation and the line set last gives
 * the number that trace prints, so setLine has to come before the trace call it belongs to. Values
 * are written in pieces between beginValues and endValues. The file is read while the logger still
 * exists, so these checks also need each write to reach the file at once.
 */
#include "t7/logger.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"

namespace {

using t7::Logger;
using t7::testing::fileBytes;

// The name is relative, so it means a different file after the current folder changes.
const std::string kTrace = "T7_trace.txt";

// Each level of depth adds three spaces, and the number takes at least four places. Statement 6 at
// depth 2 gives six spaces and then "   7"; 12346 is wider than four places and is written in
// full.
TEST(Logger, StatementLineRightAlignsTheNumberPlusOneAfterTheIndentation) {
  struct Case {
    int32_t depth;
    int32_t statement;
    std::string expected;
  };
  const Case cases[] = {
      {0, 6, "   7 : text\r\n"},
      {2, 6, "         7 : text\r\n"},
      {0, 0, "   1 : text\r\n"},
      {0, 998, " 999 : text\r\n"},
      {0, 9998, "9999 : text\r\n"},
      {0, 12345, "12346 : text\r\n"},
      {1, 12345, "   12346 : text\r\n"},
  };
  for (const Case& c : cases) {
    // A new logger for each case empties the file, so only that case's line is compared.
    Logger logger;
    for (int32_t level = 0; level < c.depth; ++level) logger.increaseDepth();
    logger.setLine(c.statement);
    logger.trace("text");
    EXPECT_EQ(fileBytes(kTrace), c.expected) << "statement " << c.statement << " at depth " << c.depth;
  }
}

TEST(Logger, ProcedureCallShowsHeaderArgumentsAndReturnNoteContinuedByTheCaller) {
  Logger logger;
  logger.setLine(2);
  logger.trace("call formClose");

  logger.increaseDepth();
  logger.setLine(0);
  logger.trace("procedure formClose");
  // Ending values that were never begun writes just a line end, which makes the empty line below
  // the header.
  logger.endValues();
  logger.beginValues();
  logger.traceText("    count = ");
  logger.traceInt(-3);
  logger.endValues();
  logger.setLine(4);
  logger.trace("end");
  // The return note is written before the depth goes down, so it is indented like the procedure.
  // It has no line end, and the caller's statement 4 therefore continues on the same line.
  logger.traceReturn("Return from  formClose ");
  logger.decreaseDepth();

  logger.setLine(3);
  logger.trace("next statement");

  EXPECT_EQ(fileBytes(kTrace),
            "   3 : call formClose\r\n"
            "      1 : procedure formClose\r\n"
            "\r\n"
            "       count = -3\r\n"
            "      5 : end\r\n"
            "   Return from  formClose    4 : next statement\r\n");
}

TEST(Logger, HeaderWithoutArgumentsIsStillFollowedByAnEmptyLine) {
  Logger logger;
  logger.setLine(0);
  logger.trace("function getInstancesList");
  logger.endValues();
  logger.setLine(1);
  logger.trace("end");
  EXPECT_EQ(fileBytes(kTrace), "   1 : function getInstancesList\r\n\r\n   2 : end\r\n");
}

// A quoted string has its line feed and quotation mark escaped, so the value stays on one line.
// Plain text is not escaped: there a line feed becomes a real line end.
TEST(Logger, ValueLinesWriteQuotedEscapedStringsIntegersAndBooleans) {
  Logger logger;
  logger.increaseDepth();
  logger.beginValues();
  logger.traceText("    s = ");
  logger.traceQuoted("a\nb\"c");
  logger.endValues();
  logger.beginValues();
  logger.traceText("    ei.instances   =  ");
  logger.traceQuoted("");
  logger.endValues();
  logger.beginValues();
  logger.traceText("    flags = ");
  logger.traceBool(true);
  logger.traceText(" ");
  logger.traceBool(false);
  logger.endValues();
  EXPECT_EQ(fileBytes(kTrace),
            "       s = \"a\\nb\\\"c\"\r\n"
            "       ei.instances   =  \"\"\r\n"
            "       flags = true false\r\n");
}

TEST(Logger, LineFeedsInsideWrittenTextBecomeCrLf) {
  Logger logger;
  logger.setLine(0);
  logger.trace("first\nsecond");
  EXPECT_EQ(fileBytes(kTrace), "   1 : first\r\nsecond\r\n");
}

// The depth goes to -1 and the line is then written without indentation, as at depth zero.
TEST(Logger, DepthIsNotCheckedBelowZero) {
  Logger logger;
  logger.decreaseDepth();
  EXPECT_EQ(logger.depth(), -1);
  logger.setLine(0);
  logger.trace("x");
  EXPECT_EQ(fileBytes(kTrace), "   1 : x\r\n");
}

// The file is checked before anything is written, which shows that making the logger is what
// empties it.
TEST(Logger, EachNewLoggerEmptiesTheFile) {
  t7::testing::writeBytes(kTrace, "left from before\r\n");
  {
    Logger first;
    EXPECT_EQ(fileBytes(kTrace), "");
    first.setLine(0);
    first.trace("first run");
  }
  Logger again;
  EXPECT_EQ(fileBytes(kTrace), "");
}

// main and const each have a logger on the same file: the lines of both stay, in the order
// they were written, instead of overwriting each other.
TEST(Logger, TwoLoggersOnTheSameFileKeepEveryLine) {
  // Both loggers are made before the first write, because making one empties the file. The depth
  // belongs to each logger: only the line of the second is indented.
  Logger mainLogger;
  Logger constLogger;
  mainLogger.setLine(0);
  mainLogger.trace("main one");
  constLogger.increaseDepth();
  constLogger.setLine(0);
  constLogger.trace("const one");
  mainLogger.setLine(1);
  mainLogger.trace("main two");
  EXPECT_EQ(fileBytes(kTrace), "   1 : main one\r\n      1 : const one\r\n   2 : main two\r\n");
}

// A folder with the trace file's name makes opening fail. The logger's creation and two writes
// lead to one message only, and the folder is left in place.
TEST(Logger, UnopenableFileIsReportedAndLaterWritesAreLost) {
  std::filesystem::create_directory(kTrace);
  const std::string folder = std::filesystem::current_path().string();
  platform::testing::testUi().answerMessage(platform::ButtonOk);

  Logger logger;
  logger.setLine(0);
  logger.trace("lost");
  logger.traceReturn("lost too");

  ASSERT_EQ(platform::testing::testUi().messages().size(), 1u);
  EXPECT_EQ(platform::toUtf8(platform::testing::testUi().messages()[0].text),
            "Can not open file \"" + folder + "/T7_trace.txt\".");
  EXPECT_TRUE(std::filesystem::is_directory(kTrace));
}

// The trace goes to the folder that is current when it is written: a logger that outlives a
// change of folder opens the file there, emptied, and leaves the earlier folder's file as it was.
TEST(Logger, AChangedFolderGetsItsOwnTrace) {
  const std::filesystem::path first = std::filesystem::current_path();
  const std::filesystem::path second = first / "second";
  std::filesystem::create_directory(second);
  t7::testing::writeBytes((second / kTrace).string(), "left from before\r\n");
  Logger logger;
  logger.setLine(0);
  logger.trace("first folder");
  std::filesystem::current_path(second);
  logger.setLine(1);
  logger.trace("second folder");
  // Going back comes before the checks, since the first file is read by its relative name.
  std::filesystem::current_path(first);
  EXPECT_EQ(fileBytes(kTrace), "   1 : first folder\r\n");
  EXPECT_EQ(fileBytes((second / kTrace).string()), "   2 : second folder\r\n");
}

TEST(Logger, InstanceIsOneLoggerPerLibrary) { EXPECT_EQ(&Logger::instance(), &Logger::instance()); }

}  // namespace
