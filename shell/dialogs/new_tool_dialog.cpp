/*
 * Puts a tool folder row above the inherited project rows. OK asks for a tool folder before the
 * base class checks, and perhaps creates, the project folder, so an empty entry changes nothing on
 * disk.
 */
#include "dialogs/new_tool_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/ui_services.h"

namespace {
constexpr int kToolRow = 16;
}

TNewToolDialog::TNewToolDialog(QWidget* owner, const std::string& toolFolder, const std::string& startFolder)
    : NewFolderDialog(owner, "Create Tool", startFolder) {
  setObjectName(QStringLiteral("NewToolDialog"));
  addLabel("ToolLabel", "Tool", kToolRow);
  ToolDirectory = addEdit("ToolDirectory", kToolRow);
  ToolDirectory->setText(QString::fromStdString(toolFolder));
  QWidget* browse = addBrowseButton("BrowseTool", ToolDirectory, kToolRow);
  setTabOrder(ToolDirectory, browse);
  // Joins the new row to the inherited tab order, which runs from the project name on.
  setTabOrder(browse, ProjectName);
}

// The tool folder is the user's own choice and is not checked here.
void TNewToolDialog::OKClick() {
  toolFolder_ = ToolDirectory->text().toStdString();
  if (toolFolder_.empty()) {
    platform::showMessage(u"Confirm", u"Select tool directory, please", platform::MessageIcon::Warning);
    return;
  }
  if (confirmProjectFolder()) accept();
}
