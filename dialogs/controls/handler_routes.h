#pragma once
// Connects the events of a control to the window's handlers. Settings run again on every
// refresh, so each route replaces the one it set before instead of adding a second.
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace formara {

class DialogComboBox;
class DialogForm;

void routeClick(DialogForm& window, QAbstractButton& button);
// A read-only check box or radio button: the click is undone, nothing is written or raised.
void routeReadOnlyToggle(DialogForm& window, QAbstractButton& button);
void routeNoClick(DialogForm& window, QAbstractButton& button);
void routeFocus(DialogForm& window, QWidget& control);
void routeChange(DialogForm& window, QLineEdit& edit);
void routeChange(DialogForm& window, QPlainTextEdit& memo);
void routeChange(DialogForm& window, QComboBox& combo);
void routeNoChange(DialogForm& window, QComboBox& combo);
void routeDropDown(DialogForm& window, DialogComboBox& combo);
void routeTabChange(DialogForm& window, QTabWidget& pages);

}  // namespace formara
