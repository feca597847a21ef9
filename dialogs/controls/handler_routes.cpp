#include "handler_routes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

#include "control_handlers.h"
#include "dialog_grid.h"
#include "forms/dialog_form.h"
#include "list_boxes.h"

namespace formara {
namespace {

// Calls the handler with the control inside the window's barrier, while both still exist.
template <typename Control, typename Handler>
auto guardedCall(DialogForm& window, Control& control, const char* where, Handler handler) {
  return [window = QPointer<DialogForm>(&window), control = QPointer<Control>(&control), where, handler] {
    if (window && control) window->runHandler(where, [&] { handler(*window, control.data()); });
  };
}

// The table whose grid is the control or holds it as a cell control; none for other controls.
DialogGrid* tableOf(QWidget* control) {
  for (QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
    if (auto* grid = qobject_cast<DialogGrid*>(widget)) return grid;
  }
  return nullptr;
}

// The list a combo box opens takes the focus while it shows, in a window of its own that the
// combo box owns.
bool focusInPopupOf(const QWidget* control) {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window()->windowType() != Qt::Popup || !focus->window()->isVisible()) return false;
  for (const QWidget* owner = focus->window(); owner != nullptr; owner = owner->parentWidget()) {
    if (owner == control) return true;
  }
  return false;
}

// Reports when the window's focused control changes, as the original toolkit did: the control
// that has the focus when the window opens is entered, and leaving for another window and coming
// back is neither a leave nor an enter, nor is opening the control's own list and choosing from
// it. A table's grid that passes the focus to one of its own cells, or takes it back from one,
// neither leaves nor enters the table.
class FocusRelay final : public QObject {
 public:
  explicit FocusRelay(DialogForm& window) : QObject(&window), window_(window) { setObjectName(name()); }

  static QString name() { return QStringLiteral("formaraFocusRelay"); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && control != current_ && reason != Qt::PopupFocusReason) {
      const bool withinTable = control == tableOf(control) && tableOf(left_) == control;
      current_ = control;
      if (!withinTable) window_.runHandler("focus gained", [&] { controlFocusGained(window_, control); });
    } else if (event->type() == QEvent::FocusOut && control == current_ && reason != Qt::ActiveWindowFocusReason &&
               reason != Qt::PopupFocusReason && !focusInPopupOf(control)) {
      const bool withinTable = control == tableOf(control) && tableOf(QApplication::focusWidget()) == control;
      current_ = nullptr;
      left_ = control;
      if (!withinTable) window_.runHandler("focus lost", [&] { controlFocusLost(window_, control); });
    }
    return false;
  }

 private:
  DialogForm& window_;
  QPointer<QWidget> current_;
  // The control that lost the focus last.
  QPointer<QWidget> left_;
};

}  // namespace

void routeClick(DialogForm& window, QAbstractButton& button) {
  QObject::disconnect(&button, &QAbstractButton::clicked, &window, nullptr);
  QObject::connect(&button, &QAbstractButton::clicked, &window, guardedCall(window, button, "click", controlClick));
}

void routeReadOnlyToggle(DialogForm& window, QAbstractButton& button) {
  QObject::disconnect(&button, &QAbstractButton::clicked, &window, nullptr);
  QObject::connect(&button, &QAbstractButton::clicked, &window,
                   guardedCall(window, button, "read-only toggle",
                               [](DialogForm&, QAbstractButton* sender) { revertReadOnlyToggle(*sender); }));
}

void routeNoClick(DialogForm& window, QAbstractButton& button) {
  QObject::disconnect(&button, &QAbstractButton::clicked, &window, nullptr);
}

void routeFocus(DialogForm& window, QWidget& control) {
  QObject* relay = window.findChild<QObject*>(FocusRelay::name(), Qt::FindDirectChildrenOnly);
  if (relay == nullptr) relay = new FocusRelay(window);
  control.installEventFilter(relay);
}

void routeChange(DialogForm& window, QLineEdit& edit) {
  QObject::disconnect(&edit, &QLineEdit::textChanged, &window, nullptr);
  QObject::connect(&edit, &QLineEdit::textChanged, &window, guardedCall(window, edit, "change", controlChange));
}

void routeChange(DialogForm& window, QPlainTextEdit& memo) {
  QObject::disconnect(&memo, &QPlainTextEdit::textChanged, &window, nullptr);
  QObject::connect(&memo, &QPlainTextEdit::textChanged, &window, guardedCall(window, memo, "change", controlChange));
}

void routeChange(DialogForm& window, QComboBox& combo) {
  routeNoChange(window, combo);
  QObject::connect(&combo, &QComboBox::currentTextChanged, &window, guardedCall(window, combo, "change", controlChange));
}

void routeNoChange(DialogForm& window, QComboBox& combo) {
  QObject::disconnect(&combo, &QComboBox::currentTextChanged, &window, nullptr);
}

void routeDropDown(DialogForm& window, DialogComboBox& combo) {
  combo.onDropDown = guardedCall(window, combo, "drop-down", comboBoxDropDown);
}

void routeTabChange(DialogForm& window, QTabWidget& pages) {
  QObject::disconnect(&pages, &QTabWidget::currentChanged, &window, nullptr);
  QObject::connect(&pages, &QTabWidget::currentChanged, &window,
                   guardedCall(window, pages, "tab change", pageControlTabChange));
}

}  // namespace formara
