// Projects: connecting a folder, announcing it to the head library, closing it, and the menu
// commands that open, create and reopen projects.
#include <QAction>
#include <QDialog>
#include <QMenu>

#include "dialogs/new_project_dialog.h"
#include "dialogs/new_tool_dialog.h"
#include "dialogs/old_project_dialog.h"
#include "dialogs/project_files.h"
#include "head/lifecycle.h"
#include "mainform/main_form.h"
#include "platform/codepage.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"

namespace {
constexpr int32_t kSaveProjectMode = 11;
}  // namespace

bool TVL_MainForm::ConnectProject(const std::string& folder) {
  if (ConnectRepository4(platform::fromUtf8(folder).c_str()) != 1) return false;
  FRepositoryPath = folder;
  FProjectName = platform::wideToAnsi(platform::fromUtf8(platform::lastName(folder)));
  FProjectOpen = true;
  FSettings.setLastProject(folder);
  FSettings.addRecentProject(folder);
  rebuildRecentProjects();
  return FProjectOpen;
}

void TVL_MainForm::CloseCurrentProject() {
  if (!FProjectOpen) return;
  VL_Mavo_CloseProject();
  DisconnectRepository4();
  WriteProjectFile();
  FProjectOpen = false;
}

void TVL_MainForm::OpenConnectedProject() {
  if (!FProjectOpen) return;
  ReadProjectFile();
  VL_Mavo_OpenProject();
}

void TVL_MainForm::CreateConnectedProject() {
  if (!FProjectOpen) return;
  FProjectFile.reset();
  VL_Mavo_CreateProject();
}

void TVL_MainForm::useTool(const std::string& name, const std::string& path) {
  FToolName = name;
  FToolPath = path;
  FToolLinkAccepted = true;
}

// The list lives in the settings, newest first; the sub menu shows it as it is.
void TVL_MainForm::rebuildRecentProjects() {
  // The item being clicked may be among the old ones: they go once its signal has returned.
  for (QAction* item : Reopenproject1->actions()) {
    Reopenproject1->removeAction(item);
    item->deleteLater();
  }
  for (const std::string& folder : FSettings.recentProjects()) AddRecentProjectItem(folder);
}

QAction* TVL_MainForm::AddRecentProjectItem(const std::string& folder) {
  QString caption = QString::fromStdString(folder);
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  QAction* item = Reopenproject1->addAction(caption);
  item->setData(QString::fromStdString(folder));
  connect(item, &QAction::triggered, this, &TVL_MainForm::Reopenproject1Click);
  return item;
}

void TVL_MainForm::Reopenproject1Click() {
  const auto* item = qobject_cast<QAction*>(sender());
  if (!item) return;
  const std::string folder = item->data().toString().toStdString();
  CloseCurrentProject();
  if (ConnectProject(folder)) {
    OpenConnectedProject();
  } else {
    FSettings.removeRecentProject(folder);
    rebuildRecentProjects();
  }
  UpdateMenus();
}

void TVL_MainForm::Saveproject1Click() {
  if (!FProjectOpen) return;
  VL_Mavo_SaveAllDiagrams();
  SaveRequest(kSaveProjectMode);
}

void TVL_MainForm::Closeproject1Click() {
  CloseCurrentProject();
  VL_Mavo_CloseTree();
  UpdateMenus();
}

void TVL_MainForm::Newproject1Click() {
  TNewProjectDialog dialog(this, FToolNames, startFolder());
  if (platform::showModal(dialog) == QDialog::Accepted) {
    const std::string folder = dialog.projectFolder();
    CloseCurrentProject();
    setStartFolder(folder);
    useTool(dialog.chosenTool(), platform::joinPath(FToolsPath, dialog.chosenTool()));
    for (const char* file : {"data.xml", "metamodel.xml"}) {
      shell::CopyProjectFile(platform::joinPath(FToolPath, file), platform::joinPath(folder, file));
    }
    shell::ensurePicturesFolder(folder);
    if (ConnectProject(folder)) CreateConnectedProject();
  }
  UpdateMenus();
}

void TVL_MainForm::Openproject1Click() {
  TOldProjectDialog dialog(this, startFolder());
  if (platform::showModal(dialog) == QDialog::Accepted) {
    const std::string folder = dialog.projectFolder();
    CloseCurrentProject();
    setStartFolder(folder);
    if (ConnectProject(folder)) OpenConnectedProject();
  }
  UpdateMenus();
}

void TVL_MainForm::Newtool1Click() {
  TNewToolDialog dialog(this, FRuntimePath, startFolder());
  if (platform::showModal(dialog) == QDialog::Accepted) {
    const std::string folder = dialog.projectFolder();
    CloseCurrentProject();
    setStartFolder(folder);
    if (shell::writeEmptyMetamodel(folder)) shell::ensurePicturesFolder(folder);
    useTool(std::string(tagtree::kExplicitToolName), dialog.toolFolder());
    if (ConnectProject(folder)) VL_Mavo_CreateTool();
  }
  UpdateMenus();
}
