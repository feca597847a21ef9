/*
 * Plays the user of a modal property dialog: steps are queued before the dialog runs, and the
 * helpers called from them read rows, click buttons and send keys.
 */
#include "support/dialog_script.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "platform/testing/next_dialog.h"

namespace property::testing {
namespace {

int gShown = 0;

}  // namespace

// The count goes up before the steps run, so a dialog is counted even when its steps fail.
void onNextDialog(std::function<void(QDialog&)> steps) {
  platform::testing::answerNextDialog([steps = std::move(steps)](QDialog& dialog) {
    ++gShown;
    steps(dialog);
  });
}

// Reading resets the count, so a call reports the dialogs since the previous one.
int dialogsShown() { return std::exchange(gShown, 0); }

QScrollArea& rowsPanel(QDialog& dialog) {
  auto* panel = dialog.findChild<QScrollArea*>();
  EXPECT_NE(panel, nullptr);
  return *panel;
}

// Relies on the panel creating its controls row by row with the label first: a label opens a row,
// and what follows joins rows.back(). QCheckBox is tried before QWidget because a check box is
// also a QWidget.
std::vector<ShownRow> shownRows(QDialog& dialog) {
  std::vector<ShownRow> rows;
  for (QObject* child : rowsPanel(dialog).widget()->children()) {
    if (auto* label = qobject_cast<QLabel*>(child)) {
      rows.push_back({label});
    } else if (auto* box = qobject_cast<QCheckBox*>(child)) {
      rows.back().box = box;
    } else if (auto* field = qobject_cast<QWidget*>(child)) {
      rows.back().field = field;
    }
  }
  return rows;
}

void clickButton(QDialog& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

void pressKey(QDialog& dialog, Qt::Key key) {
  QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

}  // namespace property::testing
