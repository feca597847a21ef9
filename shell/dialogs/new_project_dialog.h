#pragma once
// "Create Project": a project folder made from one of the installed tools.
#include <string>
#include <vector>

#include "dialogs/project_dialog.h"

class QComboBox;

class TNewProjectDialog final : public shell::NewFolderDialog {
 public:
  TNewProjectDialog(QWidget* owner, const std::vector<std::string>& toolNames, const std::string& startFolder);

  const std::string& chosenTool() const { return chosenTool_; }

 protected:
  void OKClick() override;

 private:
  bool isOneOfTheTools(const QString& name) const;

  QLabel* ToolLabel;
  QComboBox* ToolComboBox;
  int toolCount_;
  std::string chosenTool_;
};
