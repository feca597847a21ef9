/*
 * Checks how warnings, questions and log lines are formatted and where they end up: in a message
 * box, in the day's log file or in the log window. Tests queue the user's answer on the recording
 * user interface, call the layer, then compare the recorded box or the bytes of the log file.
 * Connection, routing and the log window are state that outlives a call, so the base fixture
 * resets the layer before and after its tests. The file dialogs at the end go through the same
 * recorded interface.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include "files/form_log.h"
#include "messages_test_support.h"
#include "platform/bstr.h"
#include "platform/testing/recording_ui.h"
#include "repository/file_dialogs.h"
#include "repository/message_table.h"
#include "repository/messages.h"

namespace {

using platform::ButtonNo;
using platform::ButtonOk;
using platform::ButtonYes;
using repository_test::MessageLayerTest;

// Starts unconnected: until a test calls Connect, boxes are captioned "Message" and log lines go
// to the host program's folder. The log is compared as a whole file, so a test relies on finding
// no log of an earlier run in its folder.
class MessagesTest : public MessageLayerTest {};

// The caption follows the connection: "Message" before Connect, the system name while connected,
// and "Message" again as soon as the layer is reset.
TEST_F(MessagesTest, WarningsAreBoxesCaptionedWithTheSystemName) {
  ui().answerMessage(ButtonOk);
  // The format has two placeholders, so the empty third argument is simply left over; surplus
  // arguments do not count as a misfit.
  MXXW(u"Can't delete package \"%s\".\r\n It contains package \"%s\".", u"A", u"B", u"");
  EXPECT_EQ(LastBox().text, u"Can't delete package \"A\".\r\n It contains package \"B\".");
  EXPECT_EQ(LastBox().caption, u"Message");
  EXPECT_EQ(LastBox().icon, platform::MessageIcon::Warning);
  EXPECT_EQ(LastBox().buttons, platform::ButtonOk);
  Connect();
  ui().answerMessage(ButtonOk);
  MXXW(u"Import successful.");
  EXPECT_EQ(LastBox().caption, u"OXU_REP");
  ResetMessageLog();
  ui().answerMessage(ButtonOk);
  MXXW(u"Import successful.");
  EXPECT_EQ(LastBox().caption, u"Message");
}

// The limit holds for each argument by itself: the 300 characters become 250, while "short" after
// it is still shown whole.
TEST_F(MessagesTest, ArgumentsAreCutTo250Characters) {
  const WideString longName(300, u'n');
  ui().answerMessage(ButtonOk);
  MXXW(u"[%s][%s]", longName, u"short");
  EXPECT_EQ(LastBox().text, u"[" + WideString(250, u'n') + u"][short]");
}

// Arguments within their own limit can still overflow together: 900 + 250 + 250 makes 1400
// characters, of which 1023 remain.
TEST_F(MessagesTest, TheFormattedTextIsCutToTheBuffer) {
  ui().answerMessage(ButtonOk);
  MXXW(WideString(900, u'f') + u"%s%s", WideString(250, u'a'), WideString(250, u'b'));
  EXPECT_EQ(LastBox().text.size(), 1023u);
}

// A null argument fills its placeholder with nothing, so the full stop follows the blank directly.
// Questions accept nulls in the same way.
TEST_F(MessagesTest, ExportedEntriesTakeNullAsEmptyText) {
  ui().answerMessage(ButtonOk);
  MXXW(u"Empty data file: %s.", nullptr, nullptr, nullptr);
  EXPECT_EQ(LastBox().text, u"Empty data file: .");
  ui().answerMessage(ButtonYes);
  EXPECT_EQ(QXXW(u"Project not empty. Remove all objects?", nullptr, nullptr, nullptr), 1);
}

// Four placeholders meet three arguments. The format is then shown untouched instead of being
// filled in as far as the arguments reach.
TEST_F(MessagesTest, AFormatThatDoesNotFitItsArgumentsIsShownAsWritten) {
  ui().answerMessage(ButtonOk);
  MXXW(u"%s %s %s %s", u"a", u"b", u"c");
  EXPECT_EQ(LastBox().text, u"%s %s %s %s");
}

TEST_F(MessagesTest, QuestionsAnswerOneForYes) {
  Connect();
  OpenLogWindow(true);  // questions are never routed
  // The second argument is text the box must contain, so the answer is tied to this question.
  ui().answerMessage(ButtonYes, u"Folder x not empty. Clear it?");
  EXPECT_EQ(QXXW(u"Folder %s not empty. Clear it?", u"x"), 1);
  EXPECT_EQ(LastBox().icon, platform::MessageIcon::Question);
  EXPECT_EQ(LastBox().buttons, platform::ButtonYes | platform::ButtonNo);
  EXPECT_EQ(LastBox().caption, u"OXU_REP");
  ui().answerMessage(ButtonNo);
  EXPECT_EQ(QXXW(u"Folder %s not empty. Clear it?", u"x"), 0);
}

// PXXW puts the two line breaks before its text itself. WriteLogText adds nothing: the break
// before "plain" comes from the text passed in.
TEST_F(MessagesTest, LogLinesFollowAnEmptyLineWithoutTimeStamp) {
  PXXW(u"----------- Project data saved in \"%s\"", u"data.xml");
  WriteLogText(u"\r\nplain");
  EXPECT_EQ(HostLog(), "\r\n\r\n----------- Project data saved in \"data.xml\"\r\nplain");
  EXPECT_TRUE(ui().messages().empty());
}

// U+0160 becomes the bytes C5 A0 and U+0416 becomes D0 96. The comparison covers the whole file,
// so it also shows that no byte order mark is written.
TEST_F(MessagesTest, LogTextIsWrittenAsUtf8WhateverTheCodePage) {
  PXXW(u"\u0160ilas \u0416");
  EXPECT_EQ(HostLog(), "\r\n\r\n\xC5\xA0ilas \xD0\x96");
}

TEST_F(MessagesTest, TheConnectedLogGoesIntoItsLogFolder) {
  Connect();
  PXXW(u"connected");
  EXPECT_EQ(ConnectedLog(), "\r\n\r\nconnected");
  // Being connected replaces the host folder as the place of the log; the line is not written to
  // both.
  EXPECT_FALSE(std::filesystem::exists(repository_test::LogFileIn(folder_)));
}

TEST_F(MessagesTest, WithoutALogFolderTheSoftwareRootTakesTheLog) {
  // The log folder is empty here, so the second argument, the software root, decides the place.
  // HostLog can read the result because the root is the same folder.
  SetUpMessageLog(nullptr, repository_test::TextOfPath(folder_), u"", u"OXU_REP");
  PXXW(u"root");
  EXPECT_EQ(HostLog(), "\r\n\r\nroot");
}

// The folder is never created, so both writes fail. Only the first failure raises a box, which is
// why one queued answer is enough for two calls.
TEST_F(MessagesTest, AnUnwritableLogIsToldOnceWithItsFolderAndReason) {
  const WideString missing = repository_test::TextOfPath(folder_ / "missing");
  SetUpMessageLog(nullptr, u"", missing, u"OXU_REP");
  OpenLogWindow(true);
  platform::testing::testUi().answerMessage(platform::ButtonOk, u"No such file or directory");
  PXXW(u"lost");
  PXXW(u"lost again");
  // Lines that could not be written do not reach the open log window either.
  EXPECT_EQ(CurrentLogWindow()->MemoText(), u"");
  ASSERT_EQ(platform::testing::testUi().messages().size(), 1u);
  EXPECT_EQ(platform::testing::testUi().messages()[0].caption, u"Message log");
  EXPECT_NE(platform::testing::testUi().messages()[0].text.find(missing), std::u16string::npos);
}

// The header stands where an entry has its caption, after the time stamp and two blanks. A banner
// allows its argument more room than a box does: 900 characters are cut to 800, not to 250.
TEST_F(MessagesTest, BannersAndEntriesCarryTheLocalTimeStampAndCaption) {
  Connect();
  const WideString header(82, u'-');
  WriteLogBanner(header, u"----------- Opening project \"%s\"...\r\n", WideString(900, u'p'));
  const std::string expected = "\r\n\r\n13.12.2026 08:05:09  " + std::string(82, '-') +
                               "\r\n----------- Opening project \"" + std::string(800, 'p') + "\"...\r\n";
  EXPECT_EQ(ConnectedLog(), expected);
}

struct LogFileNameCase {
  std::u16string_view shortDateFormat;
  std::u16string_view name;
};

// An unquoted slash in the format stands for the system's date separator, so the first case passes
// through 13.12.2026 before the dots become blanks. Quoted slashes and backslashes, which would
// break a file path, become blanks too, while hyphens stay.
TEST(MessageLogFileName, DateSeparatorsBecomeBlanks) {
  const LogFileNameCase cases[] = {
      {u"dd/mm/yyyy", u"/log/Msg Log 13 12 2026.txt"},  // the system's "." separator
      {u"yyyy-mm-dd", u"/log/Msg Log 2026-12-13.txt"},
      {u"dd\"/\"mm\"/\"yyyy", u"/log/Msg Log 13 12 2026.txt"},
      {u"dd\"\\\"mm\"\\\"yyyy", u"/log/Msg Log 13 12 2026.txt"},
  };
  for (const LogFileNameCase& c : cases) {
    EXPECT_EQ(MessageLogFileName(u"/log", {2026, 12, 13}, c.shortDateFormat), c.name);
  }
}

// Starts connected with the window open and warnings routed to the log, so a test needs a queued
// answer only after routing has ended.
class LogWindowTest : public MessageLayerTest {
 protected:
  void SetUp() override {
    // The base set-up resets the layer, so it has to run before Connect. Connect in turn precedes
    // the opening, because the window's caption names the connected log folder.
    MessageLayerTest::SetUp();
    Connect();
    OpenLogWindow(true);
    ASSERT_NE(CurrentLogWindow(), nullptr);
  }
};

TEST_F(LogWindowTest, OpensHiddenWithItsCaptionAndPlace) {
  TFormLog* window = CurrentLogWindow();
  EXPECT_TRUE(WarningsRoutedToLog());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdU16String(),
            u"Messages In Log File " + repository_test::TextOfPath(folder_ / "Log"));
  // QRect::right() is the last column inside the rectangle, hence the + 1. On a screen 1920 wide
  // starting at 0 it gives 1919 + 1 = 1920, and the window's left edge is 1920 - 50 - 450 = 1420.
  const int screenRight = QGuiApplication::primaryScreen()->geometry().right() + 1;
  EXPECT_EQ(window->geometry(), QRect(screenRight - 50 - 450, 100, 450, 150));
  EXPECT_EQ(window->MemoText(), u"");
}

// A routed warning is written to the file, added to the window and counted, and it makes the
// window visible. The file has \r\n where the memo has \n.
TEST_F(LogWindowTest, RoutedWarningsBecomeCountedEntriesAndShowTheWindow) {
  MXXW(u"Duplicate package skipped: \"%s\".", u"P");
  EXPECT_TRUE(ui().messages().empty());
  const std::string entry = "\r\n\r\n13.12.2026 08:05:09  OXU_REP\r\nDuplicate package skipped: \"P\".";
  EXPECT_EQ(ConnectedLog(), entry);
  TFormLog* window = CurrentLogWindow();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->WarningCount(), 1);
  EXPECT_EQ(window->MemoText(), u"\n\n13.12.2026 08:05:09  OXU_REP\nDuplicate package skipped: \"P\".");
  // Qt counts the closing paragraph separator as a character, so the last cursor position is the
  // count minus one. The cursor there means the newest entry is the current one.
  EXPECT_EQ(window->MemoLog->textCursor().position(), window->MemoLog->document()->characterCount() - 1);
}

// PXXW lines are not warnings: they leave the count at 0, and that count later decides whether the
// window may close.
TEST_F(LogWindowTest, LogLinesReachTheWindowWithoutShowingIt) {
  PXXW(u"line");
  TFormLog* window = CurrentLogWindow();
  EXPECT_EQ(window->MemoText(), u"\n\nline");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->WarningCount(), 0);
}

// With result 1 and no counted warning the window goes away. Routing ends as well, so the next
// warning is a box again and needs an answer.
TEST_F(LogWindowTest, ASuccessWithoutWarningsClosesTheWindow) {
  PXXW(u"line");
  EndLogWindowMode(1);
  EXPECT_FALSE(WarningsRoutedToLog());
  EXPECT_EQ(CurrentLogWindow(), nullptr);
  ui().answerMessage(ButtonOk);
  MXXW(u"Import successful.");
  EXPECT_EQ(LastBox().text, u"Import successful.");
}

// First a success with one warning, then a failure without any: either is enough to keep the
// window. Routing ends in both cases.
TEST_F(LogWindowTest, WarningsOrFailureKeepTheWindowOpen) {
  MXXW(u"warned");
  EndLogWindowMode(1);
  EXPECT_NE(CurrentLogWindow(), nullptr);
  OpenLogWindow(true);
  EndLogWindowMode(0);
  EXPECT_NE(CurrentLogWindow(), nullptr);
  EXPECT_FALSE(WarningsRoutedToLog());
}

// With false an existing window is kept as the same object; with true the caller gets a window
// that counts from 0.
TEST_F(LogWindowTest, OpeningAgainKeepsOrRenewsTheWindow) {
  TFormLog* first = CurrentLogWindow();
  OpenLogWindow(false);
  EXPECT_EQ(CurrentLogWindow(), first);
  OpenLogWindow(true);
  EXPECT_NE(CurrentLogWindow(), nullptr);
  EXPECT_EQ(CurrentLogWindow()->WarningCount(), 0);
}

// The window and the routing are separate states. Closing clears only the window, so the warning
// still goes to the file without a box, and OpenLogWindow(false) makes a window because there is
// none to keep.
TEST_F(LogWindowTest, ClosingTheWindowForgetsItAndResetEndsIt) {
  CurrentLogWindow()->close();
  EXPECT_EQ(CurrentLogWindow(), nullptr);
  EXPECT_TRUE(WarningsRoutedToLog());
  MXXW(u"still routed");  // goes to the log file only
  EXPECT_NE(ConnectedLog().find("still routed"), std::string::npos);
  OpenLogWindow(false);
  ASSERT_NE(CurrentLogWindow(), nullptr);
  ResetMessageLog();
  EXPECT_EQ(CurrentLogWindow(), nullptr);
  EXPECT_EQ(MessageSystemName(), u"Message");
}

// Texts come back with their placeholders unfilled, ready to serve as formats. A number without a
// text gives an empty string, not an error.
TEST(MessageTable, TextsByNumber) {
  EXPECT_EQ(MessageText(12102), u"true");
  EXPECT_EQ(MessageText(12912), u"XML files (*.xml)|*.xml|XSL files (*.xsl)|*.xsl|All files (*.*)|*.*");
  EXPECT_EQ(MessageText(13011), u"Folder not empty:\r\n %s\r\n Clear it, or select another one.");
  EXPECT_EQ(MessageText(13141), u"Can't add link \"%s %s %s\". It already exists.");
  EXPECT_EQ(MessageText(12010), u"");  // a text no code shows
  EXPECT_EQ(MessageText(0), u"");
}

class FileDialogTest : public MessageLayerTest {};

// The dialog replaces the string behind the pointer when a file is chosen. On cancel it returns 0
// and leaves the string as it was; either way the caller frees what the pointer holds at the end.
TEST_F(FileDialogTest, OpenDialogGivesTheChosenFile) {
  BSTR fileName = SysAllocString(u"old");
  ui().answerOpenFile(u"/data/in.xml");
  EXPECT_EQ(myOpenFileDialogX(0, u"Import Data from XML File", MessageText(12912).c_str(), u"/data", &fileName), 1);
  EXPECT_EQ(platform::bstrText(fileName), u"/data/in.xml");
  const platform::FileDialogRequest& request = ui().fileRequests().back();
  EXPECT_EQ(request.caption, u"Import Data from XML File");
  EXPECT_EQ(request.filter, MessageText(12912));
  EXPECT_EQ(request.folder, u"/data");
  ui().answerOpenFile(std::nullopt);
  EXPECT_EQ(myOpenFileDialogX(0, u"t", u"", u"", &fileName), 0);
  EXPECT_EQ(platform::bstrText(fileName), u"/data/in.xml");
  SysFreeString(fileName);
}

// The string is input and output at once: its old value is proposed as the file name, then the
// chosen path takes its place.
TEST_F(FileDialogTest, SaveDialogProposesTheGivenNameAndExtension) {
  BSTR fileName = SysAllocString(u"Exported package.xml");
  ui().answerSaveFile(u"/data/out.xml");
  EXPECT_EQ(mySaveFileDialogX(0, u"Export from Metamodel As XML File", MessageText(12912).c_str(), u"xml", u"/root",
                              &fileName),
            1);
  EXPECT_EQ(platform::bstrText(fileName), u"/data/out.xml");
  const platform::FileDialogRequest& request = ui().fileRequests().back();
  EXPECT_EQ(request.fileName, u"Exported package.xml");
  EXPECT_EQ(request.defaultExtension, u"xml");
  EXPECT_EQ(request.folder, u"/root");
  SysFreeString(fileName);
}

}  // namespace
