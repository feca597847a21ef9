/*
 * Lets the user pick an existing project folder and closes with OK only if that folder holds a
 * repository.
 */
#include "dialogs/old_project_dialog.h"

#include <QLineEdit>

#include "mainform/project_folder_check.h"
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
  // Stored before the check, so a refused folder stays readable through projectFolder(); the value
  // counts only once the dialog has been accepted.
  projectFolder_ = ProjectDirectory->text().toStdString();
  if (!shell::holdsRepository(projectFolder_)) {
    platform::showMessage(u"Error", u"The specified directory contains no repository", platform::MessageIcon::Warning);
    return;
  }
  accept();
}
