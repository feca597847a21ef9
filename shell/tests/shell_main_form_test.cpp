/*
 * Runs the whole main window over the fixture's folders and checks what a user sees and what is
 * left on disk. A typical test writes settings first, starts the window, triggers menu items, and
 * then reads the window, the recorded messages or the files. Expected messages and dialog steps
 * are set up before the command that needs them, because a modal dialog is answered while that
 * command is still running. Checks on saved settings load them again from the runtime folder after
 * the window has closed.
 */
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QScreen>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "shell_fixture.h"
#include "tagtree/project_file.h"
#include "tagtree/settings.h"
#include "tagtree_test_support.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::testUi;

using MainFormTest = ShellTest;

// Takes the place of the desktop's viewer for file addresses.
class ViewerStandIn : public QObject {
  Q_OBJECT

 public:
  // The handler is found by its slot name at run time, which is why the class needs Q_OBJECT and
  // the moc file included at the end.
  ViewerStandIn() { QDesktopServices::setUrlHandler("file", this, "open"); }
  // QDesktopServices keeps a pointer to this object, so the handler is taken away before the
  // object goes.
  ~ViewerStandIn() override { QDesktopServices::unsetUrlHandler("file"); }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

TEST_F(MainFormTest, StartsWithoutProjectAndItsParts) {
  // The folder must exist before the window starts for New project to be enabled, as checked at
  // the end.
  fs::create_directories(toolsFolder);
  TVL_MainForm& main = startForm();
  EXPECT_EQ(main.windowTitle(), "Tolvo");
  EXPECT_EQ(main.runtimePath(), runtime);
  EXPECT_EQ(main.parentPath(), root + "/A");
  EXPECT_EQ(main.toolsPath(), toolsFolder);
  EXPECT_FALSE(main.projectOpen());
  const auto* tree = main.leftPanel()->findChild<QTreeWidget*>("ProjectTree");
  ASSERT_NE(tree, nullptr);
  // With no project the tree is not empty: its first row holds this text.
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "No project open");
  EXPECT_NE(main.statusBarPanel(0), nullptr);
  EXPECT_NE(main.statusBarPanel(1), nullptr);
  // There are two panels, 0 and 1; an index past them answers null.
  EXPECT_EQ(main.statusBarPanel(2), nullptr);
  EXPECT_EQ(main.projectFontName(), u"Arial");
  EXPECT_EQ(main.projectFontCharset(), 186);
  for (const char* item : {"Metamodel", "Profile...", "Project Diagram"}) {
    EXPECT_FALSE(menuItem("Show", item)->isEnabled()) << item;
  }
  EXPECT_FALSE(menuItem("Projects", "Reopen project")->isEnabled());
  EXPECT_TRUE(menuItem("Projects", "New project...")->isEnabled());
  EXPECT_TRUE(menuItem("Projects", "Open project...")->isEnabled());
}

TEST_F(MainFormTest, WithoutToolsFolderNewProjectIsDisabled) {
  TVL_MainForm& main = startForm();
  // No tool was made, so the tools folder does not exist and its path is empty.
  EXPECT_EQ(main.toolsPath(), "");
  EXPECT_FALSE(menuItem("Projects", "New project...")->isEnabled());
  const QList<QAction*> buttons = main.findChild<QToolBar*>("MainToolBar")->actions();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->toolTip(), "Create project");
  EXPECT_FALSE(buttons[0]->isEnabled());
  EXPECT_EQ(buttons[1]->toolTip(), "Open project");
  EXPECT_TRUE(buttons[1]->isEnabled());
  EXPECT_FALSE(buttons[0]->icon().isNull());
}

TEST_F(MainFormTest, SaveAndCloseWithoutProjectDoNothing) {
  startForm();
  menuItem("Projects", "Save project")->trigger();
  menuItem("Projects", "Close project")->trigger();
  EXPECT_TRUE(testUi().messages().empty());
  EXPECT_FALSE(form->projectOpen());
}

TEST_F(MainFormTest, ClosingTheWindowClosesTheProjectBeforeWritingTheSettings) {
  const std::string project = makeProjectFrom(makeTool("UML"), "Demo");
  tagtree::Settings settings;
  settings.setLastProject(project);
  settings.addRecentProject(project);
  ASSERT_TRUE(settings.save(runtime));

  startForm();
  ASSERT_TRUE(form->projectOpen());
  EXPECT_EQ(form->repositoryPath(), project);
  EXPECT_EQ(form->projectName(), "Demo");
  EXPECT_EQ(form->toolPath(), runtime) << "a project without project file uses the program's folder";
  form->resize(700, 500);
  ASSERT_NE(CreateObject(GetObjectTypeIdByName(u"Diagram")), 0);
  // The default answer is No, so the new object is dropped. The project file and the settings
  // checked below are written all the same.
  expectSaveQuestion();
  closeForm();

  EXPECT_EQ(testUi().messages().size(), 1u);
  EXPECT_TRUE(fs::exists(project + "/project.tvo"));
  // The settings saved above are the earlier file that the write at closing sets aside under this
  // name.
  EXPECT_TRUE(fs::exists(runtime + "/myconfig.tvo.old"));
  const tagtree::Settings saved = tagtree::Settings::load(runtime);
  EXPECT_EQ(saved.lastProject(), project);
  ASSERT_TRUE(saved.placement().has_value());
  // The placement stores edges, not a size: right less left gives back the 700 of the resize, and
  // bottom less top the 500.
  EXPECT_EQ(saved.placement()->right - saved.placement()->left, 700);
  EXPECT_EQ(saved.placement()->bottom - saved.placement()->top, 500);
  EXPECT_TRUE(saved.treeWidth().has_value());
}

// A project folder given relative to where the program started is recorded whole, so that
// the program finds it again when started from elsewhere.
TEST_F(MainFormTest, AProjectIsRecordedByItsWholePath) {
  const std::string project = makeProjectFrom(makeTool("UML"), "Demo");
  tagtree::Settings settings;
  // Relative to the current folder, which SetUp uses as root, so "./Demo" means the same folder as
  // project.
  settings.setLastProject("./Demo");
  ASSERT_TRUE(settings.save(runtime));

  startForm();
  ASSERT_TRUE(form->projectOpen());
  EXPECT_EQ(form->repositoryPath(), project);
  EXPECT_EQ(form->projectName(), "Demo");
  closeForm();
  const tagtree::Settings saved = tagtree::Settings::load(runtime);
  EXPECT_EQ(saved.lastProject(), project);
  // The settings written above list no recent project, so this entry comes from the opening
  // itself, and it too is the whole path.
  EXPECT_EQ(saved.recentProjects(), std::vector<std::string>{project});
}

TEST_F(MainFormTest, SettingsPlaceTheWindowAndTheTree) {
  tagtree::Settings settings;
  // The last four numbers are left, top, right and bottom: 740 - 100 = 640 and 600 - 120 = 480,
  // the size expected below.
  settings.setPlacement({44, 0, 1, -1, -1, -1, -1, 100, 120, 740, 600});
  settings.setTreeWidth(180);
  ASSERT_TRUE(settings.save(runtime));
  startForm();
  EXPECT_EQ(form->normalGeometry().size(), QSize(640, 480));
  EXPECT_EQ(form->findChild<QSplitter*>("LeftSplitter")->sizes().value(0), 180);
}

TEST_F(MainFormTest, RecentProjectsMenuKeepsTenNewestFirst) {
  const std::string tool = makeTool("UML");
  std::vector<std::string> projects;
  // Eleven projects are one more than the menu keeps, so opening them in turn must push out P1.
  for (int number = 1; number <= 11; ++number) projects.push_back(makeProjectFrom(tool, "P" + std::to_string(number)));
  startForm();
  for (const std::string& project : projects) {
    // The callback captures project by reference, which holds because the dialog comes and goes
    // within this round of the loop.
    onNextDialog([&](QDialog& dialog) {
      setText(dialog, "ProjectDirectory", project);
      click(dialog, "OK");
    });
    menuItem("Projects", "Open project...")->trigger();
    expectDialogShown();
    ASSERT_EQ(form->repositoryPath(), project);
  }
  // Read from the back: P11 down to P2.
  std::vector<std::string> expected(projects.rbegin(), projects.rbegin() + 10);
  EXPECT_EQ(recentMenuItems(), expected);

  // Reopening one in the list moves it to the top and removes none.
  QAction* fifth = menuItem("Projects", "Reopen project")->menu()->actions().at(4);
  // Position 4 in P11, P10, P9, P8, P7 is P7, which is projects[6] as the vector counts from P1 at
  // 0.
  fifth->trigger();
  EXPECT_EQ(form->repositoryPath(), projects[6]);
  // The expected order becomes P7, P11, P10, P9, P8, P6 and on to P2: still ten entries, without a
  // second P7.
  expected.erase(expected.begin() + 4);
  expected.insert(expected.begin(), projects[6]);
  EXPECT_EQ(recentMenuItems(), expected);
}

// A recent folder that is gone, or holds no project, is told so in one message naming it: at
// start-up its entry stays, from the menu it goes.
TEST_F(MainFormTest, ARecentProjectFolderWithoutProjectIsToldInOneMessageNamingIt) {
  const std::string kept = makeProjectFrom(makeTool("UML"), "Kept");
  const std::string empty = root + "/Empty";
  fs::create_directories(empty);
  struct Case {
    std::string folder;
    std::u16string text;
  };
  const Case cases[] = {
      {root + "/Gone", u"The project folder \"" + platform::fromUtf8(root + "/Gone") + u"\" does not exist."},
      {empty, u"The folder \"" + platform::fromUtf8(empty) + u"\" holds no project: it has no \"metamodel.xml\"."}};
  for (const Case& c : cases) {
    tagtree::Settings settings;
    settings.addRecentProject(kept);
    // Added after kept, so it stands first in the menu, where at(0) finds it below.
    settings.addRecentProject(c.folder);
    settings.setLastProject(c.folder);
    ASSERT_TRUE(settings.save(runtime));
    // An answer is set for the message at start-up, and a second one further down for the message
    // from the menu.
    testUi().answerMessage(platform::ButtonOk, c.text);
    startForm();
    EXPECT_FALSE(form->projectOpen());
    EXPECT_EQ(recentMenuItems(), (std::vector<std::string>{c.folder, kept}));

    testUi().answerMessage(platform::ButtonOk, c.text);
    menuItem("Projects", "Reopen project")->menu()->actions().at(0)->trigger();
    EXPECT_FALSE(form->projectOpen());
    EXPECT_EQ(recentMenuItems(), std::vector<std::string>{kept});
    // Two in total, one from start-up and one from the menu, so neither way of opening tells it
    // twice.
    ASSERT_EQ(testUi().messages().size(), 2u);
    for (const platform::MessageRequest& message : testUi().messages()) {
      EXPECT_EQ(message.text, c.text);
      EXPECT_EQ(message.caption, u"Error");
    }
    closeForm();
    // The next case counts its messages from zero again.
    testUi().clear();
  }
}

TEST_F(MainFormTest, ProjectFolderWithTrailingSlashHasEmptyName) {
  const std::string project = makeProjectFrom(makeTool("UML"), "Demo");
  tagtree::Settings settings;
  // The name is what follows the last slash. Here that is nothing, yet the folder itself still
  // opens.
  settings.setLastProject(project + "/");
  ASSERT_TRUE(settings.save(runtime));
  startForm();
  ASSERT_TRUE(form->projectOpen());
  EXPECT_EQ(form->projectName(), "");
}

TEST_F(MainFormTest, HelpOpensTheShippedDocumentWithTheDesktopsViewer) {
  // Must be in place before the command, which would otherwise start the desktop's real viewer.
  ViewerStandIn viewer;
  startForm();
  menuItem("Help", "Help")->trigger();
  ASSERT_EQ(viewer.opened.size(), 1);
  // The test creates no such document: what is checked is the address handed over, not its
  // content.
  EXPECT_EQ(viewer.opened[0].toLocalFile().toStdString(), runtime + "/Help/vl_mavo.html");
}

TEST_F(MainFormTest, APlacementFromAnotherScreenKeepsTheCaptionReachable) {
  tagtree::Settings settings;
  // Left 3000 and top 2000 lie far to the right and down, with a size of 3640 - 3000 = 640 by 2480
  // - 2000 = 480.
  settings.setPlacement({44, 0, 1, -1, -1, -1, -1, 3000, 2000, 3640, 2480});
  ASSERT_TRUE(settings.save(runtime));
  startForm();
  const QRect available = form->screen()->availableGeometry();
  const QRect placed = form->normalGeometry();
  EXPECT_EQ(placed.size(), QSize(640, 480)) << "the size is kept";
  // A strip 30 pixels high along the window's top edge stands for the caption bar. It is enough
  // that part of it lies on the screen, so that the user can drag the window back.
  EXPECT_TRUE(available.intersects(QRect(placed.left(), placed.top(), placed.width(), 30)))
      << "caption bar at " << placed.left() << "," << placed.top();
  // A window whose top lies above the available area could meet it with the strip and still have
  // its caption cut off, so the top is checked separately.
  EXPECT_GE(placed.top(), available.top());
}

TEST_F(MainFormTest, TheLeftPanelStartsWideEnoughForItsText) {
  startForm();
  // Measured in the window's own font, so the check follows the font of the machine and needs no
  // fixed width. No settings are saved here, so the width is the one the program starts with.
  const int needed = form->fontMetrics().horizontalAdvance(QStringLiteral("No project open"));
  EXPECT_GT(form->findChild<QSplitter*>("LeftSplitter")->sizes().value(0), needed);
}

TEST_F(MainFormTest, SettingsThatCannotBeWrittenAreToldWithTheFolder) {
  startForm();
  // Made after start-up, so that it is the write at closing that meets it. A folder under the
  // file's name cannot be replaced by a file.
  fs::create_directories(runtime + "/myconfig.tvo");  // the file's place is taken
  testUi().answerMessage(platform::ButtonOk, platform::fromUtf8(runtime));
  closeForm();
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].caption, u"Settings");
}

TEST_F(MainFormTest, SaveProjectWritesTheRepositoryFiles) {
  const std::string project = makeProjectFrom(makeTool("UML"), "Demo");
  tagtree::Settings settings;
  settings.setLastProject(project);
  ASSERT_TRUE(settings.save(runtime));
  startForm();
  ASSERT_TRUE(form->projectOpen());
  // The class is added straight to the open repository, so the project has a change that its files
  // do not hold yet.
  const int32_t added = CreateObjectType(0, u"AddedWhileOpen", u"");
  ASSERT_NE(added, 0);
  menuItem("Projects", "Save project")->trigger();
  // Read while the window is still open, so the text found can only come from Save project and not
  // from closing.
  std::ifstream metamodel(project + "/metamodel.xml", std::ios::binary);
  // The extra brackets around the first iterator keep this from being parsed as the declaration of
  // a function.
  const std::string bytes((std::istreambuf_iterator<char>(metamodel)), std::istreambuf_iterator<char>());
  // 8-bit when the code page holds the text, else UTF-16: the name's letters are there either way.
  std::string letters;
  for (char c : bytes) {
    // In UTF-16 a plain letter has a zero byte beside it, "A" being 41 00 in little-endian order.
    // Without the zeros both encodings give the same run of letters.
    if (c != 0) letters += c;
  }
  EXPECT_NE(letters.find("AddedWhileOpen"), std::string::npos) << "saved while open";
  closeForm();
  EXPECT_TRUE(testUi().messages().empty()) << "nothing left to save at close";
}

TEST_F(MainFormTest, WindowMenuArrangesTheDiagramWindows) {
  startForm();
  form->resize(800, 600);
  QMdiArea* area = form->mdiArea();
  std::vector<QMdiSubWindow*> windows;
  for (int i = 0; i < 3; ++i) {
    // The subwindow takes ownership of the widget, and the area that of the subwindow, so nothing
    // is freed here.
    windows.push_back(area->addSubWindow(new QWidget));
    // The windows start at the same place and size, so a difference in position afterwards is the
    // work of the command.
    windows.back()->setGeometry(10, 10, 100, 80);
    windows.back()->show();
  }
  menuItem("Window", "Cascade")->trigger();
  EXPECT_LT(windows[0]->x(), windows[1]->x()) << "each a step further";
  EXPECT_LT(windows[0]->y(), windows[1]->y());
  menuItem("Window", "Tile Vertical")->trigger();
  // Equal tops with different left edges mean columns. The horizontal case below is the reverse:
  // equal left edges and different tops.
  EXPECT_EQ(windows[0]->y(), windows[1]->y()) << "side by side";
  EXPECT_NE(windows[0]->x(), windows[1]->x());
  menuItem("Window", "Tile Horizontal")->trigger();
  EXPECT_EQ(windows[0]->x(), windows[1]->x()) << "one above the other";
  EXPECT_NE(windows[0]->y(), windows[1]->y());
  menuItem("Window", "Minimize All")->trigger();
  for (QMdiSubWindow* window : windows) EXPECT_TRUE(window->isMinimized());
}

TEST_F(MainFormTest, ShowMenuFollowsTheOpenProject) {
  startForm();
  for (const char* item : {"Metamodel", "Profile...", "Project Diagram"}) {
    EXPECT_FALSE(menuItem("Show", item)->isEnabled()) << item;
  }
  const std::string project = makeProjectFrom(makeTool("UML"), "Demo");
  // Queued before the trigger below, which does not return until the modal dialog has been
  // answered.
  onNextDialog([&](QDialog& dialog) {
    setText(dialog, "ProjectDirectory", project);
    click(dialog, "OK");
  });
  menuItem("Projects", "Open project...")->trigger();
  expectDialogShown();
  ASSERT_TRUE(form->projectOpen());
  for (const char* item : {"Metamodel", "Profile...", "Project Diagram"}) {
    EXPECT_TRUE(menuItem("Show", item)->isEnabled()) << item;
    // The profile first asks for its diagram type; the choice is cancelled.
    const bool chooses = std::string(item) == "Profile...";
    // Without a queued answer the type dialog would be left waiting inside the trigger. The other
    // two items open no dialog, so nothing is queued for them.
    if (chooses) onNextDialog([](QDialog& dialog) { click(dialog, "Cancel"); });
    menuItem("Show", item)->trigger();
    if (chooses) expectDialogShown();
  }
  // This closes the windows inside the area and must not be taken for Close project.
  menuItem("Window", "Close All")->trigger();
  EXPECT_TRUE(form->projectOpen()) << "the commands leave the project open";
}

TEST_F(MainFormTest, AnEditorWindowsMenuJoinsTheMainMenuWhileActive) {
  startForm();
  auto* content = new QWidget;
  // A menu bar that is a child of the window's content is what the main window looks for when it
  // joins the menus.
  auto* ownMenu = new QMenuBar(content);
  ownMenu->addMenu("Diagram");
  QMdiSubWindow* window = form->mdiArea()->addSubWindow(content);
  window->show();
  form->mdiArea()->setActiveSubWindow(window);
  QStringList captions;
  for (QAction* top : form->menuBar()->actions()) captions << top->text();
  // The window's own menu goes between Show and Window, not to the end.
  EXPECT_EQ(captions, (QStringList{"Projects", "Show", "Diagram", "Window", "Help"}));

  // Deleting the subwindow deletes its content and the menu bar with it, so its caption must leave
  // the main menu too.
  delete window;
  captions.clear();
  for (QAction* top : form->menuBar()->actions()) captions << top->text();
  EXPECT_EQ(captions, (QStringList{"Projects", "Show", "Window", "Help"}));
}

// Closing a project deletes the active window's menu before the area activates the next window,
// whose menu then takes the place of one that is gone.
TEST_F(MainFormTest, AMenuGoneWithItsWindowLeavesTheNextWindowsMenuShown) {
  startForm();
  auto addWindow = [&](const char* menuCaption) {
    auto* content = new QWidget;
    (new QMenuBar(content))->addMenu(menuCaption);
    QMdiSubWindow* window = form->mdiArea()->addSubWindow(content);
    window->show();
    return window;
  };
  QMdiSubWindow* second = addWindow("Second");
  QMdiSubWindow* first = addWindow("First");
  // First is made active so that its menu is the one joined to the main menu when it is deleted
  // below.
  form->mdiArea()->setActiveSubWindow(first);

  // The menu bar alone is deleted and its window stays, so the main window meets the change of
  // active window with the earlier menu already gone.
  delete first->widget()->findChild<QMenuBar*>();
  form->mdiArea()->setActiveSubWindow(second);
  QStringList captions;
  for (QAction* top : form->menuBar()->actions()) captions << top->text();
  // Second stands in the usual place and First has left no entry behind.
  EXPECT_EQ(captions, (QStringList{"Projects", "Show", "Second", "Window", "Help"}));
}

}  // namespace
}  // namespace shell::testing

#include "shell_main_form_test.moc"
