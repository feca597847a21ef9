#pragma once
// The settings of the simple controls: what reaches the control, the default sizes of its
// layout node and where its events go. Each may run again on a control that has them.
#include "formara/component_tree.h"
#include "metamodel/accessors.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace formara {

class DialogForm;

void applyLabelSettings(const metamodel::Label& label, QLabel& control, ComponentTreeNodeClass& node,
                        const DialogForm& window);
// Without a D#Button (none) the caller's caption, default and cancel states stay.
void applyButtonSettings(const metamodel::Button& button, QPushButton& control, ComponentTreeNodeClass& node,
                         DialogForm& window);
void applyEditSettings(const metamodel::TextBox& box, QLineEdit& control, ComponentTreeNodeClass& node,
                       DialogForm& window, bool readOnly);
void applyMemoSettings(const metamodel::TextBox& box, QPlainTextEdit& control, ComponentTreeNodeClass& node,
                       DialogForm& window, bool readOnly);
void applyCheckBoxSettings(const metamodel::CheckBox& box, QCheckBox& control, ComponentTreeNodeClass& node,
                           DialogForm& window, bool readOnly);
void applyRadioButtonSettings(const metamodel::RadioButton& button, QRadioButton& control,
                              ComponentTreeNodeClass& node, DialogForm& window, bool readOnly);
void applyImageSettings(const metamodel::Image& image, QPushButton& control, ComponentTreeNodeClass& node,
                        DialogForm& window, bool readOnly);
// The sizes of the controls of their own: the line-tracking text box and the tree.
void applyMultiLineTextBoxSizes(const metamodel::MultiLineTextBox& box, ComponentTreeNodeClass& node,
                                const DialogForm& window);
void applyTreeSizes(const metamodel::Tree& tree, ComponentTreeNodeClass& node);

// A check mark set as asked even where the toolkit's exclusive radio buttons would refuse.
void setCheckedExactly(QAbstractButton& button, bool checked);

// The button's modal result: 1 for a button that closes its dialog, else 0.
int buttonModalResult(const QAbstractButton& button);
// The push button that Esc (cancel) or Enter (default) stands for, flagged by the settings.
bool isCancelControl(const QAbstractButton& button);
void setCancelControl(QAbstractButton& button, bool cancel);

}  // namespace formara
