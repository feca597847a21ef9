// Projects: connecting a folder, announcing it to the head library, closing it, and the menu
// commands that open, create and reopen projects.
#include <QAction>
#include <QDialog>
#include <QMenu>

#include <filesystem>

#include "dialogs/new_project_dialog.h"
#include "dialogs/new_tool_dialog.h"
#include "dialogs/old_project_dialog.h"
#include "dialogs/project_files.h"
#include "head/lifecycle.h"
#include "mainform/main_form.h"
#include "mainform/project_folder_check.h"
#include "platform/codepage.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "repository/project_state.h"

namespace {
constexpr int32_t kSaveProjectMode = 11;
constexpr int32_t kDiscardMode = 12;
constexpr std::u16string_view kSaveQuestion = u"Project modified. Do you want to save the modified data?";
}  // namespace

bool TVL_MainForm::ConnectProject(const std::string& folder) {
  if (const std::optional<WideString> problem = shell::whyNoProjectIn(folder)) {
    platform::showMessage(u"Error", *problem, platform::MessageIcon::Error);
    return false;
  }
  if (ConnectRepository4(platform::fromUtf8(folder).c_str()) != 1) return false;
  // Opening the rest would show an empty project, which saving must never write over the
  // user's file.
  if (DataFileUnusable() != 0) {
    SaveRequest(kDiscardMode);
    DisconnectRepository4();
    const std::string dataFile = platform::joinPath(folder, "data.xml");
    platform::showMessage(u"Error",
                          u"The project's data file \"" + platform::fromUtf8(dataFile) +
                              u"\" cannot be read. The project was not opened; the file is left as it is.",
                          platform::MessageIcon::Error);
    return false;
  }
  // Recorded whole: a folder relative to where the program was started is another folder the
  // next time it starts elsewhere.
  const std::string whole = std::filesystem::absolute(folder).lexically_normal().string();
  FRepositoryPath = whole;
  FProjectName = platform::wideToAnsi(platform::fromUtf8(platform::lastName(whole)));
  FProjectOpen = true;
  FSettings.setLastProject(whole);
  FSettings.addRecentProject(whole);
  rebuildRecentProjects();
  return FProjectOpen;
}

// Asked while nothing is closed yet, so that Cancel (and Escape) goes back to the project as
// it was; the open diagrams are stored first, so that what they show counts as a change.
platform::MessageButton TVL_MainForm::AskToSaveChanges() {
  VL_Mavo_SaveAllDiagrams();
  if (ProjectModified() == 0) return platform::ButtonNone;
  platform::MessageRequest question;
  question.caption = u"Confirm";
  question.text = kSaveQuestion;
  question.icon = platform::MessageIcon::Question;
  question.buttons = platform::ButtonYes | platform::ButtonNo | platform::ButtonCancel;
  question.defaultButton = platform::ButtonYes;
  const platform::MessageButton answer = platform::ui().messageBox(question);
  if (answer == platform::ButtonYes && SaveRequest(kSaveProjectMode) != 1) return platform::ButtonCancel;
  return answer;
}

bool TVL_MainForm::CloseCurrentProject() {
  if (!FProjectOpen) return true;
  const platform::MessageButton answer = AskToSaveChanges();
  if (answer == platform::ButtonCancel) return false;
  VL_Mavo_CloseProject();
  // Closing the windows stored their diagrams once more and told the transformations: nothing
  // of the user's. It goes with a project just saved and is dropped with any other.
  SaveRequest(answer == platform::ButtonYes ? kSaveProjectMode : kDiscardMode);
  DisconnectRepository4();
  WriteProjectFile();
  FProjectOpen = false;
  return true;
}

// What opening did by itself (the command chain, the windows' emptied selections) is done again
// at every opening: the project counts as changed only by what the user does after.
void TVL_MainForm::OpenConnectedProject() {
  if (!FProjectOpen) return;
  ReadProjectFile();
  VL_Mavo_OpenProject();
  TakeDataAsSaved();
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
  // The folder's bytes as they are: the caption is for reading only.
  item->setData(QByteArray::fromStdString(folder));
  connect(item, &QAction::triggered, this, &TVL_MainForm::Reopenproject1Click);
  return item;
}

void TVL_MainForm::Reopenproject1Click() {
  const auto* item = qobject_cast<QAction*>(sender());
  if (!item) return;
  const std::string folder = item->data().toByteArray().toStdString();
  if (!CloseCurrentProject()) return;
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
  if (!CloseCurrentProject()) return;
  VL_Mavo_CloseTree();
  UpdateMenus();
}

void TVL_MainForm::Newproject1Click() {
  // A tool made meanwhile, by "New tool..." or beside the program, is offered at once.
  FindTools();
  TNewProjectDialog dialog(this, FToolNames, startFolder());
  if (platform::showModal(dialog) == QDialog::Accepted) {
    const std::string folder = dialog.projectFolder();
    if (!CloseCurrentProject()) return;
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
    if (!CloseCurrentProject()) return;
    setStartFolder(folder);
    if (ConnectProject(folder)) OpenConnectedProject();
  }
  UpdateMenus();
}

void TVL_MainForm::Newtool1Click() {
  TNewToolDialog dialog(this, FRuntimePath, startFolder());
  if (platform::showModal(dialog) == QDialog::Accepted) {
    const std::string folder = dialog.projectFolder();
    if (!CloseCurrentProject()) return;
    setStartFolder(folder);
    if (shell::writeEmptyMetamodel(folder)) shell::ensurePicturesFolder(folder);
    useTool(std::string(tagtree::kExplicitToolName), dialog.toolFolder());
    if (ConnectProject(folder)) VL_Mavo_CreateTool();
  }
  UpdateMenus();
}
