// Closing a project asks to save it only when it holds something its files do not, offers to go
// back to it, and a project whose data file cannot be read is not opened at all.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "shell_fixture.h"
#include "tagtree/settings.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::testUi;

constexpr std::u16string_view kSaveQuestion = u"Project modified. Do you want to save the modified data?";

// Binary mode keeps line breaks as they are, so the tests compare exact file contents. A file that
// cannot be opened reads as an empty string.
std::string readBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CloseQuestionTest : public ShellTest {
 protected:
  // The program starts with the project open, as the last one used.
  void startWith(const std::string& project) {
    // The settings must be on disk before the window is made, because start-up reads the last
    // project from there.
    tagtree::Settings settings;
    settings.setLastProject(project);
    ASSERT_TRUE(settings.save(runtime));
    startForm();
    ASSERT_TRUE(form->projectOpen());
  }
  // A change of the user's: a new object of a class the tool has.
  static void changeData() { ASSERT_NE(CreateObject(GetObjectTypeIdByName(u"Diagram")), 0); }
  // The project as saved, opened and saved once more by the program.
  std::string savedProject() {
    // The files are written by the program itself before a test reads them. The window is closed
    // and the recorded messages are cleared on return, so a test counts its messages from zero.
    const std::string project = makeProjectFrom(makeTool("UML"), "Demo");
    startWith(project);
    menuItem("Projects", "Save project")->trigger();
    closeForm();
    EXPECT_TRUE(testUi().messages().empty());
    testUi().clear();
    return project;
  }
};

// The question as the user sees it, answered with the Escape key.
class EscapeOnTheQuestion {
 public:
  // The timer of 0 ms fires when events are next processed, which is inside the message box's own
  // modal loop. The object must therefore exist before the command that asks the question is
  // triggered.
  EscapeOnTheQuestion() {
    platform::setUiServices(&qtUi_);
    QTimer::singleShot(0, [this] { pressEscape(); });
  }
  // The recording services go back in before the member qtUi_ is destroyed, so the pointer given
  // to setUiServices does not outlive it.
  ~EscapeOnTheQuestion() { platform::setUiServices(&testUi()); }

  QString text;
  QList<QString> buttons;

 private:
  void pressEscape() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no message box up, text stays empty and the test's comparison with the question fails.
    if (!box) return;
    text = box->text();
    for (QAbstractButton* button : box->buttons()) {
      // Cancel is recognised by its standard role, since its shown text can hold a mnemonic mark
      // or a translation.
      buttons.append(box->standardButton(button) == QMessageBox::Cancel ? QStringLiteral("Cancel") : button->text());
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(box, &escape);
  }

  platform::QtUiServices qtUi_;
};

TEST_F(CloseQuestionTest, EscapeOnTheQuestionGoesBackToTheProjectWithNothingClosed) {
  const std::string project = savedProject();
  startWith(project);
  changeData();
  // Read after the change, which is so far in memory: these are the bytes of the last save.
  const std::string saved = readBytes(project + "/data.xml");
  for (const char* command : {"Close project", "Exit"}) {
    {
      // The inner block ends the object's life before the next round, so each command gets its own
      // timer and its own empty text.
      const EscapeOnTheQuestion escape;
      menuItem("Projects", command)->trigger();
      EXPECT_EQ(escape.text.toStdU16String(), kSaveQuestion) << command;
      EXPECT_TRUE(escape.buttons.contains("Cancel")) << command;
    }
    EXPECT_TRUE(form->projectOpen()) << command;
    EXPECT_TRUE(form->isVisible()) << command;
    EXPECT_EQ(readBytes(project + "/data.xml"), saved) << command;
  }
  // Still there to be saved.
  testUi().answerMessage(platform::ButtonYes, kSaveQuestion);
  // Answering Yes proves that the change survived both Escapes: the file now differs from the
  // earlier bytes.
  menuItem("Projects", "Close project")->trigger();
  EXPECT_FALSE(form->projectOpen());
  EXPECT_NE(readBytes(project + "/data.xml"), saved);
}

TEST_F(CloseQuestionTest, NoLeavesTheFilesAsTheyWereAndAsksNothingMore) {
  const std::string project = savedProject();
  startWith(project);
  changeData();
  const std::string saved = readBytes(project + "/data.xml");
  testUi().answerMessage(platform::ButtonNo, kSaveQuestion);
  menuItem("Projects", "Close project")->trigger();
  EXPECT_FALSE(form->projectOpen());
  // One message in total: after No, closing asks nothing further.
  EXPECT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages().front().buttons, platform::ButtonYes | platform::ButtonNo | platform::ButtonCancel);
  EXPECT_EQ(readBytes(project + "/data.xml"), saved);
}

TEST_F(CloseQuestionTest, NothingIsAskedWhenNothingChangedSinceTheLastSave) {
  const std::string project = savedProject();
  struct Case {
    const char* name;
    bool change;
    bool save;
  };
  // The first case has nothing to save, the second has already saved its change; neither may raise
  // the question.
  const Case cases[] = {{"opened and closed untouched", false, false}, {"changed, saved, closed", true, true}};
  for (const Case& c : cases) {
    startWith(project);
    if (c.change) changeData();
    if (c.save) menuItem("Projects", "Save project")->trigger();
    menuItem("Projects", "Close project")->trigger();
    EXPECT_FALSE(form->projectOpen()) << c.name;
    EXPECT_TRUE(testUi().messages().empty()) << c.name;
    // startWith makes a new window for the next case, so this one is closed first, and its
    // messages are cleared below.
    closeForm();
    testUi().clear();
  }
}

TEST_F(CloseQuestionTest, AProjectWhoseDataFileIsCutShortIsNotOpened) {
  const std::string project = makeProjectFrom(makeTool("UML"), "Demo");
  const std::string whole = readBytes(project + "/data.xml");
  // Half the bytes, rounded down: a file of 1001 bytes keeps 500, so its end is missing.
  const std::string cut = whole.substr(0, whole.size() / 2);
  // The temporary stream is closed at the end of this statement, so the cut file is complete on
  // disk before start-up reads it.
  std::ofstream(project + "/data.xml", std::ios::binary | std::ios::trunc) << cut;
  tagtree::Settings settings;
  settings.setLastProject(project);
  ASSERT_TRUE(settings.save(runtime));
  testUi().answerMessage(platform::ButtonOk, platform::fromUtf8(project + "/data.xml"));
  startForm();
  EXPECT_FALSE(form->projectOpen());
  EXPECT_EQ(testUi().messages().size(), 1u) << "one message, naming the file";
  EXPECT_EQ(readBytes(project + "/data.xml"), cut);
  closeForm();
  EXPECT_EQ(testUi().messages().size(), 1u) << "nothing asked or told at exit";
  // Neither the failed opening nor the exit may write over the damaged file, which still holds the
  // user's data.
  EXPECT_EQ(readBytes(project + "/data.xml"), cut);
}

}  // namespace
}  // namespace shell::testing
