/*
 * Settles which item a combo box cell has chosen and carries that choice into the control.
 * agreeComboCell works on the model alone, aligning the cell's value and selectedItem with the
 * combo box's text and selected link; showComboCell then copies items and value into the control.
 * A control that takes typed text but has not been shown parks its text in pendingText_, and
 * showEvent moves it into the edit field created there.
 */
#include "cell_combo_box.h"

#include <QSignalBlocker>
#include <QStringList>

#include "link_sets.h"
#include "platform/qt_ui.h"

namespace formara {
namespace {

using metamodel::ComboBox;
using metamodel::Item;
using metamodel::VTableCell;

Item firstSelected(const ComboBox& comboBox) { return linkAt(comboBox.selected(), 0); }

void choose(const ComboBox& comboBox, const Item& item) {
  linkSetClear(comboBox.selected());
  comboBox.selected().add(item);
}

// The combo box comes from the column (or the cell's component type): it is shared, so only the
// cell's own choice is settled.
void agreeSharedComboBox(const VTableCell& cell, const ComboBox& comboBox) {
  if (const Item selected = firstSelected(comboBox); selected.isNotId(0)) comboBox.setText(selected.getValue());
  if (cell.selectedItem().count() == 0) {
    const auto items = comboBox.item();
    for (int32_t i = 0; i < items.count(); ++i) {
      if (items.at(i).getValue() == cell.getValue()) {
        cell.selectedItem().add(items.at(i));
        return;
      }
    }
  } else {
    cell.setValue(cell.selectedItem().at(0).getValue());
  }
}

// The first source that has a choice wins: the cell's selectedItem, then the combo box's selected
// link, then the first item whose value equals the combo box's text or the cell's value.
void agreeOwnComboBox(const VTableCell& cell, const ComboBox& comboBox) {
  if (cell.selectedItem().count() > 0) {
    choose(comboBox, cell.selectedItem().at(0));
    comboBox.setText(firstSelected(comboBox).getValue());
    cell.setValue(comboBox.getText());
    return;
  }
  if (const Item selected = firstSelected(comboBox); selected.isNotId(0)) {
    comboBox.setText(selected.getValue());
    cell.setValue(comboBox.getText());
    cell.selectedItem().add(selected);
    return;
  }
  const auto items = comboBox.item();
  for (int32_t i = 0; i < items.count(); ++i) {
    const Item item = items.at(i);
    const bool matchesText = item.getValue() == comboBox.getText();
    // Item order decides between the two matches: with items A and B, text B and value A, item A
    // matches first and the text becomes A.
    if (!matchesText && item.getValue() != cell.getValue()) continue;
    choose(comboBox, item);
    cell.selectedItem().add(item);
    if (matchesText) cell.setValue(comboBox.getText());
    else comboBox.setText(cell.getValue());
    return;
  }
}

QStringList itemTexts(const ComboBox& comboBox) {
  QStringList texts;
  const auto items = comboBox.item();
  for (int32_t i = 0; i < items.count(); ++i) texts << platform::toQString(items.at(i).getValue());
  return texts;
}

}  // namespace

void agreeComboCell(const VTableCell& cell, const ComboBox& comboBox, bool editable) {
  if (cell.component().count() == 0) agreeSharedComboBox(cell, comboBox);
  else agreeOwnComboBox(cell, comboBox);
  if (editable || cell.selectedItem().count() > 0) return;
  // A list that accepts only its items shows one of them.
  if (firstSelected(comboBox).isId(0) && comboBox.item().count() > 0) {
    comboBox.selected().add(comboBox.item().at(0));
    comboBox.setText(comboBox.item().at(0).getValue());
  }
  if (const Item selected = firstSelected(comboBox); selected.isNotId(0)) {
    cell.selectedItem().add(selected);
    cell.setValue(comboBox.getText());
  }
}

void CellComboBox::setTakesTypedText(bool takes) {
  if (takes == takesTypedText()) return;
  typedText_ = takes;
  if (!takes) {
    pendingText_.reset();
    setEditable(false);
  } else if (isVisible()) {
    setEditable(true);
  }
}

void CellComboBox::showText(const QString& text) {
  if (waitsForField()) {
    pendingText_ = text;
    return;
  }
  if (currentText() != text) setCurrentText(text);
}

void CellComboBox::showEvent(QShowEvent* event) {
  if (waitsForField()) {
    const QSignalBlocker quiet(this);
    setEditable(true);
    setCurrentText(pendingText_.value_or(QString()));
    pendingText_.reset();
  }
  DialogComboBox::showEvent(event);
}

void showComboCell(CellComboBox& control, const VTableCell& cell, const ComboBox& comboBox, bool editable, bool isNew) {
  const QSignalBlocker quiet(control);
  // For a control already made, only true is applied; false leaves its mode as it is.
  if (editable || isNew) control.setTakesTypedText(editable);
  const QStringList texts = itemTexts(comboBox);
  QStringList shown;
  for (int i = 0; i < control.count(); ++i) shown << control.itemText(i);
  // Refilling would reset the current index, so equal lists are left alone.
  if (shown != texts) {
    if (control.count() > 0) control.clear();
    control.addItems(texts);
  }
  const QString value = platform::toQString(cell.getValue());
  // With duplicate texts the last one is shown: a, b, a with value a gives index 2.
  const int index = static_cast<int>(texts.lastIndexOf(value));
  if (index >= 0) control.setCurrentIndex(index);
  // Comes after the index, because choosing an item also rewrites the field's text, and a typed
  // value need not be in the list.
  control.showText(value);
}

}  // namespace formara
