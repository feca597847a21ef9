#pragma once
// The window's answer to a change in a multi-line text box.
namespace formara {

class DialogForm;
class MultiLineTextBox;

// Stores the whole text, brings the lines in step and raises "MultiLineTextBoxChange" when the
// dialog handles it.
void multiLineTextBoxChange(DialogForm& window, MultiLineTextBox& box);

}  // namespace formara
