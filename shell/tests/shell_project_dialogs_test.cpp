/*
 * Drives the project dialogs and the menus that open them, and checks the outcome on the form, on
 * disk and in the recorded messages. A test hands a callback to onNextDialog and queues the
 * message answers, then triggers a menu item; the callback fills in the dialog while it is open,
 * and the checks follow once trigger() has returned. Callback and answers must therefore be in
 * place before trigger(). The fixture supplies the shared state: the form and the paths root,
 * toolsFolder and runtime.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "dialogs/project_files.h"
#include "platform/testing/recording_ui.h"
#include "shell_fixture.h"
#include "tagtree/project_file.h"
#include "tagtree/settings.h"
#include "tagtree_test_support.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::testUi;
using tagtree::testing::readBytes;

using ProjectDialogsTest = ShellTest;

// Ends by clicking OK, so whatever else a test wants to set in the dialog, such as the tool, must
// be set before this call.
void fillNewProject(QDialog& dialog, const std::string& name, const std::string& directory) {
  setText(dialog, "ProjectName", name);
  setText(dialog, "ProjectDirectory", directory);
  click(dialog, "OK");
}

// Follows one project through two runs of the form: the first creates it by copying the tool's
// files, the second must find it again through what the first left on disk.
TEST_F(ProjectDialogsTest, NewProjectFromTheOnlyToolAndReopenedAtNextStart) {
  const std::string tool = makeTool("UML");
  startForm();
  int dialogHeight = 0;
  bool toolChoiceShown = true;
  // Dialog widgets are read inside the callback and their state is copied into locals, so that the
  // checks after trigger() need no dialog.
  onNextDialog([&](QDialog& dialog) {
    dialogHeight = dialog.height();
    toolChoiceShown = dialog.findChild<QComboBox*>("ToolComboBox")->isVisibleTo(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Create Project");
    fillNewProject(dialog, "Demo", root);
  });
  menuItem("Projects", "New project...")->trigger();
  expectDialogShown();
  // With a single tool there is nothing to choose: the combo box is hidden and the dialog is 168
  // high instead of the 200 it has with two tools.
  EXPECT_EQ(dialogHeight, 200 - 32);
  EXPECT_FALSE(toolChoiceShown);

  const std::string project = root + "/Demo";
  ASSERT_TRUE(form->projectOpen());
  EXPECT_EQ(form->repositoryPath(), project);
  EXPECT_EQ(form->toolName(), "UML");
  EXPECT_EQ(form->toolPath(), tool);
  // The project gets its own copies of the tool's data and metamodel, byte for byte, next to a
  // Pictures folder.
  EXPECT_EQ(readBytes(project + "/data.xml"), readBytes(tool + "/data.xml"));
  EXPECT_EQ(readBytes(project + "/metamodel.xml"), readBytes(tool + "/metamodel.xml"));
  EXPECT_TRUE(fs::is_directory(project + "/Pictures"));
  EXPECT_TRUE(menuItem("Show", "Metamodel")->isEnabled());
  EXPECT_EQ(form->statusBarPanel(1)->text().toStdString(), "Tool: " + tool);
  // A new project counts as modified even though nothing was edited, so the question has to be
  // expected before closeForm() brings it up.
  expectSaveQuestion();
  closeForm();

  // The link is read from the closed project's folder, independently of the form. The second run
  // below depends on it to find the same tool path.
  const tagtree::ProjectFile file = tagtree::ProjectFile::read(project);
  ASSERT_TRUE(file.wasRead());
  EXPECT_EQ(file.tool(toolsFolder, runtime), (tagtree::ToolLink{"UML", tool}));

  startForm();
  ASSERT_TRUE(form->projectOpen());
  EXPECT_EQ(form->repositoryPath(), project);
  EXPECT_EQ(form->toolPath(), tool);
  EXPECT_EQ(form->startFolder(), root) << "the next dialog starts in the parent of the last project";
  // Opened again and left unchanged, the project is closed without a question.
  closeForm();
  // One message for both runs together: the question when the first form closed. A second one
  // would mean that merely opening a project marks it as modified.
  EXPECT_EQ(testUi().messages().size(), 1u);
}

// Project names holding every character a folder name may hold ("/" and "\\" are refused as
// project names): each project is reopened from the recent list after the program started again.
std::vector<std::string> namesOfEveryCharacter() {
  // Gives 8 names: codes 1 to 127 without the two separators are 125 characters, which make five
  // names of 24 and one of the 5 left over. Two more add a leading space with "&" and "<", and
  // characters outside ASCII.
  std::vector<std::string> names;
  std::string name;
  for (int code = 1; code < 128; ++code) {
    if (code == '/' || code == '\\') continue;
    name += static_cast<char>(code);
    // std::exchange moves the full name out and leaves an empty string behind, so the next
    // character starts a new name.
    if (name.size() == 24) names.push_back(std::exchange(name, {}));
  }
  // The remaining characters never reach 24 and would be lost without this line.
  names.push_back(name);
  names.push_back(" A&B <x>");
  names.push_back("\u00e4\u00f6\u00fc\u20ac \u6f22\u5b57 \U0001F600");
  return names;
}

// The first run creates the projects one after the other, the second reopens them through the
// menu. Both the stored settings and the menu entries must carry the names unchanged for this to
// work.
TEST_F(ProjectDialogsTest, ProjectsNamedWithEveryCharacterAreReopenedFromTheRecentListAfterARestart) {
  makeTool("UML");
  const std::vector<std::string> names = namesOfEveryCharacter();
  // If there were more names than the recent list holds, the oldest project would drop out and the
  // lookup after the restart would fail for a reason unrelated to its characters.
  ASSERT_LE(names.size(), tagtree::kMaxRecentProjects);
  startForm();
  std::vector<std::string> folders;
  for (const std::string& name : names) {
    // Creating a project closes the one before it, which asks about saving. On the first pass no
    // project is open, so no question may be expected.
    if (form->projectOpen()) expectSaveQuestion();
    onNextDialog([&](QDialog& dialog) { fillNewProject(dialog, name, root); });
    menuItem("Projects", "New project...")->trigger();
    expectDialogShown();
    folders.push_back(root + "/" + name);
    ASSERT_TRUE(form->projectOpen()) << name;
    ASSERT_EQ(form->repositoryPath(), folders.back());
  }
  // The last project created is still open and modified. Its question is the eighth, after the
  // seven asked within the loop.
  expectSaveQuestion();
  closeForm();

  startForm();
  ASSERT_TRUE(form->projectOpen()) << "the last project is opened at start";
  EXPECT_EQ(form->repositoryPath(), folders.back());
  for (const std::string& folder : folders) {
    // The actions are fetched anew on every pass, because opening a project may change the list.
    // Its size must stay the same: reopening a project must not enter it a second time.
    const QList<QAction*> items = menuItem("Projects", "Reopen project")->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(folders.size()));
    // The entry is found by the path bytes in its data, not by its text, in which Qt takes "&" as
    // the mark of a shortcut letter.
    const auto item = std::find_if(items.begin(), items.end(), [&](const QAction* entry) {
      return entry->data().toByteArray().toStdString() == folder;
    });
    ASSERT_NE(item, items.end()) << folder;
    (*item)->trigger();
    EXPECT_TRUE(form->projectOpen()) << folder;
    EXPECT_EQ(form->repositoryPath(), folder);
  }
  // 8 projects give 8 questions. Reopened projects are left unchanged, so switching between them
  // adds none.
  EXPECT_EQ(testUi().messages().size(), folders.size()) << "the questions at the new projects' close only";
}

// The user types the name at once, into the field that has the focus, and chooses a folder
// that is not there yet.
TEST_F(ProjectDialogsTest, ANameTypedAtOnceNamesTheProjectAndMissingFoldersAreMade) {
  makeTool("UML");
  startForm();
  onNextDialog([&](QDialog& dialog) {
    QWidget* focused = dialog.focusWidget();
    // A failing ASSERT inside a callback returns from the callback only; the test itself goes on
    // after trigger().
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), "ProjectName");
    for (const QChar letter : QStringLiteral("Gamma")) {
      // The letter travels in the event's text, which is what a line edit inserts, so the key code
      // can stay 0.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(focused, &press);
    }
    // Neither "new" nor "level" exists under root. Accepting the dialog has to make both, and then
    // the project folder "Gamma" inside them.
    setText(dialog, "ProjectDirectory", root + "/new/level");
    click(dialog, "OK");
  });
  menuItem("Projects", "New project...")->trigger();
  expectDialogShown();
  ASSERT_TRUE(form->projectOpen());
  EXPECT_EQ(form->repositoryPath(), root + "/new/level/Gamma");
  EXPECT_TRUE(fs::exists(root + "/new/level/Gamma/metamodel.xml"));
  expectSaveQuestion();
}

// Counterpart of the test with a single tool: two tools make the choice necessary, and the one
// picked decides the tool path.
TEST_F(ProjectDialogsTest, NewProjectChoosesAmongSeveralTools) {
  makeTool("BPMN");
  const std::string uml = makeTool("UML");
  startForm();
  onNextDialog([&](QDialog& dialog) {
    EXPECT_EQ(dialog.height(), 200);
    auto* tools = dialog.findChild<QComboBox*>("ToolComboBox");
    EXPECT_EQ(tools->count(), 2);
    // The tool has to be set first, since fillNewProject() clicks OK.
    setText(dialog, "ToolComboBox", "UML");
    fillNewProject(dialog, "Demo", root);
  });
  menuItem("Projects", "New project...")->trigger();
  expectDialogShown();
  EXPECT_EQ(form->toolPath(), uml);
  expectSaveQuestion();
}

// Builds the message expected for a refused name, with the name quoted as it was typed.
std::u16string kNotAFolderName(const char* name) {
  return u"The project name \"" + platform::fromUtf8(name) +
         u"\" cannot be used: it must be a folder name, not \".\" or \"..\", without \"/\" or \"\\\".";
}

// Runs the dialog once per row of a table of bad input. In each run OK must bring up exactly one
// message and leave the dialog open, and Cancel then ends it without a project.
TEST_F(ProjectDialogsTest, NewProjectChecksWhatWasTyped) {
  makeTool("BPMN");
  makeTool("UML");
  fs::create_directories(root + "/Existing");
  // No folder can be made below a file.
  std::ofstream(root + "/Blocked") << "a file";
  startForm();
  struct Case {
    std::string tool, name, directory;
    std::u16string caption, text;
  };
  // No tool "Flow" was made, so that row gets the same message as an empty choice. "Blocked" is a
  // file, which lets the name pass and the making of the folder fail. "Existing" is the one row
  // that asks a real question.
  const Case cases[] = {
      {"", "Demo", root, u"Confirm", u"Select tool, please"},
      {"Flow", "Demo", root, u"Confirm", u"Select tool, please"},
      {"UML", "", root, u"Confirm", u"Enter project name, please"},
      {"UML", "Demo", root + "/Blocked", u"Error", u"Cannot create " + platform::fromUtf8(root + "/Blocked/Demo")},
      {"UML", "Existing", root, u"Confirm", u"The specified project exist. Overwrite it?"},
      {"UML", "..", root, u"Confirm", kNotAFolderName("..")},
      {"UML", ".", root, u"Confirm", kNotAFolderName(".")},
      {"UML", "a/b", root, u"Confirm", kNotAFolderName("a/b")},
  };
  for (const Case& c : cases) {
    // Empties the record, so that the size of 1 checked below counts the messages of this row
    // alone.
    testUi().clear();
    // Plain notices are answered with OK. Only the overwrite question falls through to Cancel,
    // which declines it and therefore also keeps the dialog open.
    testUi().answerMessage(c.caption == u"Error" || c.text.starts_with(u"Select") || c.text.starts_with(u"Enter") ||
                                   c.text.starts_with(u"The project name")
                               ? platform::ButtonOk
                               : platform::ButtonCancel,
                           c.text);
    onNextDialog([&](QDialog& dialog) {
      setText(dialog, "ToolComboBox", c.tool);
      fillNewProject(dialog, c.name, c.directory);
      EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
      click(dialog, "Cancel");
    });
    menuItem("Projects", "New project...")->trigger();
    expectDialogShown();
    ASSERT_EQ(testUi().messages().size(), 1u);
    EXPECT_EQ(testUi().messages()[0].caption, c.caption);
    EXPECT_EQ(testUi().messages()[0].text, c.text);
    EXPECT_FALSE(form->projectOpen());
  }
  // Two rows ask for "Demo" directly under root without a usable tool. They must be refused before
  // the folder is made.
  EXPECT_FALSE(fs::exists(root + "/Demo"));
}

// With no tool at all the combo box row is left out just as with a single one, so the user cannot
// choose and OK can only end in the message.
TEST_F(ProjectDialogsTest, EmptyToolsFolderAlwaysAsksForATool) {
  fs::create_directories(toolsFolder);
  startForm();
  testUi().answerMessage(platform::ButtonOk, u"Select tool, please");
  onNextDialog([&](QDialog& dialog) {
    EXPECT_EQ(dialog.height(), 200 - 32);
    fillNewProject(dialog, "Demo", root);
    click(dialog, "Cancel");
  });
  menuItem("Projects", "New project...")->trigger();
  expectDialogShown();
  EXPECT_FALSE(form->projectOpen());
}

// Confirming "Overwrite it?" does not empty the folder: files the tool does not bring, like
// notes.txt, survive, while data.xml is replaced by the tool's copy.
TEST_F(ProjectDialogsTest, ExistingFolderIsReusedWhenConfirmed) {
  const std::string tool = makeTool("UML");
  const std::string project = root + "/Demo";
  fs::create_directories(project);
  std::ofstream(project + "/notes.txt") << "kept";
  std::ofstream(project + "/data.xml") << "replaced";
  startForm();
  testUi().answerMessage(platform::ButtonOk, u"Overwrite it?");
  onNextDialog([&](QDialog& dialog) { fillNewProject(dialog, "Demo", root); });
  menuItem("Projects", "New project...")->trigger();
  ASSERT_TRUE(form->projectOpen());
  EXPECT_EQ(readBytes(project + "/notes.txt"), "kept");
  EXPECT_EQ(readBytes(project + "/data.xml"), readBytes(tool + "/data.xml"));
  expectSaveQuestion();
}

// One dialog, two attempts: the empty folder is refused with a message and the dialog stays open,
// then a real project is accepted.
TEST_F(ProjectDialogsTest, OpenProjectNeedsARepositoryInTheFolder) {
  const std::string project = makeProjectFrom(makeTool("UML"), "Demo");
  fs::create_directories(root + "/Empty");
  startForm();
  testUi().answerMessage(platform::ButtonOk, u"The specified directory contains no repository");
  onNextDialog([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Open Project");
    setText(dialog, "ProjectDirectory", root + "/Empty");
    click(dialog, "OK");
    EXPECT_TRUE(dialog.isVisible());
    setText(dialog, "ProjectDirectory", project);
    click(dialog, "OK");
  });
  menuItem("Projects", "Open project...")->trigger();
  expectDialogShown();
  EXPECT_EQ(testUi().messages().at(0).caption, u"Error");
  ASSERT_TRUE(form->projectOpen());
  EXPECT_EQ(form->repositoryPath(), project);
  // The start folder comes from the project that was opened, not from the refused attempt at
  // "Empty".
  EXPECT_EQ(form->startFolder(), root);
}

TEST_F(ProjectDialogsTest, CancelChangesNothing) {
  startForm();
  onNextDialog([&](QDialog& dialog) { click(dialog, "Cancel"); });
  menuItem("Projects", "Open project...")->trigger();
  expectDialogShown();
  EXPECT_FALSE(form->projectOpen());
  // A cancelled dialog must not leave a folder in the settings either, or the next one would start
  // from it.
  EXPECT_EQ(form->settings().lastFolder(), "");
}

TEST_F(ProjectDialogsTest, BrowsePutsTheChosenFolderIntoTheEdit) {
  startForm();
  // The answers are used up in order: the first Browse gets a folder, the second gets nullopt,
  // which stands for a cancelled choice and must leave the edit as it is.
  testUi().answerFolder(platform::fromUtf8(root + "/Chosen"));
  testUi().answerFolder(std::nullopt);
  QString afterChoice, afterCancel;
  onNextDialog([&](QDialog& dialog) {
    setText(dialog, "ProjectDirectory", root + "/Start");
    click(dialog, "Browse");
    afterChoice = dialog.findChild<QLineEdit*>("ProjectDirectory")->text();
    click(dialog, "Browse");
    afterCancel = dialog.findChild<QLineEdit*>("ProjectDirectory")->text();
    click(dialog, "Cancel");
  });
  menuItem("Projects", "Open project...")->trigger();
  EXPECT_EQ(afterChoice.toStdString(), root + "/Chosen");
  EXPECT_EQ(afterCancel.toStdString(), root + "/Chosen");
  ASSERT_EQ(testUi().fileRequests().size(), 2u);
  EXPECT_EQ(testUi().fileRequests()[0].caption, u"Select project directory");
  // The folder dialog opens at the text in the edit at that moment, here the one typed just before
  // the first Browse.
  EXPECT_EQ(testUi().fileRequests()[0].folder, platform::fromUtf8(root + "/Start"));
}

// Follows a new tool from the dialog to its project file. Unlike a new project it copies nothing
// from a tool: it starts with a fixed empty metamodel and takes its tool folder from the dialog.
TEST_F(ProjectDialogsTest, NewToolStartsFromAnEmptyMetamodelAndKeepsItsToolFolder) {
  startForm();
  onNextDialog([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Create Tool");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("ToolDirectory")->text().toStdString(), runtime);
    setText(dialog, "ToolDirectory", testToolLibraries());
    fillNewProject(dialog, "MyTool", root);
  });
  menuItem("Show", "New tool...")->trigger();
  expectDialogShown();
  const std::string project = root + "/MyTool";
  ASSERT_TRUE(form->projectOpen());
  // "&" in place of a tool name marks a link that gives its folder as an explicit path, not as a
  // name inside the tools folder.
  EXPECT_EQ(form->toolName(), "&");
  EXPECT_EQ(form->toolPath(), testToolLibraries());
  // Only what the dialog made is there before the project is saved.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(project)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"metamodel.xml", "Pictures"}));
  EXPECT_EQ(readBytes(project + "/metamodel.xml"), kEmptyMetamodel);
  EXPECT_EQ(kEmptyMetamodel.size(), 52u);
  // Declining to save does not lose the tool link: the project file is not among the files listed
  // above, yet after this close the link can be read from it.
  testUi().answerMessage(platform::ButtonNo, u"Project modified");
  menuItem("Projects", "Close project")->trigger();
  EXPECT_EQ(tagtree::ProjectFile::read(project).tool(toolsFolder, runtime),
            (tagtree::ToolLink{"&", testToolLibraries()}));
}

// A tool made with "New tool..." inside the tools folder is offered by the next "New project...",
// which proposes the folder of the last project, not the tools folder.
TEST_F(ProjectDialogsTest, ANewToolInTheToolsFolderIsOfferedAtOnceAndNotProposedAsProjectFolder) {
  makeTool("UML");
  startForm();
  onNextDialog([&](QDialog& dialog) { fillNewProject(dialog, "Demo", root); });
  menuItem("Projects", "New project...")->trigger();
  expectDialogShown();
  // Demo is still open and modified; "New tool..." closes it and so brings up this question.
  expectSaveQuestion();
  onNextDialog([&](QDialog& dialog) {
    setText(dialog, "ToolDirectory", testToolLibraries());
    fillNewProject(dialog, "Shop", toolsFolder);
  });
  menuItem("Show", "New tool...")->trigger();
  expectDialogShown();
  ASSERT_EQ(form->repositoryPath(), toolsFolder + "/Shop");

  QStringList offered;
  QString proposed;
  onNextDialog([&](QDialog& dialog) {
    auto* tools = dialog.findChild<QComboBox*>("ToolComboBox");
    EXPECT_TRUE(tools->isVisibleTo(&dialog));
    for (int index = 0; index < tools->count(); ++index) offered << tools->itemText(index);
    proposed = dialog.findChild<QLineEdit*>("ProjectDirectory")->text();
    click(dialog, "Cancel");
  });
  menuItem("Projects", "New project...")->trigger();
  expectDialogShown();
  // "Shop" was made during this run of the form, so the list has to be built from the folder
  // again, not taken from the start of the program.
  EXPECT_EQ(offered, (QStringList{"Shop", "UML"}));
  // The project opened last lies in the tools folder, but the proposal stays at root, where Demo
  // was made. Otherwise the next project would land among the tools.
  EXPECT_EQ(proposed.toStdString(), root);
  expectSaveQuestion();
}

TEST_F(ProjectDialogsTest, CopyFailureIsToldAndTheCommandGoesOn) {
  // The tool folder exists but is empty, so neither the data nor the metamodel can be copied. As
  // the only tool it is used without a choice in the dialog.
  const std::string tool = toolsFolder + "/Broken";
  fs::create_directories(tool);
  startForm();
  // One answer for each of the two files that cannot be copied. OK carries on after a failure,
  // which is why a second message follows the first.
  testUi().answerMessage(platform::ButtonOk, u"Can't create project");
  testUi().answerMessage(platform::ButtonOk, u"Can't create project");
  // Without the metamodel the folder holds no project to open.
  testUi().answerMessage(platform::ButtonOk, u"holds no project");
  onNextDialog([&](QDialog& dialog) { fillNewProject(dialog, "Demo", root); });
  menuItem("Projects", "New project...")->trigger();
  ASSERT_EQ(testUi().messages().size(), 3u);
  EXPECT_EQ(testUi().messages().at(0).caption, u"File Error");
  EXPECT_EQ(testUi().messages().at(0).buttons, platform::ButtonOk | platform::ButtonCancel);
  EXPECT_FALSE(form->projectOpen());
  // The steps that do not depend on the missing files are still carried out.
  EXPECT_TRUE(fs::is_directory(root + "/Demo/Pictures"));
}

// The tool folder of a project file decides which libraries are loaded.
TEST_F(ProjectDialogsTest, ProjectFileLeadingOutsideTheToolsIsRefusedAndKept) {
  const std::string tool = makeTool("UML");
  fs::create_directories(root + "/Elsewhere");
  struct Case {
    tagtree::ToolLink link;
    bool accepted;
    std::string toolPath;
  };
  // With a name, the stored path is ignored and the folder under the tools folder counts; with
  // "&", only the path counts. "Elsewhere" exists but is empty, "UML" after "&" is not a full
  // path, and "Gone" is not installed. A refused link falls back to the runtime folder.
  const Case cases[] = {
      {{"UML", "ignored"}, true, tool},
      {{"../../Elsewhere", ""}, false, runtime},
      {{"&", root + "/Elsewhere"}, false, runtime},
      {{"&", tool}, true, tool},
      {{"&", "UML"}, false, runtime},
      {{"Gone", "ignored"}, false, runtime},
      {{"&", ""}, false, runtime},
  };
  int number = 0;
  for (const Case& c : cases) {
    // Every row gets its own project folder, P1 to P7, so no project file is left over from the
    // row before.
    const std::string project = makeProjectFrom(tool, "P" + std::to_string(++number));
    tagtree::ProjectFile file;
    ASSERT_TRUE(file.write(project, c.link));
    // Taken before the form sees the file, to be compared with the bytes left after closing.
    const std::string written = readBytes(project + "/project.tvo");
    tagtree::Settings settings;
    // Making this the last project lets startForm() open it by itself, so the link is checked on
    // the way a program start takes. The settings must be saved before that call.
    settings.setLastProject(project);
    ASSERT_TRUE(settings.save(runtime));

    testUi().clear();
    if (!c.accepted) testUi().answerMessage(platform::ButtonOk, u"of the project file is not used");
    startForm();
    ASSERT_TRUE(form->projectOpen());
    EXPECT_EQ(form->toolPath(), c.toolPath) << c.link.name << " " << c.link.path;
    EXPECT_EQ(form->statusBarPanel(1)->text().toStdString(), "Tool: " + c.toolPath);
    if (!c.accepted) {
      EXPECT_EQ(testUi().messages().at(0).caption, u"Tool folder");
      // The message has to name the folder that is used instead, not merely the refusal.
      EXPECT_NE(testUi().messages().at(0).text.find(platform::fromUtf8(runtime)), std::u16string::npos);
    }
    closeForm();
    if (!c.accepted) {
      EXPECT_EQ(readBytes(project + "/project.tvo"), written) << "a refused file is kept";
    }
  }
}

}  // namespace
}  // namespace shell::testing
