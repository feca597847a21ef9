/*
 * Builds the folders, tool and project files that the window tests run on, and drives menus and
 * dialogs by their captions or object names. SetUp points the software root at the test's current
 * folder; makeTool fills a tool's files through the repository, makeProjectFrom copies them, and
 * startForm opens the window over the runtime folder. Dialog steps are queued before the command
 * that opens the dialog, and a shared counter shows afterwards that they ran.
 */
#include "shell_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "platform/testing/next_dialog.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "support/tool_metamodel.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"


namespace shell::testing {
namespace {

namespace fs = std::filesystem;
// Counts the dialogs answered since the last check. It outlives a single test, so SetUp sets it
// back to zero.
int gDialogsShown = 0;

constexpr int32_t kSaveMode = 11;

}  // namespace

void ShellTest::SetUp() {
  root = fs::current_path().string();
  runtime = root + "/A/B";
  // This folder is named but not created, so a test that makes no tool starts without a tools
  // folder.
  toolsFolder = root + "/A/Tools";
  fs::create_directories(runtime);
  SetSoftwareRootForTesting(platform::fromUtf8(root));
  gDialogsShown = 0;
}

void ShellTest::TearDown() {
  // A window the test left open is closed while the software root still names the test's folder.
  if (form) closeForm();
  SetSoftwareRootForTesting(u"");
}

TVL_MainForm& ShellTest::startForm() {
  form = std::make_unique<TVL_MainForm>(runtime + "/vl_mavo");
  form->StartUp();
  form->showAsPlaced();
  return *form;
}

void ShellTest::closeForm() {
  // Destroying a widget sends it no close event, so close() must come first for the closing steps
  // to run.
  form->close();
  form.reset();
}

std::string ShellTest::makeTool(const std::string& name) {
  const std::string folder = toolsFolder + "/" + name;
  fs::create_directories(folder);
  std::ofstream(folder + "/metamodel.xml") << "<?xml version=\"1.0\"?>\n<RUV_Metamodel/>\n";
  // The repository must be connected before the classes are built, and the object needs its class.
  // Disconnecting after the save leaves the repository free for the window to open a project.
  EXPECT_EQ(ConnectRepository4(platform::fromUtf8(folder).c_str()), 1);
  head::testing::buildToolMetamodel();
  // The rest of the tool metamodel holds the names the project tree binds.
  toolmm::buildInRepository(toolmm::toolMetamodel());
  CreateObject(head::testing::classId(u"Diagram"));
  SaveRequest(kSaveMode);
  DisconnectRepository4();
  return folder;
}

std::string ShellTest::makeProjectFrom(const std::string& toolFolder, const std::string& name) {
  const std::string folder = root + "/" + name;
  fs::create_directories(folder);
  for (const char* file : {"metamodel.xml", "data.xml"}) {
    fs::copy_file(toolFolder + "/" + file, folder + "/" + file, fs::copy_options::overwrite_existing);
  }
  return folder;
}

QAction* ShellTest::menuItem(const char* menu, const char* item) {
  for (QAction* top : form->menuBar()->actions()) {
    // Top entries that have no menu of their own are passed over.
    if (top->text() != QString::fromUtf8(menu) || !top->menu()) continue;
    for (QAction* entry : top->menu()->actions()) {
      if (entry->text() == QString::fromUtf8(item)) return entry;
    }
  }
  ADD_FAILURE() << "no menu item " << menu << " / " << item;
  return nullptr;
}

std::vector<std::string> ShellTest::recentMenuItems() {
  std::vector<std::string> folders;
  for (QAction* entry : menuItem("Projects", "Reopen project")->menu()->actions()) {
    folders.push_back(entry->text().toStdString());
  }
  return folders;
}

void ShellTest::expectSaveQuestion(bool save) {
  platform::testing::testUi().answerMessage(save ? platform::ButtonYes : platform::ButtonNo, u"Project modified");
}

void setText(QDialog& dialog, const char* name, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name))) {
    edit->setText(value);
  } else if (auto* box = dialog.findChild<QComboBox*>(QString::fromLatin1(name))) {
    // On a box that is not editable this picks the entry with that text, and changes nothing when
    // there is none.
    box->setCurrentText(value);
  } else {
    ADD_FAILURE() << "no field " << name;
  }
}

void click(QDialog& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

void onNextDialog(std::function<void(QDialog&)> steps) {
  // The steps run after this call has returned, so they are moved into the callback. What they
  // capture by reference must live until the dialog comes.
  platform::testing::answerNextDialog([steps = std::move(steps)](QDialog& dialog) {
    ++gDialogsShown;
    steps(dialog);
  });
}

void expectDialogShown() {
  // Exactly one: a missing dialog and a second one both fail. The reset lets the next check count
  // afresh.
  EXPECT_EQ(gDialogsShown, 1);
  gDialogsShown = 0;
}

std::string testToolLibraries() { return SHELL_TEST_TOOL; }

}  // namespace shell::testing
