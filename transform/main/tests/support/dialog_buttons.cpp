/*
 * Looks through all push buttons below a dialog for an exact caption and clicks the match; when
 * two buttons share a caption, the first one found is used.
 */
#include "support/dialog_buttons.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

namespace main_testing {

QPushButton* buttonOf(QDialog& dialog, const QString& caption) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

void press(QDialog& dialog, const QString& caption) {
  QPushButton* button = buttonOf(dialog, caption);
  if (button == nullptr) {
    ADD_FAILURE() << "no button " << caption.toStdString();
    return;
  }
  button->click();
}

}  // namespace main_testing
