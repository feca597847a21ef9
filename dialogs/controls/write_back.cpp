/*
 * Reads what the user left in a control and writes it into the component that the window has on
 * record for that control. Table cells come first: a control in a cell stores its value there as
 * text, and the component's own property is set only when there is no cell. Radio buttons skip the
 * cell step and are stored together with their siblings.
 */
#include "write_back.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "forms/dialog_form.h"
#include "platform/qt_ui.h"

namespace formara {
namespace {

// A control without an entry yields a default component; the store functions then rely on their
// kind tests to write nothing.
metamodel::Component componentOf(const DialogForm& window, QWidget& control) {
  const auto entry = window.componentOfControl.find(&control);
  return entry == window.componentOfControl.end() ? metamodel::Component() : entry->second;
}

// A control in a table cell keeps its value in the cell.
bool storeInCell(const metamodel::Component& component, const WideString& value) {
  // False tells the caller to go on with the component's own property.
  if (!component.isVTableCell()) return false;
  component.asVTableCell().setValue(value);
  return true;
}

void storeText(const DialogForm& window, QWidget& control, const QString& text) {
  const metamodel::Component component = componentOf(window, control);
  if (storeInCell(component, platform::fromQString(text))) return;
  if (component.isKindOfTextBox()) component.asTextBox().setText(platform::fromQString(text));
}

bool isChecked(QWidget& control) {
  const auto* button = qobject_cast<QAbstractButton*>(&control);
  return button != nullptr && button->isChecked();
}

}  // namespace

void storeEditText(const DialogForm& window, QWidget& control) {
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) storeText(window, control, edit->text());
}

void storeMemoText(const DialogForm& window, QWidget& control) {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(&control)) storeText(window, control, memo->toPlainText());
}

void storeCheckBoxValue(const DialogForm& window, QWidget& control) {
  const metamodel::Component component = componentOf(window, control);
  if (storeInCell(component, isChecked(control) ? u"true" : u"false")) return;
  if (component.isCheckBox()) component.asCheckBox().setChecked(isChecked(control));
}

void storeRadioButtonValues(const DialogForm& window, QWidget& control) {
  const metamodel::Component component = componentOf(window, control);
  if (!component.isRadioButton()) return;
  component.asRadioButton().setSelected(isChecked(control));
  QWidget* parent = control.parentWidget();
  if (parent == nullptr) return;
  // Checking one radio button can uncheck another, so the siblings are stored too. Only direct
  // children of the same parent count, which keeps buttons in a nested box out.
  for (QRadioButton* sibling : parent->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    const metamodel::Component other = componentOf(window, *sibling);
    if (other.isRadioButton()) other.asRadioButton().setSelected(sibling->isChecked());
  }
}

void storeImageFileName(const DialogForm& window, QWidget& control) {
  const metamodel::Component component = componentOf(window, control);
  const auto file = window.imageFileOfButton.find(&control);
  // The cell is written only when a file is on record for the button; without one the stored value
  // stays.
  if (file == window.imageFileOfButton.end() || storeInCell(component, file->second)) return;
  if (component.isImage()) component.asImage().setFileName(file->second);
}

}  // namespace formara
