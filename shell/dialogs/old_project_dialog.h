#pragma once
// "Open Project": an existing project folder, one that holds a repository.
#include <string>

#include "dialogs/project_dialog.h"

class TOldProjectDialog final : public shell::ProjectDialog {
 public:
  TOldProjectDialog(QWidget* owner, const std::string& startFolder);

  const std::string& projectFolder() const { return projectFolder_; }

 protected:
  void OKClick() override;

 private:
  QLineEdit* ProjectDirectory;
  std::string projectFolder_;
};
