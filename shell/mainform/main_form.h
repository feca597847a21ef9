#pragma once
// The program's MDI frame: menus, tool bar, status bar, the left panel with its splitter and
// the MDI area for the editor windows. It connects project folders to the repository, keeps
// the settings and the project file, and hands the rest to the head library, which reads the
// frame through head::MainWindowAccess.
#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "head/main_window.h"
#include "platform/ui_services.h"
#include "tagtree/project_file.h"
#include "tagtree/settings.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QToolBar;

namespace shell {
class MdiMenus;
}

class TVL_MainForm final : public QMainWindow, public head::MainWindowAccess {
  Q_OBJECT

 public:
  // The folders derive from the program's path, as the program finds its own.
  explicit TVL_MainForm(const std::string& programPath, QWidget* parent = nullptr);
  ~TVL_MainForm() override;

  // After the window exists: starts the head library, finds the tools, reopens the last project.
  void StartUp();
  // Shows the window as the settings placed it.
  void showAsPlaced();

  // head::MainWindowAccess
  QWidget* ownerWindow() override { return this; }
  QStatusBar* mainStatusBar() override;
  QLabel* statusBarPanel(int32_t index) override;
  QWidget* toolControlBar() override { return ToolControlBar; }
  QWidget* leftPanel() override { return LeftPanel; }
  QMdiArea* mdiArea() override { return MdiArea; }
  const std::string& runtimePath() override { return FRuntimePath; }
  const std::string& repositoryPath() override { return FRepositoryPath; }
  const std::string& toolPath() override { return FToolPath; }
  const std::string& projectName() override { return FProjectName; }
  WideString projectFontName() override { return FProjectFontName; }
  int32_t projectFontCharset() override { return FProjectFontCharset; }

  bool projectOpen() const { return FProjectOpen; }
  const std::string& parentPath() const { return FParentPath; }
  const std::string& toolsPath() const { return FToolsPath; }
  const std::vector<std::string>& toolNames() const { return FToolNames; }
  const std::string& toolName() const { return FToolName; }
  const tagtree::Settings& settings() const { return FSettings; }
  QMdiArea* mdiArea() const { return MdiArea; }
  // The folder the project dialogs start in.
  std::string startFolder();

 public slots:
  void Newproject1Click();
  void Openproject1Click();
  void Reopenproject1Click();
  void Saveproject1Click();
  void Closeproject1Click();
  void Exit1Click();
  void Metamodel1Click();
  void Profile1Click();
  void ProjectDiagram1Click();
  void Newtool1Click();
  void Cascade1Click();
  void TileVertical1Click();
  void TileHorizontal1Click();
  void MinimizeAll1Click();
  void CloseAll1Click();
  void HelpHelp1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createLayout();
  void createMenus();
  void createToolBar();
  QAction* addMenuItem(QMenu* menu, const char* caption, void (TVL_MainForm::*handler)());

  // False when the user chose to stay in the open project.
  bool FormClose();
  void FindTools();
  void UpdateMenus();
  bool ConnectProject(const std::string& folder);
  // False when the user chose to go back to the open project.
  bool CloseCurrentProject();
  platform::MessageButton AskToSaveChanges();
  void OpenConnectedProject();
  void CreateConnectedProject();
  void rebuildRecentProjects();
  QAction* AddRecentProjectItem(const std::string& folder);
  void useTool(const std::string& name, const std::string& path);
  void setStartFolder(const std::string& projectFolder);
  void showToolFolder();

  void LoadSettings();
  void SaveSettings();
  void ReadProjectFile();
  void WriteProjectFile();

  // Members the head library and the dialogs read.
  bool FProjectOpen = false;
  std::string FParentPath;
  std::string FRuntimePath;
  std::string FRepositoryPath;
  std::string FProjectName;
  std::string FToolsPath;
  std::vector<std::string> FToolNames;
  std::string FToolPath;
  std::string FToolName;
  // False when the open project's file named a tool folder that was refused: that file is
  // then left as it was.
  bool FToolLinkAccepted = true;
  tagtree::Settings FSettings;
  std::optional<tagtree::ProjectFile> FProjectFile;
  WideString FProjectFontName = u"Arial";
  int32_t FProjectFontCharset = 186;
  bool FClosed = false;
  bool FStartMaximized = false;

  QWidget* ToolControlBar = nullptr;
  QToolBar* MainToolBar = nullptr;
  QWidget* LeftPanel = nullptr;
  QSplitter* LeftSplitter = nullptr;
  QMdiArea* MdiArea = nullptr;
  QLabel* StatusPanels[2] = {nullptr, nullptr};
  std::unique_ptr<shell::MdiMenus> MdiMenus;

  QMenu* Reopenproject1 = nullptr;
  QAction* Newproject1 = nullptr;
  QAction* Metamodel1 = nullptr;
  QAction* Profile1 = nullptr;
  QAction* ProjectDiagram1 = nullptr;
  QAction* CreateProjectButton = nullptr;
};
