#pragma once
// Whether a dialog can be read at the font in use: shown at its own size, no caption or control
// is narrower than its text needs or flatter than it can be drawn, and no grid column is
// narrower than its heading. Saves what the user sees when VELTRA_DIALOG_PICTURES names a
// folder.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace plano_test {

// The editors inside spin and combo boxes are the boxes' own business.
inline bool HasCaptionOrValue(const QWidget& control) {
  const QWidget* owner = control.parentWidget();
  if (qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner)) return false;
  return qobject_cast<const QLabel*>(&control) || qobject_cast<const QAbstractButton*>(&control) ||
         qobject_cast<const QComboBox*>(&control) || qobject_cast<const QSpinBox*>(&control) ||
         qobject_cast<const QLineEdit*>(&control);
}

inline void ExpectWholeControls(QWidget& dialog, const QString& tab = {}) {
  dialog.show();
  if (auto* tabs = dialog.findChild<QTabWidget*>(); tabs && !tab.isEmpty()) {
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->tabText(i) == tab) tabs->setCurrentIndex(i);
    }
  }
  QApplication::processEvents();
  if (const char* folder = std::getenv("VELTRA_DIALOG_PICTURES")) {
    dialog.grab().save(QStringLiteral("%1/%2%3.png").arg(QString::fromLocal8Bit(folder), dialog.objectName(), tab));
  }
  for (QWidget* control : dialog.findChildren<QWidget*>()) {
    if (!control->isVisible() || !HasCaptionOrValue(*control)) continue;
    const QSize needed = control->minimumSizeHint();
    const std::string name = control->objectName().toStdString() + " " + control->metaObject()->className();
    EXPECT_GE(control->width(), needed.width()) << name;
    EXPECT_GE(control->height(), needed.height()) << name;
  }
  if (auto* grid = dialog.findChild<QTableWidget*>(); grid && grid->isVisible()) {
    for (int column = 0; column < grid->columnCount(); ++column) {
      const QString heading = grid->horizontalHeaderItem(column)->text();
      EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading))
          << heading.toStdString();
    }
  }
}

}  // namespace plano_test
