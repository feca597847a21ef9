// The frame's two small files: the settings in the runtime folder and the project file of the
// open project, and what the frame takes from them.
#include <QLabel>
#include <QSplitter>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "mainform/main_form.h"
#include "mainform/tool_link_check.h"
#include "mainform/window_placement.h"
#include "platform/path.h"
#include "platform/ui_services.h"

void TVL_MainForm::LoadSettings() {
  FSettings = tagtree::Settings::load(FRuntimePath);
  if (const auto placement = FSettings.placement()) FStartMaximized = shell::applyPlacement(*this, *placement);
  if (const auto width = FSettings.treeWidth()) {
    LeftSplitter->setSizes({*width, std::max(0, LeftSplitter->width() - *width)});
  }
  rebuildRecentProjects();
}

void TVL_MainForm::SaveSettings() {
  FSettings.setPlacement(shell::placementOf(*this));
  FSettings.setTreeWidth(LeftSplitter->sizes().value(0, LeftPanel->width()));
  if (!FSettings.save(FRuntimePath)) {
    const int reason = errno;
    platform::showMessage(u"Settings",
                          u"The settings cannot be written in the folder \"" + platform::fromUtf8(FRuntimePath) +
                              u"\": " + platform::fromUtf8(std::strerror(reason)) + u".",
                          platform::MessageIcon::Warning);
  }
}

void TVL_MainForm::showAsPlaced() {
  if (FStartMaximized) {
    showMaximized();
  } else {
    show();
  }
}

std::string TVL_MainForm::startFolder() {
  const std::string folder = FSettings.lastFolder();
  return folder.empty() ? std::filesystem::current_path().string() : folder;
}

// A tool's project made in the tools folder leaves the start folder where it was: the next
// project proposed there would become a tool.
void TVL_MainForm::setStartFolder(const std::string& projectFolder) {
  const std::string folder = platform::folderPart(projectFolder);
  std::error_code error;
  if (!FToolsPath.empty() && std::filesystem::equivalent(folder, FToolsPath, error)) return;
  FSettings.setLastFolder(folder);
}

// A project file is outside input: the tool folder it names is used only when it passes the
// check; otherwise the program's folder is, the user is told so, and the file is kept as it was.
void TVL_MainForm::ReadProjectFile() {
  FProjectFile = tagtree::ProjectFile::read(FRepositoryPath);
  const std::optional<tagtree::ToolLink> link = FProjectFile->tool(FToolsPath, FRuntimePath);
  if (!link) return;
  // Without a file, and with the empty name such a project is written back with, the tool is
  // the program's own folder.
  if (!FProjectFile->wasRead() || link->name.empty()) {
    useTool({}, FRuntimePath);
    return;
  }
  const shell::ToolLinkCheck check = shell::checkToolLink(*link, FToolsPath);
  if (check.accepted) {
    useTool(link->name, link->path);
    return;
  }
  useTool({}, FRuntimePath);
  FToolLinkAccepted = false;
  platform::showMessage(u"Tool folder",
                        u"The tool folder \"" + platform::fromUtf8(link->path) + u"\" of the project file is not used: " +
                            platform::fromUtf8(check.reason) + u".\nThe tool folder used is \"" +
                            platform::fromUtf8(FToolPath) + u"\".",
                        platform::MessageIcon::Warning);
}

void TVL_MainForm::WriteProjectFile() {
  if (FToolLinkAccepted) {
    if (!FProjectFile) FProjectFile.emplace();
    FProjectFile->write(FRepositoryPath, {FToolName, FToolPath});
  }
  FProjectFile.reset();
}

void TVL_MainForm::showToolFolder() {
  QLabel* panel = StatusPanels[1];
  const QString text = FProjectOpen ? QStringLiteral("Tool: ") + QString::fromStdString(FToolPath) : QString();
  panel->setText(text);
  panel->setToolTip(text);
}
