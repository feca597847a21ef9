/*
 * Builds the fixed-size frame of the dialogs: a panel whose rows are placed by pixel position,
 * with OK and Cancel below it. Derived constructors add their rows through the helpers, and a
 * click on OK goes to their OKClick, which decides whether to accept. The new-folder variant adds
 * name and directory rows and keeps the confirmed folder for the caller. The widgets belong to
 * their Qt parents, so the raw pointers are not deleted here.
 */
#include "dialogs/project_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/folder_browser.h"
#include "dialogs/project_folder.h"

namespace shell {
namespace {

constexpr int kPanelMargin = 8;
constexpr int kLabelLeft = 16;
constexpr int kEditLeft = 128;
constexpr int kEditWidth = 248;
constexpr int kRowHeight = 24;
constexpr int kBrowseLeft = 384;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 8;

// Rows of the dialogs that make a new project folder.
constexpr int kNameRow = 48;
constexpr int kDirectoryRow = 80;

}  // namespace

ProjectDialog::ProjectDialog(QWidget* owner, const char* caption, QSize size) : QDialog(owner) {
  setWindowTitle(QString::fromUtf8(caption));
  setFixedSize(size);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  // For a height of 200 the buttons start at 200 - 8 - 28 = 164 and the panel is 164 - 16 = 148
  // high, which leaves 8 pixels above and below it.
  const int buttonsTop = size.height() - kPanelMargin - kButtonHeight;
  Panel1->setGeometry(kPanelMargin, kPanelMargin, size.width() - 2 * kPanelMargin, buttonsTop - 2 * kPanelMargin);

  OK = new QPushButton(QStringLiteral("&OK"), this);
  OK->setObjectName(QStringLiteral("OK"));
  OK->setDefault(true);
  Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  Cancel->setObjectName(QStringLiteral("Cancel"));
  const int cancelLeft = size.width() - kPanelMargin - kButtonWidth;
  Cancel->setGeometry(cancelLeft, buttonsTop, kButtonWidth, kButtonHeight);
  OK->setGeometry(cancelLeft - kButtonGap - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
  // The lambda calls the virtual method at click time, when the derived object is complete, so the
  // derived override runs.
  connect(OK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLabel* ProjectDialog::addLabel(const char* name, const char* text, int top) {
  auto* label = new QLabel(QString::fromUtf8(text), Panel1);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(kLabelLeft, top, kEditLeft - kLabelLeft - 4, kRowHeight);
  return label;
}

QLineEdit* ProjectDialog::addEdit(const char* name, int top) {
  auto* edit = new QLineEdit(Panel1);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(kEditLeft, top, kEditWidth, kRowHeight);
  return edit;
}

QPushButton* ProjectDialog::addBrowseButton(const char* name, QLineEdit* edit, int top) {
  auto* button = new QPushButton(QStringLiteral("Browse"), Panel1);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(kBrowseLeft, top, kButtonWidth, kRowHeight);
  // The edit is captured as a plain pointer and must live as long as the button; addEdit gives
  // both the same parent. A cancelled choice leaves its text alone.
  connect(button, &QPushButton::clicked, this, [edit] {
    std::string path = edit->text().toStdString();
    if (ChooseFolder(path)) edit->setText(QString::fromStdString(path));
  });
  return button;
}

// Call it after the rows are added, since only existing children move. With top 17 and 32 pixels,
// a dialog 200 high shrinks to 168, its panel from 148 to 116, and the buttons go from 164 to 132.
void ProjectDialog::shortenFrom(int top, int pixels) {
  // Direct children only: anything nested inside a row's widget already moves along with it.
  for (QWidget* child : Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->y() >= top) child->move(child->x(), child->y() - pixels);
  }
  for (QWidget* button : {static_cast<QWidget*>(OK), static_cast<QWidget*>(Cancel)}) {
    button->move(button->x(), button->y() - pixels);
  }
  Panel1->resize(Panel1->width(), Panel1->height() - pixels);
  setFixedSize(width(), height() - pixels);
}

NewFolderDialog::NewFolderDialog(QWidget* owner, const char* caption, const std::string& startFolder)
    : ProjectDialog(owner, caption, QSize(500, 200)) {
  addLabel("Label2", "Project name", kNameRow);
  ProjectName = addEdit("ProjectName", kNameRow);
  addLabel("Label3", "Project directory", kDirectoryRow);
  ProjectDirectory = addEdit("ProjectDirectory", kDirectoryRow);
  ProjectDirectory->setText(QString::fromStdString(startFolder));
  QPushButton* browse = addBrowseButton("Browse", ProjectDirectory, kDirectoryRow);
  // A name typed at once belongs to the project, not to the path beside it.
  setTabOrder(ProjectName, ProjectDirectory);
  setTabOrder(ProjectDirectory, browse);
  setTabOrder(browse, OK);
  setTabOrder(OK, Cancel);
  ProjectName->setFocus();
}

// The stored folder changes only on success, so a refusal keeps the earlier value.
bool NewFolderDialog::confirmProjectFolder() {
  const std::optional<std::string> folder =
      confirmNewProjectFolder(ProjectDirectory->text().toStdString(), ProjectName->text().toStdString());
  if (!folder) return false;
  projectFolder_ = *folder;
  return true;
}

}  // namespace shell
