#pragma once
// Copies a control's value into the D# component it shows, before a procedure reads it.
class QWidget;

namespace formara {

class DialogForm;

void storeEditText(const DialogForm& window, QWidget& control);
void storeMemoText(const DialogForm& window, QWidget& control);
void storeCheckBoxValue(const DialogForm& window, QWidget& control);
// The radio button's selection and that of every radio button beside it.
void storeRadioButtonValues(const DialogForm& window, QWidget& control);
void storeImageFileName(const DialogForm& window, QWidget& control);

}  // namespace formara
