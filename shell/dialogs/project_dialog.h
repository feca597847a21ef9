#pragma once
// What the three project dialogs share: the panel with its rows of label, edit and "Browse"
// button, the "&OK" and "&Cancel" buttons, and for the two dialogs that make a new project
// folder, the project name and directory rows with their checks.
#include <QDialog>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class ProjectDialog : public QDialog {
 public:
  ProjectDialog(QWidget* owner, const char* caption, QSize size);

 protected:
  // Checks what the user typed; closes with OK when it passes, else stays open.
  virtual void OKClick() = 0;

  QLabel* addLabel(const char* name, const char* text, int top);
  QLineEdit* addEdit(const char* name, int top);
  // A "Browse" button that puts the chosen folder into the edit.
  QPushButton* addBrowseButton(const char* name, QLineEdit* edit, int top);
  // Moves the panel's rows from `top` on and the buttons up, and shortens panel and dialog.
  void shortenFrom(int top, int pixels);

  QFrame* Panel1;
  QPushButton* OK;
  QPushButton* Cancel;
};

class NewFolderDialog : public ProjectDialog {
 public:
  NewFolderDialog(QWidget* owner, const char* caption, const std::string& startFolder);

  const std::string& projectFolder() const { return projectFolder_; }

 protected:
  // The project name and folder checks; true when the project folder is ready.
  bool confirmProjectFolder();

  QLineEdit* ProjectName;
  QLineEdit* ProjectDirectory;

 private:
  std::string projectFolder_;
};

}  // namespace shell
