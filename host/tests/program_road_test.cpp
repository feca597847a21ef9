// The program itself, as a user starts it: its main window over a tools folder, a project made
// with "New project...", drawn in the project diagram's window, saved, closed, and opened again
// at the next start; the question of the project close is the program's own.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "mainform/main_form.h"
#include "platform/path.h"
#include "platform/testing/next_dialog.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/testing_hooks.h"
#include "support/tasks_tool.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using host::TMyMDIForm;
using platform::testing::answerNextDialog;
using platform::testing::testUi;

constexpr std::u16string_view kProjectModified = u"Project modified. Do you want to save the modified data?";

// The program lives in A/B of the test's folder, beside the libraries the build made; its tools,
// "Road" and the build's "Default", are in A/Tools and its settings are in A/B.
class ProgramRoadTest : public TasksToolRoadTest {
 protected:
  void SetUp() override {
    root = fs::current_path();
    runtime = root / "A" / "B";
    fs::create_directories(runtime);
    for (const char* part : {"main.so", "const.so", "meta.so", "Formara.so", "vl_property.so", "Images"}) {
      const fs::path built = fs::path(platform::runtimeFolder()) / part;
      if (fs::exists(built)) fs::create_symlink(built, runtime / part);
    }
    main_test_kit::writeToolFolder(root / "A" / "Tools" / "Road", roadTool());
    fs::create_directory_symlink(fs::path(platform::runtimeFolder()) / "Tools" / "Default",
                                 root / "A" / "Tools" / "Default");
    SetSoftwareRootForTesting(platform::fromUtf8(root.string()));
  }

  void TearDown() override {
    if (program) exitProgram();
    SetSoftwareRootForTesting(u"");
  }

  void startProgram() {
    program = std::make_unique<TVL_MainForm>((runtime / "vl_mavo").string());
    program->StartUp();
    program->showAsPlaced();
    QApplication::sendPostedEvents();
  }

  void exitProgram() {
    program->close();
    program.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // "New project..." with the tool: the project's diagram window opens.
  void newProject(const std::string& name, const char* tool = "Road") {
    makeProject(&TVL_MainForm::Newproject1Click, name, tool);
  }
  // "New tool..." with the runtime folder's libraries: the tool's project diagram window opens.
  void newTool(const std::string& name) { makeProject(&TVL_MainForm::Newtool1Click, name, nullptr); }

  // The command's dialog given the name, the test's folder and, where it asks for one, the tool.
  void makeProject(void (TVL_MainForm::*command)(), const std::string& name, const char* tool) {
    answerNextDialog([=, this](QDialog& dialog) {
      if (tool != nullptr) {
        dialog.findChild<QComboBox*>(QStringLiteral("ToolComboBox"))->setCurrentText(QString::fromUtf8(tool));
      }
      dialog.findChild<QLineEdit*>(QStringLiteral("ProjectName"))->setText(QString::fromStdString(name));
      dialog.findChild<QLineEdit*>(QStringLiteral("ProjectDirectory"))->setText(QString::fromStdString(root.string()));
      dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    (program.get()->*command)();
    QApplication::sendPostedEvents();
    ASSERT_TRUE(program->projectOpen());
  }

  // The file's time stamp set to a day long past.
  static void stampAsWrittenLongAgo(const fs::path& file) {
    std::string text;
    {
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t stamp = text.find("Time=\"");
    ASSERT_NE(stamp, std::string::npos) << file;
    text.replace(stamp, text.find('"', stamp + 6) + 1 - stamp, "Time=\"2000.01.01 00:00:00 U\"");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

  // A box in the only window, saved with "Save project"; answers the box.
  int32_t drawAndSave() {
    TMyMDIForm* window = onlyWindow();
    if (!window) return 0;
    const int32_t box = drawBox(window, paletteButton(window, "Process"), {150, 120});
    program->Saveproject1Click();
    return box;
  }

  fs::path root;
  fs::path runtime;
  std::unique_ptr<TVL_MainForm> program;
};

// A change is in the window only until the program stores the open diagrams: it must do so
// before it asks. A box moved is stored by the editor's step already; the background set back
// to its default is a change of the window alone.
TEST_F(ProgramRoadTest, ClosingAfterAChangeInTheWindowAsksToSave) {
  constexpr uint32_t kChosenBackground = 0x3366CC;
  const struct {
    const char* name;
    std::function<void(TMyMDIForm*, int32_t)> change;
  } cases[] = {
      {"a box moved",
       [](TMyMDIForm* window, int32_t box) {
         drag(window, centreOf(window, box), {320, 260});
         EXPECT_EQ(centreOf(window, box), QPoint(320, 260));
       }},
      {"the background set back to its default",
       [](TMyMDIForm* window, int32_t) {
         window->MenuItem("DefaultDiagramBackground1")->trigger();
         EXPECT_NE(window->Control().GEDiagramGetBkgColor(0), static_cast<int32_t>(kChosenBackground));
       }},
  };
  for (const auto& c : cases) {
    startProgram();
    ASSERT_NO_FATAL_FAILURE(newProject(std::string("Shop ") + std::to_string(&c - cases)));
    TMyMDIForm* window = onlyWindow();
    ASSERT_NE(window, nullptr);
    testUi().answerColor(kChosenBackground);
    window->MenuItem("DiagrramBackground1")->trigger();
    const int32_t box = drawAndSave();
    ASSERT_NE(box, 0);
    c.change(window, box);

    testUi().answerMessage(platform::ButtonNo, kProjectModified);
    program->Closeproject1Click();
    ASSERT_EQ(testUi().messages().size(), 1u) << c.name;
    EXPECT_EQ(testUi().messages().front().text, kProjectModified) << c.name;
    EXPECT_FALSE(program->projectOpen()) << c.name;
    exitProgram();
    testUi().clear();
  }
}

// What opening does by itself, the window that is active and what is selected are no change of
// the user's: an unchanged project opened again at start closes without a question.
TEST_F(ProgramRoadTest, AnUnchangedProjectOpenedAtStartClosesWithoutAQuestion) {
  for (const char* tool : {"Road", "Default"}) {
    const bool drawn = std::string(tool) == "Road";
    startProgram();
    ASSERT_NO_FATAL_FAILURE(newProject(std::string("Of") + tool, tool));
    if (drawn) {
      ASSERT_NE(drawAndSave(), 0);
    } else {
      program->Saveproject1Click();
    }
    exitProgram();
    ASSERT_TRUE(testUi().messages().empty()) << tool;

    for (const char* closing : {"Close project", "Exit"}) {
      startProgram();
      ASSERT_TRUE(program->projectOpen()) << tool << closing;
      TMyMDIForm* window = onlyWindow();
      ASSERT_NE(window, nullptr);
      if (drawn) click(window, centreOf(window, boxes(window).front()), Qt::LeftButton);
      if (std::string(closing) == "Close project") program->Closeproject1Click();
      exitProgram();
      EXPECT_TRUE(testUi().messages().empty()) << tool << ", " << closing;
    }
  }
}

// A tool definition whose types were only looked at has nothing to save: the diagram of a type
// opened, and the properties of one of its box or line types opened and closed.
TEST_F(ProgramRoadTest, ATypesPropertiesOpenedAndClosedLeaveTheToolUnchanged) {
  startProgram();
  ASSERT_NO_FATAL_FAILURE(newTool("Tasks"));
  TMyMDIForm* typeDiagram = drawPlanType(onlyWindow());
  ASSERT_NE(typeDiagram, nullptr);
  ASSERT_NO_FATAL_FAILURE(defineTaskGoalAndLeadsTo(typeDiagram));
  testUi().answerMessage(platform::ButtonYes, kProjectModified);
  program->Closeproject1Click();
  exitProgram();
  testUi().clear();
  // Saved on another day, as a tool opened again usually was.
  ASSERT_NO_FATAL_FAILURE(stampAsWrittenLongAgo(root / "Tasks" / "metamodel.xml"));

  const struct {
    const char* form;
    QPoint at;
  } cases[] = {{"Box Properties", kTaskAt}, {"Box Properties", kGoalAt}, {"Line Properties", kLeadsToAt}};
  for (const auto& c : cases) {
    startProgram();
    ASSERT_TRUE(program->projectOpen());
    typeDiagram = openPlanType(onlyWindow());
    ASSERT_NE(typeDiagram, nullptr);
    EXPECT_EQ(openAndCloseForm(typeDiagram, c.at), c.form);
    exitProgram();
    EXPECT_TRUE(testUi().messages().empty()) << c.form << " at " << c.at.x() << "," << c.at.y();
    testUi().clear();
  }
}

// The project opened again at start opens before the main window shows: its diagram window
// opens as large as when it was new, fitted to the area, not at its smallest.
TEST_F(ProgramRoadTest, AProjectOpenedAtStartOpensItsWindowAtTheDefaultSize) {
  startProgram();
  ASSERT_NO_FATAL_FAILURE(newProject("Shop"));
  const QSize whenNew = onlyWindow()->size();
  ASSERT_NE(drawAndSave(), 0);
  exitProgram();

  startProgram();
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size(), whenNew);
  EXPECT_GT(window->width(), window->minimumWidth());
  EXPECT_GT(window->height(), window->minimumHeight());
  EXPECT_TRUE(QRect(QPoint(0, 0), window->mdiArea()->viewport()->size()).contains(window->geometry()));
}

}  // namespace
}  // namespace host_testing
