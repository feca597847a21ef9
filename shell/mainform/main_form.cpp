// The frame's construction, its parts for the head library and the window commands.
#include "mainform/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "head/lifecycle.h"
#include "mainform/images.h"
#include "mainform/mdi_menus.h"
#include "mainform/program_folders.h"
#include "platform/path.h"
#include "platform/ui_services.h"

namespace {

constexpr int kLeftPanelWidth = 49;
constexpr int kTreeTextMargin = 48;
constexpr int kStatusPanelWidth = 200;
constexpr int kControlBarRowSize = 30;

}  // namespace

// The order of the steps matters. The folders come first because LoadSettings reads from
// FRuntimePath, and the layout and menus precede it because it sizes LeftSplitter and fills
// Reopenproject1. The fixed size is only a default, which a stored placement may replace.
TVL_MainForm::TVL_MainForm(const std::string& programPath, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("VL_MainForm"));
  const shell::ProgramFolders folders = shell::foldersOfProgram(programPath);
  FRuntimePath = folders.runtime;
  FParentPath = folders.parent;
  resize(824, 594);
  setMinimumSize(400, 200);
  createLayout();
  createMenus();
  LoadSettings();
  createToolBar();
  QApplication::setWindowIcon(shell::programIcon());
  setWindowIcon(shell::windowIcon());
  setWindowTitle(QStringLiteral("Tolvo"));
}

// The head library must not keep a window that no longer exists.
TVL_MainForm::~TVL_MainForm() { head::setMainWindow(nullptr, nullptr, nullptr); }

void TVL_MainForm::createLayout() {
  auto* frame = new QWidget(this);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  frameLayout->setSpacing(0);

  ToolControlBar = new QWidget(frame);
  ToolControlBar->setObjectName(QStringLiteral("ToolControlBar"));
  ToolControlBar->setFixedHeight(kControlBarRowSize);
  auto* barLayout = new QHBoxLayout(ToolControlBar);
  barLayout->setContentsMargins(0, 0, 0, 0);
  barLayout->setSpacing(0);
  // The stretch takes the free width, so the tool bar that createToolBar later inserts at index 0
  // stays at the left edge.
  barLayout->addStretch();
  frameLayout->addWidget(ToolControlBar);

  LeftSplitter = new QSplitter(Qt::Horizontal, frame);
  LeftSplitter->setObjectName(QStringLiteral("LeftSplitter"));
  LeftSplitter->setHandleWidth(4);
  LeftSplitter->setChildrenCollapsible(false);
  LeftPanel = new QWidget(LeftSplitter);
  LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
  LeftPanel->setMinimumSize(2, 2);
  auto* panelLayout = new QVBoxLayout(LeftPanel);  // the project tree fills the panel
  panelLayout->setContentsMargins(0, 0, 0, 0);
  MdiArea = new QMdiArea(LeftSplitter);
  MdiArea->setObjectName(QStringLiteral("MdiArea"));
  // A window moved or grown past the area's edge stays reachable.
  MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  LeftSplitter->addWidget(LeftPanel);
  LeftSplitter->addWidget(MdiArea);
  // Index 1 is the MDI area: it takes the width gained when the frame grows, while the left panel
  // keeps its own.
  LeftSplitter->setStretchFactor(1, 1);
  // Wide enough for the tree's first line to be read; the settings may narrow it later.
  const int leftWidth = std::max(kLeftPanelWidth, fontMetrics().horizontalAdvance(QStringLiteral("No project open")) +
                                                      kTreeTextMargin);
  // width() is already the 824 set by the constructor. With a text 100 pixels wide, leftWidth is
  // max(49, 100 + 48) = 148 and the MDI area gets 676.
  LeftSplitter->setSizes({leftWidth, width() - leftWidth});
  frameLayout->addWidget(LeftSplitter, 1);
  setCentralWidget(frame);

  statusBar()->setObjectName(QStringLiteral("MainStatusBar"));
  // The loop variable is a reference to the pointer, so each new label lands in StatusPanels; a
  // plain copy would leave the array null for statusBarPanel and showToolFolder.
  for (QLabel*& panel : StatusPanels) {
    panel = new QLabel(statusBar());
    // Grows with its text (a long tool path), never narrower than the panel was meant to be.
    panel->setMinimumWidth(kStatusPanelWidth);
    panel->setFrameShape(QFrame::StyledPanel);
    statusBar()->addWidget(panel);
  }
}

// The returned action matters only to callers that go on using it: those UpdateMenus enables and
// disables are kept in members, and "Save project" gets its shortcut through it.
QAction* TVL_MainForm::addMenuItem(QMenu* menu, const char* caption, void (TVL_MainForm::*handler)()) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  connect(item, &QAction::triggered, this, handler);
  return item;
}

void TVL_MainForm::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* projects = bar->addMenu(QStringLiteral("Projects"));
  Newproject1 = addMenuItem(projects, "New project...", &TVL_MainForm::Newproject1Click);
  addMenuItem(projects, "Open project...", &TVL_MainForm::Openproject1Click);
  Reopenproject1 = projects->addMenu(QStringLiteral("Reopen project"));
  Reopenproject1->setObjectName(QStringLiteral("Reopenproject1"));
  projects->addSeparator();
  addMenuItem(projects, "Save project", &TVL_MainForm::Saveproject1Click)->setShortcut(QKeySequence::Save);
  addMenuItem(projects, "Close project", &TVL_MainForm::Closeproject1Click);
  projects->addSeparator();
  addMenuItem(projects, "Exit", &TVL_MainForm::Exit1Click);

  QMenu* show = bar->addMenu(QStringLiteral("Show"));
  Metamodel1 = addMenuItem(show, "Metamodel", &TVL_MainForm::Metamodel1Click);
  Profile1 = addMenuItem(show, "Profile...", &TVL_MainForm::Profile1Click);
  ProjectDiagram1 = addMenuItem(show, "Project Diagram", &TVL_MainForm::ProjectDiagram1Click);
  show->addSeparator();
  addMenuItem(show, "New tool...", &TVL_MainForm::Newtool1Click);

  QMenu* window = bar->addMenu(QStringLiteral("Window"));
  window->setObjectName(QStringLiteral("MyWindow1"));
  addMenuItem(window, "Cascade", &TVL_MainForm::Cascade1Click);
  addMenuItem(window, "Tile Vertical", &TVL_MainForm::TileVertical1Click);
  addMenuItem(window, "Tile Horizontal", &TVL_MainForm::TileHorizontal1Click);
  addMenuItem(window, "Minimize All", &TVL_MainForm::MinimizeAll1Click);
  addMenuItem(window, "Close All", &TVL_MainForm::CloseAll1Click);

  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  addMenuItem(help, "Help", &TVL_MainForm::HelpHelp1Click);

  // The object is also a QObject child of MdiArea. The unique_ptr member is destroyed before the
  // base class deletes the child widgets, and that takes it off MdiArea's list, so it is deleted
  // once.
  MdiMenus = std::make_unique<shell::MdiMenus>(*bar, *MdiArea, *window);
}

void TVL_MainForm::createToolBar() {
  MainToolBar = new QToolBar(ToolControlBar);
  MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  MainToolBar->setIconSize(QSize(16, 16));
  MainToolBar->setMovable(false);
  MainToolBar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; }"));
  static_cast<QHBoxLayout*>(ToolControlBar->layout())->insertWidget(0, MainToolBar);
  CreateProjectButton = MainToolBar->addAction(shell::createProjectImage(), QString());
  CreateProjectButton->setToolTip(QStringLiteral("Create project"));
  connect(CreateProjectButton, &QAction::triggered, this, &TVL_MainForm::Newproject1Click);
  QAction* open = MainToolBar->addAction(shell::openProjectImage(), QString());
  open->setToolTip(QStringLiteral("Open project"));
  connect(open, &QAction::triggered, this, &TVL_MainForm::Openproject1Click);
}

QStatusBar* TVL_MainForm::mainStatusBar() { return statusBar(); }

QLabel* TVL_MainForm::statusBarPanel(int32_t index) {
  return index == 0 || index == 1 ? StatusPanels[index] : nullptr;
}

// Runs after construction, in a fixed order. The head library is started before
// OpenConnectedProject calls into it, and the tools are searched first because ReadProjectFile
// checks the project's tool link against FToolsPath. If the last project cannot be connected, the
// frame simply starts without one, and UpdateMenus runs either way.
void TVL_MainForm::StartUp() {
  VL_Mavo_BiblInit(this, qApp, screen());
  const std::string lastProject = FSettings.lastProject();
  FindTools();
  if (!lastProject.empty() && ConnectProject(lastProject)) OpenConnectedProject();
  UpdateMenus();
}

void TVL_MainForm::FindTools() {
  FToolNames.clear();
  // The folder above the program's wins: for a program in /opt/app/bin, /opt/app/Tools is tried
  // before /opt/app/bin/Tools. With neither present the path is empty and the name list stays
  // cleared.
  FToolsPath = shell::findToolsFolder({FRuntimePath, FParentPath});
  if (!FToolsPath.empty()) FToolNames = shell::listTools(FToolsPath);
}

// Derives the enabled state afresh from FProjectOpen, the recent list and FToolsPath. Nothing
// calls it when these change, so a command that opens or closes a project has to call it
// afterwards. Without a tools folder there is no tool to copy a new project from, hence both ways
// to create one are disabled.
void TVL_MainForm::UpdateMenus() {
  for (QAction* item : {Metamodel1, ProjectDiagram1, Profile1}) item->setEnabled(FProjectOpen);
  Reopenproject1->setEnabled(!FSettings.recentProjects().empty());
  Newproject1->setEnabled(!FToolsPath.empty());
  CreateProjectButton->setEnabled(!FToolsPath.empty());
  showToolFolder();
}

// Goes through closeEvent, so leaving by the menu asks about unsaved changes just as closing the
// window does.
void TVL_MainForm::Exit1Click() { close(); }

void TVL_MainForm::Metamodel1Click() {
  if (FProjectOpen) VL_Mavo_OpenMetaModel();
}

void TVL_MainForm::Profile1Click() {
  if (FProjectOpen) VL_Mavo_OpenProfile();
}

void TVL_MainForm::ProjectDiagram1Click() {
  if (FProjectOpen) VL_Mavo_OpenProjectDiagram();
}

void TVL_MainForm::Cascade1Click() { MdiArea->cascadeSubWindows(); }

// "Vertical" in the caption refers to the dividing lines: the windows stand side by side, which
// tileSubWindows calls Qt::Horizontal. The next command is the reverse.
void TVL_MainForm::TileVertical1Click() { shell::tileSubWindows(*MdiArea, Qt::Horizontal); }

void TVL_MainForm::TileHorizontal1Click() { shell::tileSubWindows(*MdiArea, Qt::Vertical); }

void TVL_MainForm::MinimizeAll1Click() {
  const QList<QMdiSubWindow*> windows = MdiArea->subWindowList();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) (*window)->showMinimized();
}

void TVL_MainForm::CloseAll1Click() {
  if (FProjectOpen) VL_Mavo_CloseAllDiagrams();
}

void TVL_MainForm::HelpHelp1Click() {
  activateWindow();
  const std::string document = platform::joinPath(FRuntimePath, "Help/vl_mavo.html");
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(document)))) {
    platform::showMessage(u"Help", u"Cannot open the help document " + platform::fromUtf8(document),
                          platform::MessageIcon::Warning);
  }
}

void TVL_MainForm::closeEvent(QCloseEvent* event) {
  if (FormClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Closing the project comes first, since it can still be refused, by Cancel or by a save that
// failed after Yes, and because it needs the head library running. Only then is the library shut
// down and the settings written, while the window still has its geometry to store. FClosed lets a
// repeated close event through without asking or shutting down a second time. Settings that cannot
// be written bring a warning but do not keep the window open.
bool TVL_MainForm::FormClose() {
  if (FClosed) return true;
  if (!CloseCurrentProject()) return false;
  FClosed = true;
  VL_Mavo_BiblExit();
  SaveSettings();
  FToolNames.clear();
  return true;
}
