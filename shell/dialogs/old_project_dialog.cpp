#include "dialogs/old_project_dialog.h"

#include <QLineEdit>
#include <filesystem>
#include <system_error>

#include "platform/path.h"
#include "platform/ui_services.h"

namespace {
constexpr int kDirectoryRow = 36;
}

TOldProjectDialog::TOldProjectDialog(QWidget* owner, const std::string& startFolder)
    : ProjectDialog(owner, "Open Project", QSize(493, 152)) {
  setObjectName(QStringLiteral("OldProjectDialog"));
  addLabel("Label3", "Project directory", kDirectoryRow);
  ProjectDirectory = addEdit("ProjectDirectory", kDirectoryRow);
  ProjectDirectory->setText(QString::fromStdString(startFolder));
  addBrowseButton("Browse", ProjectDirectory, kDirectoryRow);
}

void TOldProjectDialog::OKClick() {
  projectFolder_ = ProjectDirectory->text().toStdString();
  std::error_code error;
  if (!std::filesystem::is_regular_file(platform::joinPath(projectFolder_, "metamodel.xml"), error)) {
    platform::showMessage(u"Error", u"The specified directory contains no repository", platform::MessageIcon::Warning);
    return;
  }
  accept();
}
