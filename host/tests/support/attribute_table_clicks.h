#pragma once
// The "Class" form's attribute table used as the user uses it: a cell clicked shows its editing
// control, a type picked from a row's list, the focus leaving the table for the form.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QString>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "support/road_fixture.h"

namespace host_testing {

// The editing control of its kind that the table shows in the cell once the user clicked it (a
// row's name is edited in a line edit, its type chosen from a list); null when there is none.
template <typename Control>
Control* clickedCell(QTableWidget& table, int row, int column) {
  const QPointF at = table.visualRect(table.model()->index(row, column)).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, table.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &event);
  }
  for (Control* control : table.viewport()->findChildren<Control*>()) {
    if (control->isVisible() && control->isEnabled() && control->geometry().contains(at.toPoint())) return control;
  }
  return nullptr;
}

// The user picks the item with the text from the cell's list; a failure when it offers none.
inline void pickInCell(QComboBox* cell, const QString& text) {
  ASSERT_NE(cell, nullptr);
  const int index = cell->findText(text);
  ASSERT_GE(index, 0) << "the list offers no " << text.toStdString();
  QFocusEvent gained(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(cell, &gained);
  cell->setCurrentIndex(index);
  QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(cell, &lost);
}

// The focus enters the table and leaves it, as the user leaves the table for the form.
inline void leftTable(QTableWidget& table) {
  QFocusEvent gained(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(&table, &gained);
  QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&table, &lost);
}

// In the open form, a row added after the table's last one with the name and a type its list
// offers; the user clicks the last row first, since a new row stands after the current one.
inline void addAttributeRow(QDialog& form, QTableWidget& table, const QString& name, const QString& type) {
  const int row = table.rowCount();
  if (row > 0) {
    ASSERT_NE(clickedCell<QLineEdit>(table, row - 1, 0), nullptr);
  }
  clickButton(form, "AddAttribute");
  ASSERT_EQ(table.rowCount(), row + 1);
  pickInCell(clickedCell<QComboBox>(table, row, 1), type);
  typeInto(clickedCell<QLineEdit>(table, row, 0), name);
  leftTable(table);
}

}  // namespace host_testing
