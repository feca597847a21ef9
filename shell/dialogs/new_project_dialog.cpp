/*
 * Adds a tool choice above the rows the base class builds, and hides it when there are fewer than
 * two tools. OK settles the tool first and only then has the base class prepare the folder, so a
 * refused tool leaves the disk untouched.
 */
#include "dialogs/new_project_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui_services.h"

namespace {
constexpr int kToolRow = 16;
constexpr int kToolRowHeight = 32;
}  // namespace

TNewProjectDialog::TNewProjectDialog(QWidget* owner, const std::vector<std::string>& toolNames,
                                     const std::string& startFolder)
    : NewFolderDialog(owner, "Create Project", startFolder), toolCount_(static_cast<int>(toolNames.size())) {
  setObjectName(QStringLiteral("NewProjectDialog"));
  ToolLabel = addLabel("ToolLabel", "Tool", kToolRow);
  ToolComboBox = new QComboBox(Panel1);
  ToolComboBox->setObjectName(QStringLiteral("ToolComboBox"));
  ToolComboBox->setEditable(true);
  ToolComboBox->setInsertPolicy(QComboBox::NoInsert);
  // The name edit's y is 48, so a shift of 16 - 48 = -32 puts the box at 16.
  ToolComboBox->setGeometry(ProjectName->geometry().translated(0, kToolRow - ProjectName->y()));
  setTabOrder(ToolComboBox, ProjectName);
  for (const std::string& name : toolNames) ToolComboBox->addItem(QString::fromStdString(name));
  if (toolCount_ == 1) chosenTool_ = toolNames.front();
  if (toolCount_ < 2) {
    ToolLabel->hide();
    ToolComboBox->hide();
    // Starting one pixel below the tool row leaves the hidden widgets alone and moves the rows at
    // 48 and 80 to 16 and 48.
    shortenFrom(kToolRow + 1, kToolRowHeight);
  }
}

bool TNewProjectDialog::isOneOfTheTools(const QString& name) const {
  return !name.isEmpty() && ToolComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void TNewProjectDialog::OKClick() {
  if (toolCount_ > 1) chosenTool_ = ToolComboBox->currentText().toStdString();
  // The box is editable, so typed text must match an entry exactly; with no tools the name stays
  // empty and is refused.
  if (!isOneOfTheTools(QString::fromStdString(chosenTool_))) {
    platform::showMessage(u"Confirm", u"Select tool, please", platform::MessageIcon::Warning);
    return;
  }
  if (confirmProjectFolder()) accept();
}
