#pragma once
// "Create Tool": a project folder with an empty metamodel, whose tool definition the libraries
// of the chosen tool folder build.
#include <string>

#include "dialogs/project_dialog.h"

class TNewToolDialog final : public shell::NewFolderDialog {
 public:
  TNewToolDialog(QWidget* owner, const std::string& toolFolder, const std::string& startFolder);

  const std::string& toolFolder() const { return toolFolder_; }

 protected:
  void OKClick() override;

 private:
  QLineEdit* ToolDirectory;
  std::string toolFolder_;
};
