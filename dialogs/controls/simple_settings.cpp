/*
 * Carries the attributes of labels, buttons, text boxes, check boxes, radio buttons and images
 * over to their Qt controls and layout nodes. The usual path is to set the control's content,
 * derive node sizes from the window's font or the picture, route the events and finally hand the
 * control to the node. Many sizes are defaults that give way to a value the component has itself.
 * Since the settings may run again on a control whose events are already routed, content is set in
 * ways that raise no change event. Cancel flags and modal results are kept on the buttons as
 * dynamic properties.
 */
#include "simple_settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "forms/dialog_form.h"
#include "forms/picture_button.h"
#include "handler_routes.h"
#include "measure.h"
#include "outline.h"
#include "platform/path.h"

namespace formara {
namespace {

constexpr char kModalResult[] = "formaraModalResult";
constexpr char kCancel[] = "formaraCancel";

void setText(QLineEdit& edit, const WideString& text) {
  // On a second run the change route is already connected; without the blocker the program's own
  // text would count as user input.
  const QSignalBlocker quiet(edit);
  edit.setText(platform::toQString(text));
}

void setText(QPlainTextEdit& memo, const WideString& text) {
  const QSignalBlocker quiet(memo);
  memo.setPlainText(platform::toQString(text));
}

template <typename Edit>
void showText(const metamodel::TextBox& box, Edit& control, bool readOnly) {
  // Read-only stops the user's typing only; the text can still be set from here.
  control.setReadOnly(readOnly);
  setText(control, box.getText());
  applyOutline(control, box.hasOutlineColor(), box.getOutlineColor(), kTextBoxOutlineInset);
}

template <typename Edit>
void routeTextControl(DialogForm& window, Edit& control, ComponentTreeNodeClass& node) {
  routeFocus(window, control);
  routeChange(window, control);
  node.control = &control;
}

// Where a picture named in a dialog is looked for: as written, then in the runtime folder's
// "Images" and "Pictures". A name that would lead out of those folders is only taken as written.
QImage findPicture(const WideString& fileName, WideString& found) {
  // `found` follows the search and names the file last tried, so after success it is the one that
  // was loaded. For "logo.png" the order is the name itself, then "/Images/logo.png" and
  // "/Pictures/logo.png" under the runtime folder.
  found = fileName;
  QImage picture = readPicture(fileName);
  const std::string name = platform::toQString(fileName).toStdString();
  if (!picture.isNull() || !platform::isPlainFileName(name)) return picture;
  for (const char* folder : {"/Images/", "/Pictures/"}) {
    found = platform::fromQString(QString::fromStdString(platform::runtimeFolder() + folder + name));
    picture = readPicture(found);
    if (!picture.isNull()) return picture;
  }
  return picture;
}

void setLineSizes(const metamodel::Component& component, ComponentTreeNodeClass& node, int minimumHeight,
                  int maximumHeight) {
  if (!component.hasMinimumHeight()) node.minimumHeight = minimumHeight;
  if (!component.hasMaximumHeight()) node.maximumHeight = maximumHeight;
}

template <typename Toggle>
void applyToggleSettings(const metamodel::Component& component, const WideString& caption, bool checked,
                         Toggle& control, ComponentTreeNodeClass& node, DialogForm& window, bool readOnly) {
  control.setText(platform::toQString(caption));
  // The state is set before the click goes anywhere, so it raises nothing.
  setCheckedExactly(control, checked);
  // A caption 60 pixels wide and a blank of 4 give 60 + 4 + 15 = 79. The maximum defaults to the
  // same value, which keeps the toggle as wide as its caption.
  node.minimumWidth = textWidth(window, caption) + textWidth(window, u" ") + 15;
  if (!component.hasMaximumWidth()) node.maximumWidth = node.minimumWidth;
  // A font height of 11 is raised to 13, while one of 16 stays.
  node.minimumHeight = std::max(13, textHeight(window));
  if (!component.hasMaximumHeight()) node.maximumHeight = node.minimumHeight;
  routeFocus(window, control);
  // Qt's buttons have no read-only state of their own, so a read-only toggle differs only in where
  // its click is routed.
  if (readOnly) {
    routeReadOnlyToggle(window, control);
  } else {
    routeClick(window, control);
  }
  node.control = &control;
}

}  // namespace

void setCheckedExactly(QAbstractButton& button, bool checked) {
  const bool exclusive = button.autoExclusive();
  // Qt refuses to uncheck the checked button of an exclusive group, and checking one unchecks its
  // siblings. With exclusion off for the moment, the button takes the asked state and the others
  // keep theirs; the former setting is then restored.
  button.setAutoExclusive(false);
  button.setChecked(checked);
  button.setAutoExclusive(exclusive);
}

// A button whose property was never set reads as 0 here, and as false in isCancelControl.
int buttonModalResult(const QAbstractButton& button) { return button.property(kModalResult).toInt(); }
bool isCancelControl(const QAbstractButton& button) { return button.property(kCancel).toBool(); }
void setCancelControl(QAbstractButton& button, bool cancel) { button.setProperty(kCancel, cancel); }

void applyLabelSettings(const metamodel::Label& label, QLabel& control, ComponentTreeNodeClass& node,
                        const DialogForm& window) {
  const WideString caption = label.getCaption();
  control.setText(platform::toQString(caption));
  const int width = textWidth(window, caption);
  // A caption with one line break counts as two lines, so a font height of 15 gives a height of
  // 30. It serves as minimum and maximum alike, which fixes the label's height unless the
  // component has its own values.
  const int lines = 1 + static_cast<int>(std::count(caption.begin(), caption.end(), u'\n'));
  const int height = textHeight(window) * lines;
  if (!label.hasMinimumWidth()) node.minimumWidth = width;
  if (!label.hasMaximumWidth()) node.maximumWidth = width;
  setLineSizes(label.asComponent(), node, height, height);
  node.control = &control;
}

void applyButtonSettings(const metamodel::Button& button, QPushButton& control, ComponentTreeNodeClass& node,
                         DialogForm& window) {
  // Later tests ask `described` first, so that no attribute is read from a button that is none.
  const bool described = button.isNotId(0);
  if (described) {
    control.setText(platform::toQString(button.getCaption()));
    // The default and cancel roles are not attributes of the button; they follow from its being
    // linked to a form in that role.
    control.setDefault(button.defaultButtonForm().count() > 0);
    setCancelControl(control, button.cancelButtonForm().count() > 0);
    control.setProperty(kModalResult, button.getCloseOnClick() ? 1 : 0);
  }
  // The roles are read back from the control, so those a caller set on a control without a
  // D#Button count too; the window then records a none button. If several buttons have the role,
  // the last one applied stays recorded.
  if (control.isDefault()) window.defaultButton = button;
  if (isCancelControl(control)) window.cancelButton = button;
  // The caption can only raise the node's minimum: with 75 already there, a caption of 30 pixels
  // needs 58 and changes nothing, while one of 50 makes it 78.
  node.minimumWidth = std::max(node.minimumWidth, textWidth(window, platform::fromQString(control.text())) + 28);
  node.minimumHeight = std::max(node.minimumHeight, textHeight(window) + 9);
  // Without a maximum of its own the button may not grow beyond the minimum just computed, so this
  // has to follow the two lines above.
  node.maximumWidth = described && button.hasMaximumWidth() ? button.getMaximumWidth() : node.minimumWidth;
  node.maximumHeight = described && button.hasMaximumHeight() ? button.getMaximumHeight() : node.minimumHeight;
  if (!described || !button.hasMinimumRelativeWidth()) node.minimumRelativeWidth = 1.0;
  if (!described || !button.hasPreferredRelativeWidth()) node.preferredRelativeWidth = 1.0;
  if (!described || !button.hasMaximumRelativeWidth()) node.maximumRelativeWidth = 1.0;
  routeClick(window, control);
  routeFocus(window, control);
  node.control = &control;
}

void applyEditSettings(const metamodel::TextBox& box, QLineEdit& control, ComponentTreeNodeClass& node,
                       DialogForm& window, bool readOnly) {
  showText(box, control, readOnly);
  // One line of text plus 8 pixels: a font height of 15 gives 23.
  const int line = textHeight(window) + 8;
  if (!box.hasMinimumHeight()) node.minimumHeight = std::max(node.minimumHeight, line);
  if (!box.hasPreferredHeight()) node.preferredHeight = line;
  if (!box.hasMaximumHeight()) node.maximumHeight = 0;
  node.preferredWidth = 200;
  routeTextControl(window, control, node);
}

void applyMemoSettings(const metamodel::TextBox& box, QPlainTextEdit& control, ComponentTreeNodeClass& node,
                       DialogForm& window, bool readOnly) {
  // With the bar always shown, the width at which the text wraps does not change once the text
  // overflows.
  control.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  control.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  showText(box, control, readOnly);
  const int line = textHeight(window);
  // A font height of 20 gives a minimum of 3 * 20 + 25 = 85 and, below, a preferred height of 4 *
  // 20 + 8 = 88.
  setLineSizes(box.asComponent(), node, 3 * line + 25, kNoSizeLimit);
  if (!box.hasPreferredWidth()) node.preferredWidth = 185;
  if (!box.hasPreferredHeight()) node.preferredHeight = 4 * line + 8;
  if (!box.hasPreferredRelativeHeight()) node.preferredRelativeHeight = 1.0;
  routeTextControl(window, control, node);
}

void applyMultiLineTextBoxSizes(const metamodel::MultiLineTextBox& box, ComponentTreeNodeClass& node,
                                const DialogForm& window) {
  const int line = textHeight(window);
  // The node's earlier minimum counts as the height of one line if it is the larger. With a font
  // height of 16 and a node minimum of 0, the result is 3 * 24 + 17 = 89.
  setLineSizes(box.asComponent(), node, 3 * std::max(node.minimumHeight, line + 8) + 17, kNoSizeLimit);
  if (!box.hasPreferredWidth()) node.preferredWidth = 185;
  if (!box.hasPreferredHeight()) node.preferredHeight = 4 * line + 8;
  if (!box.hasPreferredRelativeHeight()) node.preferredRelativeHeight = 1.0;
}

// These defaults are fixed, so neither the font nor the tree's content changes them.
void applyTreeSizes(const metamodel::Tree& tree, ComponentTreeNodeClass& node) {
  if (!tree.hasPreferredWidth()) node.preferredWidth = 121;
  if (!tree.hasPreferredHeight()) node.preferredHeight = 97;
  if (!tree.hasPreferredRelativeWidth()) node.preferredRelativeWidth = 1.0;
  if (!tree.hasPreferredRelativeHeight()) node.preferredRelativeHeight = 1.0;
}

void applyCheckBoxSettings(const metamodel::CheckBox& box, QCheckBox& control, ComponentTreeNodeClass& node,
                           DialogForm& window, bool readOnly) {
  applyToggleSettings(box.asComponent(), box.getCaption(), box.getChecked(), control, node, window, readOnly);
}

void applyRadioButtonSettings(const metamodel::RadioButton& button, QRadioButton& control,
                              ComponentTreeNodeClass& node, DialogForm& window, bool readOnly) {
  applyToggleSettings(button.asComponent(), button.getCaption(), button.getSelected(), control, node, window,
                      readOnly);
}

void applyImageSettings(const metamodel::Image& image, QPushButton& control, ComponentTreeNodeClass& node,
                        DialogForm& window, bool readOnly) {
  // The old icon goes first; otherwise a second run with an empty or unreadable file name would
  // still show the former picture.
  control.setIcon(QIcon());
  const WideString fileName = image.getFileName();
  WideString found;
  const QImage picture = fileName.empty() ? QImage() : findPicture(fileName, found);
  if (!picture.isNull()) {
    control.setIcon(QPixmap::fromImage(picture));
    control.setIconSize(picture.size());
    // The name is recorded as the dialog wrote it, not as the path where the picture was found.
    window.imageFileOfButton[&control] = fileName;
    // An editable image leaves 4 pixels for the button's frame: a picture of 64 by 48 then prefers
    // 68 by 52, and a read-only one exactly 64 by 48.
    const int frame = image.getEditable() && !readOnly ? 4 : 0;
    if (!image.hasPreferredHeight()) node.preferredHeight = picture.height() + frame;
    if (!image.hasPreferredWidth()) node.preferredWidth = picture.width() + frame;
    if (!image.hasMinimumHorizontalShrinkFactor()) node.minimumHorizontalShrinkFactor = 1.0;
    if (!image.hasMinimumVerticalShrinkFactor()) node.minimumVerticalShrinkFactor = 1.0;
    if (!image.hasMaximumHorizontalGrowFactor()) node.maximumHorizontalGrowFactor = 1.0;
    if (!image.hasMaximumVerticalGrowFactor()) node.maximumVerticalGrowFactor = 1.0;
  }
  routeFocus(window, control);
  // Read-only holds back the click alone; the focus is routed in both cases.
  if (readOnly) {
    routeNoClick(window, control);
  } else {
    routeClick(window, control);
  }
  node.control = &control;
}

}  // namespace formara
