/*
 * Reads the main window through the head library's entries and compares the answers with the
 * fields of the fixture's fake window. The tests cover three things: values are fetched at each
 * call, text is converted according to its kind, and missing or failing windows give empty
 * answers. Paths are UTF-8, while the project name is text in the system code page. Wide results
 * are strings the receiver must free, which BstrHolder does in most tests; the C form of the name
 * is just lent.
 */
#include <QGuiApplication>
#include <QLabel>

#include "fake_main_window.h"
#include "head/window_access.h"
#include "platform/bstr.h"
#include "platform/testing/recording_ui.h"

namespace {

using head::testing::MainWindowTest;
using platform::BstrHolder;

using WindowAccessTest = MainWindowTest;

TEST_F(WindowAccessTest, AnswersTheObjectsHandedOver) {
  EXPECT_EQ(VL_Mavo_GetMainForm(), &main);
  EXPECT_EQ(VL_Mavo_GetMainApplication(), qApp);
  EXPECT_EQ(VL_Mavo_GetMainScreen(), QGuiApplication::primaryScreen());
}

TEST_F(WindowAccessTest, AnswersTheWindowParts) {
  EXPECT_EQ(VL_Mavo_GetMainHandle(), &main.window);
  EXPECT_EQ(VL_Mavo_GetMainControlBar(), &main.controlBar);
  EXPECT_EQ(VL_Mavo_GetMainStatusBar(), &main.statusBar);
  EXPECT_EQ(VL_Mavo_GetLeftPanel(), &main.firstLeftPanel);
  // The tree view has no widget of its own; the entry answers the current left panel.
  EXPECT_EQ(VL_Mavo_GetTreeView(), VL_Mavo_GetLeftPanel());
}

TEST_F(WindowAccessTest, ReadsTheMembersAtEachCall) {
  QWidget otherPanel;
  // These fields change after the window was handed over, so an entry that kept a value from that
  // moment would fail here.
  main.currentLeftPanel = &otherPanel;
  main.tool = "/other/Tools/B";
  main.repository = "/other/Project";
  main.name = "Project";
  main.fontName = u"Courier New";
  main.charset = 204;
  EXPECT_EQ(VL_Mavo_GetLeftPanel(), &otherPanel);
  EXPECT_EQ(VL_Mavo_GetTreeView(), &otherPanel);
  EXPECT_EQ(VL_Mavo_GetToolPath(), "/other/Tools/B");
  EXPECT_EQ(VL_Mavo_GetRepositoryPath(), "/other/Project");
  EXPECT_EQ(BstrHolder(VL_Mavo_GetRepositoryPathW()).text(), u"/other/Project");
  EXPECT_EQ(VL_Mavo_GetProjectNameA(), "Project");
  EXPECT_EQ(BstrHolder(VL_Mavo_GetProjectFontNameW()).text(), u"Courier New");
  EXPECT_EQ(VL_Mavo_GetProjectFontCharset(), 204);
}

TEST_F(WindowAccessTest, PathsAndNamesInBothForms) {
  EXPECT_EQ(VL_Mavo_GetToolPath(), "/opt/veltra/Tools/Demo");
  EXPECT_EQ(VL_Mavo_GetRuntimePath(), "/opt/veltra/bin");
  EXPECT_EQ(BstrHolder(VL_Mavo_GetRuntimePathW()).text(), u"/opt/veltra/bin");
  EXPECT_EQ(VL_Mavo_GetRepositoryPath(), "/home/user/Projects/Demo");
  EXPECT_EQ(BstrHolder(VL_Mavo_GetRepositoryPathW()).text(), u"/home/user/Projects/Demo");
  EXPECT_EQ(VL_Mavo_GetProjectNameA(), "Demo");
  EXPECT_EQ(BstrHolder(VL_Mavo_GetProjectNameW()).text(), u"Demo");
  EXPECT_EQ(BstrHolder(VL_Mavo_GetProjectFontNameW()).text(), u"Arial");
  // Charset 186 is what makes code page 1257 the project's code page in tests that leave it alone.
  EXPECT_EQ(VL_Mavo_GetProjectFontCharset(), 186);
}

TEST_F(WindowAccessTest, PathsKeepCharactersOutsideTheSystemCodePage) {
  // Paths are the file system's UTF-8; a Cyrillic folder must not turn into "?".
  main.repository = "/home/\xD0\x96/\xC5\xA1" "ablons";
  // The bytes D0 96 are Ж and C5 A1 are š in UTF-8. A conversion through code page 1257 would lose
  // the Ж, so the path has to be decoded as UTF-8.
  EXPECT_EQ(BstrHolder(VL_Mavo_GetRepositoryPathW()).text(), u"/home/Ж/šablons");
  EXPECT_EQ(VL_Mavo_GetRepositoryPath(), main.repository);
}

TEST_F(WindowAccessTest, ProjectNameIsSystemCodePageText) {
  main.name = "\xF0" "ablons";  // "šablons" in Windows-1257
  // Here the single byte F0 stands for š, which is not valid UTF-8 on its own, so the name needs a
  // different conversion from the paths. The C form passes the bytes on unconverted.
  EXPECT_EQ(BstrHolder(VL_Mavo_GetProjectNameW()).text(), u"šablons");
  EXPECT_STREQ(VL_Mavo_GetProjectNameC(), "\xF0" "ablons");
}

TEST_F(WindowAccessTest, WideResultsAreNewStringsOfTheReceiver) {
  BSTR first = VL_Mavo_GetProjectFontNameW();
  BSTR second = VL_Mavo_GetProjectFontNameW();
  ASSERT_NE(first, nullptr);
  // Two calls must allocate twice: if both gave the same string, freeing the first would leave the
  // second dangling.
  EXPECT_NE(first, second);
  SysFreeString(first);
  // The second string is the receiver's own and outlives the first.
  EXPECT_EQ(SysStringLen(second), 5u);
  EXPECT_EQ(platform::bstrText(second), u"Arial");
  SysFreeString(second);
}

TEST_F(WindowAccessTest, ProjectNameCLendsTheWindowsOwnCharacters) {
  const char* lent = VL_Mavo_GetProjectNameC();
  // Compares addresses, not text: the pointer leads into the window's own string, so the caller
  // must not free it.
  EXPECT_EQ(lent, main.name.c_str());
  EXPECT_EQ(std::string(lent), VL_Mavo_GetProjectNameA());
  EXPECT_EQ(VL_Mavo_GetProjectNameC(), lent);  // the same name lends the same characters

  main.name = "A longer project name than before";
  // Assigning a longer name may move the characters, so the pointer lent earlier is no longer used
  // and a new one is fetched.
  EXPECT_STREQ(VL_Mavo_GetProjectNameC(), "A longer project name than before");

  main.name.clear();
  // An empty name still gives a valid pointer to an empty string.
  ASSERT_NE(VL_Mavo_GetProjectNameC(), nullptr);
  EXPECT_STREQ(VL_Mavo_GetProjectNameC(), "");
}

TEST_F(WindowAccessTest, StatusBarPanelsShowPlainConvertedText) {
  VL_Mavo_SetMainStatusBar(0, u"Diagram šablons");
  // The text passes through 8-bit form on its way to the panel: š exists in code page 1257 and
  // survives, Ж does not and arrives as a question mark. The percent sign stays as it is.
  VL_Mavo_SetMainStatusBar(1, u"Ж 100%");  // Cyrillic is outside the system code page
  EXPECT_EQ(main.panels[0]->text(), QString::fromUtf8("Diagram šablons"));
  EXPECT_EQ(main.panels[1]->text(), QString("? 100%"));
  // Null clears the panel.
  VL_Mavo_SetMainStatusBar(1, nullptr);
  EXPECT_EQ(main.panels[1]->text(), QString());
}

TEST_F(WindowAccessTest, StatusBarIndexWithoutPanelIsIgnored) {
  VL_Mavo_SetMainStatusBar(0, u"kept");
  // The window has panels 0 and 1, so 2 is the first index past the end and -1 lies before the
  // start; neither may change a panel that exists.
  VL_Mavo_SetMainStatusBar(2, u"lost");
  VL_Mavo_SetMainStatusBar(-1, u"lost");
  EXPECT_EQ(main.panels[0]->text(), QString("kept"));
  EXPECT_EQ(main.panels[1]->text(), QString());
}

TEST_F(WindowAccessTest, FailingWindowIsReportedAndAnsweredEmpty) {
  main.runtimeUnreadable = true;
  // The expected message is the entry's name, a colon and the text of the failure. The reply is
  // set up before the call, because the box is answered while the entry runs.
  platform::testing::testUi().answerMessage(platform::ButtonOk, u"VL_Mavo_GetRuntimePath: runtime folder unknown");
  EXPECT_EQ(VL_Mavo_GetRuntimePath(), "");
  platform::testing::testUi().answerMessage(platform::ButtonOk, u"VL_Mavo_GetRuntimePathW: runtime folder unknown");
  // On failure the wide form answers null, whereas the 8-bit form answers an empty string.
  EXPECT_EQ(VL_Mavo_GetRuntimePathW(), nullptr);
  const auto& boxes = platform::testing::testUi().messages();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, u"Tolvo");
  // A failing entry shows an error box, unlike VL_Mavo_OkDialog, which shows a warning.
  EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Error);
}

// Before the shell hands its window over there is nothing to read: every answer is empty.
TEST(WindowAccessWithoutWindow, AnswersNothing) {
  EXPECT_EQ(VL_Mavo_GetMainForm(), nullptr);
  EXPECT_EQ(VL_Mavo_GetMainApplication(), nullptr);
  EXPECT_EQ(VL_Mavo_GetMainScreen(), nullptr);
  EXPECT_EQ(VL_Mavo_GetMainHandle(), nullptr);
  EXPECT_EQ(VL_Mavo_GetMainControlBar(), nullptr);
  EXPECT_EQ(VL_Mavo_GetMainStatusBar(), nullptr);
  EXPECT_EQ(VL_Mavo_GetLeftPanel(), nullptr);
  EXPECT_EQ(VL_Mavo_GetTreeView(), nullptr);
  // With no status bar to write to, the call must simply return.
  VL_Mavo_SetMainStatusBar(0, u"nowhere");
  EXPECT_EQ(VL_Mavo_GetToolPath(), "");
  EXPECT_EQ(VL_Mavo_GetRuntimePath(), "");
  EXPECT_EQ(BstrHolder(VL_Mavo_GetRuntimePathW()).text(), u"");
  EXPECT_EQ(VL_Mavo_GetRepositoryPath(), "");
  EXPECT_EQ(VL_Mavo_GetProjectNameA(), "");
  // Even without a window the C form answers a real empty string, so a caller may read it without
  // a null check.
  ASSERT_NE(VL_Mavo_GetProjectNameC(), nullptr);
  EXPECT_STREQ(VL_Mavo_GetProjectNameC(), "");
  EXPECT_EQ(BstrHolder(VL_Mavo_GetProjectFontNameW()).text(), u"");
  // 0 is not in the charset table, so text conversion falls back to the system code page in this
  // state.
  EXPECT_EQ(VL_Mavo_GetProjectFontCharset(), 0);
}

}  // namespace
