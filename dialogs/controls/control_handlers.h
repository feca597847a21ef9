#pragma once
// The window's answers to its controls: each writes the control's state back into the D#
// component it shows, raises the dialog's event when the dialog asks for one, and then brings
// the control up to date with what the procedure wrote. A procedure may refresh the form and so
// replace the very control whose handler runs: handlers look their control up again after each
// call and stop when it has gone.
class QAbstractButton;
class QComboBox;
class QTabWidget;
class QWidget;

namespace formara {

class DialogForm;

void controlClick(DialogForm& window, QAbstractButton* sender);
void controlFocusGained(DialogForm& window, QWidget* sender);
void controlFocusLost(DialogForm& window, QWidget* sender);
void controlChange(DialogForm& window, QWidget* sender);
void comboBoxDropDown(DialogForm& window, QComboBox* combo);
void pageControlTabChange(DialogForm& window, QTabWidget* pages);
void revertReadOnlyToggle(QAbstractButton& button);

}  // namespace formara
