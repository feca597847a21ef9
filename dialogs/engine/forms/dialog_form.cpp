/*
 * Builds a dialog window from its form and turns what the user does to the window into clicks and
 * dialog events. The constructor builds the controls, lays them out and then assigns the tab
 * order. The form factory gets the window itself, and the maps between components and controls are
 * what focus, clicks, Esc, Enter and outlines are later looked up in. A close request counts as
 * granted when the code run for it leaves a modal result behind. Exceptions in the window's close
 * and key handlers end in reportAndEndRun.
 */
#include "forms/dialog_form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <string>

#include "events/dialog_events.h"
#include "form_factory.h"
#include "outline.h"
#include "platform/qt_ui.h"
#include "simple_settings.h"
#include "state/debug_log.h"
#include "state/engine_messages.h"
#include "tree/enabled_visible.h"
#include "tree/tab_order.h"

namespace formara {

DialogForm::DialogForm(QWidget* owner, const metamodel::Form& form) : ComponentTreeForm(owner), form_(form) {
  QFont tahoma = font();
  tahoma.setFamily(QStringLiteral("Tahoma"));
  setFont(tahoma);
  buildFromForm();
  initialLayout();
  // Reading order is computed from the controls' geometry, so this has to follow the layout.
  assignTabOrder(*this);
}

// A closed window's trace is in the log.
DialogForm::~DialogForm() { writeDebugLines(); }

void DialogForm::buildFromForm() {
  int32_t handlerCount = 0;
  ComponentTreeNodeClass* root = buildComponent(form_.asComponent(), this, *this, handlerCount, false);
  hasEventHandlers_ = handlerCount > 0;
  setRootNode(root, true);
  // The walk finds each control through controlOf, so it can start only after the component tree
  // has been built.
  applyEnabledAndVisible(form_.asComponent(), *this, true, true);
  takeOverStoredGeometry();
}

void DialogForm::takeOverStoredGeometry() {
  // Without a stored place the window is left to Qt, which centres it over the main window.
  const bool storedPlace = form_.hasLeft() || form_.hasTop();
  // A coordinate without a stored value keeps the window's present one.
  QPoint place = pos();
  if (form_.hasLeft()) {
    place.setX(form_.getLeft());
    form_.deleteLeft();
  }
  if (form_.hasTop()) {
    place.setY(form_.getTop());
    form_.deleteTop();
  }
  // The content decides the size; a stored size only goes out of the repository.
  if (form_.hasWidth()) form_.deleteWidth();
  if (form_.hasHeight()) form_.deleteHeight();
  if (!storedPlace) return;
  // A place written on another screen arrangement must not hide the window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // At least about 40 pixels stay reachable: with an area from 0 to 1919, a stored 2500 becomes
    // 1879. The inner max keeps the upper bound from falling below the lower one on a tiny area,
    // which std::clamp requires.
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - 40)));
    place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - 40)));
  }
  move(place);
}

QWidget* DialogForm::controlOf(const metamodel::Component& component) const {
  const auto entry = controlOfComponent.find(component);
  return entry == controlOfComponent.end() ? nullptr : entry->second;
}

// Considers just the first focused component. The window itself and controls that accept no focus
// give null, which leaves the focus to Qt.
QWidget* DialogForm::focusedControl() const {
  if (form_.focused().count() == 0) return nullptr;
  QWidget* control = controlOf(form_.focused().at(0));
  return control != nullptr && control != this && control->focusPolicy() != Qt::NoFocus ? control : nullptr;
}

int DialogForm::runModal() {
  if (QWidget* control = focusedControl()) control->setFocus();
  inModalRun_ = true;
  // A destructor clears the flag, so it is also reset when an exception leaves showModal.
  struct RunEnd {
    bool& flag;
    ~RunEnd() { flag = false; }
  } runEnd{inModalRun_};
  return platform::showModal(*this);
}

void DialogForm::showWithFocus() {
  show();
  if (QWidget* control = focusedControl(); control != nullptr && !control->hasFocus()) control->setFocus();
}

// The fit holds for this one pass, and the virtual call refits the outlines as well.
void DialogForm::relayoutToContent() {
  setFitToContent(true);
  layoutOnResize();
  setFitToContent(false);
}

bool DialogForm::clickButton(const metamodel::Button& button) {
  auto* control = qobject_cast<QAbstractButton*>(controlOf(button.asComponent()));
  if (control == nullptr) return false;
  control->click();
  return true;
}

// The result is cleared first, so a value left from earlier cannot pass for consent. If the click
// ends the dialog with CancelResult, result() is 2 at the end and the answer is true; if nothing
// ends it, the answer is false.
bool DialogForm::closeRequest(int action) {
  setResult(NoResult);
  debugLine("Before TntFormClose Action=" + std::to_string(action));
  const metamodel::Button button = cancelButton.isNotId(0) ? cancelButton : defaultButton;
  // A form without this setting behaves as if it were true.
  if (!form_.hasButtonClickOnClose() || form_.getButtonClickOnClose()) {
    if (button.isNotId(0)) {
      // A button with no clickable control still gets its Click event, raised directly.
      if (!clickButton(button)) raiseDialogEvent(*this, button.asComponent(), u"Click", button);
    } else {
      raiseDialogEvent(*this, form_.asComponent(), u"CancelButtonClick", metamodel::Button::none());
    }
  } else {
    raiseDialogEvent(*this, form_.asComponent(), u"Close", metamodel::Button::none());
  }
  debugLine("After TntFormClose ModalResult=" + std::to_string(result()));
  return result() != NoResult;
}

void DialogForm::closeEvent(QCloseEvent* event) {
  // Ignored up front, so a refusal or an exception leaves the event unaccepted.
  event->ignore();
  try {
    if (closeRequest(1)) event->accept();
  } catch (...) {
    reportAndEndRun("close request");
  }
  writeDebugLines();
}

// The Enter key of the number pad carries KeypadModifier, which is therefore masked out; with
// Ctrl, Shift or Alt the key goes to the base class. Plain Esc and Enter end here even when no
// button is found.
void DialogForm::keyPressEvent(QKeyEvent* event) {
  const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
  const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!escape && !enter) {
    ComponentTreeForm::keyPressEvent(event);
    return;
  }
  try {
    if (QAbstractButton* button = keyButton(escape)) button->click();
  } catch (...) {
    reportAndEndRun(escape ? "Esc" : "Enter");
  }
}

QAbstractButton* DialogForm::keyButton(bool escape) const {
  const metamodel::Button& button = escape ? cancelButton : defaultButton;
  // A configured button decides alone: if its control is no push button the answer is null,
  // without trying the form's own buttons below. Those are recognised by being mapped to the
  // form's component.
  if (button.isNotId(0)) return qobject_cast<QPushButton*>(controlOf(button.asComponent()));
  for (const auto& [control, component] : componentOfControl) {
    auto* push = qobject_cast<QPushButton*>(control);
    if (push != nullptr && component == form_.asComponent() && (escape ? isCancelControl(*push) : push->isDefault())) {
      return push;
    }
  }
  return nullptr;
}

void DialogForm::layoutOnResize() {
  // The base places the controls first, since the outlines have to follow their new geometry.
  ComponentTreeForm::layoutOnResize();
  for (const auto& [control, component] : componentOfControl) {
    if (component.isComboBox() && qobject_cast<QComboBox*>(control) != nullptr) resizeOutline(*control, 0);
    const bool textControl =
        qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QPlainTextEdit*>(control) != nullptr;
    const bool textBox = component.isKindOfTextBox() || component.isMultiLineTextBox();
    if (textBox && textControl) resizeOutline(*control, kTextBoxOutlineInset);
  }
}

// Call it from inside a catch block, because the report rethrows the exception being handled.
// Outside a modal run nothing is ended.
void DialogForm::reportAndEndRun(const char* where) noexcept {
  reportCurrentException(where);
  if (inModalRun_) done(AbortResult);
}

}  // namespace formara
