/*
 * Chooses the Qt control for a component by the component's class and passes it, with the tree
 * node, to the settings function of that class. applyClassSettings is the dispatcher; simple
 * classes go through keptOrNew, which reuses the control of an earlier build when its type still
 * fits. List boxes and tabs have conditions of their own for reuse, while custom controls and tab
 * containers are made anew each time. A control that gives way goes through retireControl, so the
 * window's maps stop pointing at it before it is freed.
 */
#include "class_settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "container_settings.h"
#include "custom_controls.h"
#include "dialog_grid.h"
#include "forms/dialog_form.h"
#include "list_boxes.h"
#include "scroll_box.h"
#include "simple_settings.h"

namespace formara {
namespace {

using metamodel::Component;

// The existing control when it is of the class asked for, else a new hidden one.
template <typename Control, typename Make>
Control& keptOrMade(QWidget* existing, DialogForm& window, Make make) {
  // qobject_cast gives null for a null pointer as well as for another class, so a first build and
  // a change of class both go on to make a control. A subclass of Control is kept.
  if (auto* kept = qobject_cast<Control*>(existing)) return *kept;
  if (existing != nullptr) retireControl(window, *existing);
  Control* made = make();
  // A child hidden explicitly stays hidden when its parent is shown, so a half-configured control
  // does not appear by itself.
  made->hide();
  return *made;
}

template <typename Control>
Control& keptOrNew(QWidget* existing, QWidget* parent, DialogForm& window) {
  return keptOrMade<Control>(existing, window, [parent] { return new Control(parent); });
}

bool isMultiLine(const Component& c) {
  // The class decides before the property: an input field is single-line and a text area
  // multi-line whatever getMultiLine says.
  if (c.isKindOfInputField()) return false;
  if (c.isKindOfTextArea()) return true;
  return c.asTextBox().getMultiLine();
}

void applyTextBoxSettings(const Component& c, QWidget* existing, QWidget* parent, DialogForm& window,
                          ComponentTreeNodeClass& node, bool readOnly) {
  // When the answer changes between refreshes, the existing control is of the other class, so
  // keptOrNew retires it and makes the right one.
  if (isMultiLine(c)) {
    applyMemoSettings(c.asTextBox(), keptOrNew<QPlainTextEdit>(existing, parent, window), node, window, readOnly);
  } else {
    applyEditSettings(c.asTextBox(), keptOrNew<QLineEdit>(existing, parent, window), node, window, readOnly);
  }
}

void applyListBoxClass(const Component& c, QWidget* existing, QWidget* parent, DialogForm& window,
                       ComponentTreeNodeClass& node, bool readOnly) {
  const metamodel::ListBox listBox = c.asListBox();
  const bool checkList = listBox.getMultiSelect();
  auto* control = qobject_cast<DialogListBox*>(existing);
  // The class alone is not enough here: check list or plain list is fixed when the box is
  // constructed. If getMultiSelect turns from false to true, the old box is retired although it is
  // a DialogListBox.
  if (control != nullptr && control->isCheckList() == checkList) {
    control->fillListBoxItems();
  } else {
    if (existing != nullptr) retireControl(window, *existing);
    control = new DialogListBox(listBox, checkList, parent, window);
    control->hide();
  }
  applyListBoxSettings(listBox, *control, node, window, readOnly);
}

void applyTabContainerClass(const Component& c, QWidget* existing, QWidget* parent, DialogForm& window,
                            ComponentTreeNodeClass& node, int32_t& handlerCount) {
  // The pages are made anew with the tabs below.
  if (existing != nullptr) retireControl(window, *existing);
  auto* pages = new QTabWidget(parent);
  pages->hide();
  buildTabContainer(c.asTabContainer(), *pages, node, window, handlerCount);
}

void applyTabClass(const Component& c, QWidget* existing, QWidget* parent, DialogForm& window,
                   ComponentTreeNodeClass& node) {
  auto* pages = qobject_cast<QTabWidget*>(parent);
  if (pages == nullptr) return;
  QWidget* sheet = existing;
  // A sheet that is no page of this tab widget gives index -1 and is replaced. The sheet must be a
  // page before applyTabSettings runs, which finds the tab by its index.
  if (sheet == nullptr || pages->indexOf(sheet) < 0) {
    sheet = new QWidget(pages);
    // The first page added to an empty tab widget becomes current and would signal a tab change.
    // The blocker restores the earlier state when it ends, so signals that buildTabContainer has
    // blocked stay blocked.
    const QSignalBlocker quiet(pages);
    pages->addTab(sheet, QString());
  }
  applyTabSettings(c.asTab(), *sheet, *pages, node);
}

void applyScrollBoxClass(const Component& c, QWidget* existing, QWidget* parent, DialogForm& window,
                         ComponentTreeNodeClass& node) {
  applyScrollBoxSettings(c, keptOrNew<ScrollBox>(existing, parent, window), node);
}

bool isScrollBoxClass(const Component& c) {
  return c.isKindOfHorizontalScrollBox() || c.isKindOfVerticalScrollBox() || c.isScrollBox() ||
         c.isHorizontalScrollBoxWrapper() || c.isVerticalScrollBoxWrapper();
}

}  // namespace

void unmapControl(DialogForm& window, QWidget& control) {
  // A grid's cells have controls of their own, which must be forgotten along with the grid.
  if (auto* grid = qobject_cast<DialogGrid*>(&control)) grid->forgetCellControls();
  window.componentOfControl.erase(&control);
  window.imageFileOfButton.erase(&control);
}

void retireControl(DialogForm& window, QWidget& control) {
  // Comes before hide(), which can take the focus away: controlFocusLost then finds no component
  // for the control and returns without raising an event.
  unmapControl(window, control);
  control.hide();
  control.deleteLater();
}

// The first matching test wins, so their order matters: isCustomControlClass comes before
// isKindOfTextBox, and a class that answers to both gets the custom control. A form makes no
// control, as the window itself serves. A component that matches no test leaves the node
// untouched.
void applyClassSettings(const Component& c, QWidget* existing, QWidget* parent, DialogForm& window,
                        ComponentTreeNodeClass& node, bool readOnly, int32_t& handlerCount) {
  if (c.isKindOfForm()) {
    applyFormSettings(c.asForm(), window, node);
  } else if (c.isLabel()) {
    applyLabelSettings(c.asLabel(), keptOrNew<QLabel>(existing, parent, window), node, window);
  } else if (c.isButton()) {
    applyButtonSettings(c.asButton(), keptOrNew<QPushButton>(existing, parent, window), node, window);
  } else if (isCustomControlClass(c)) {
    if (existing != nullptr) retireControl(window, *existing);
    makeCustomControl(c, parent, window, node, readOnly, handlerCount);
    if (c.isMultiLineTextBox()) applyMultiLineTextBoxSizes(c.asMultiLineTextBox(), node, window);
    if (c.isTree()) applyTreeSizes(c.asTree(), node);
  } else if (c.isKindOfTextBox()) {
    applyTextBoxSettings(c, existing, parent, window, node, readOnly);
  } else if (c.isCheckBox()) {
    applyCheckBoxSettings(c.asCheckBox(), keptOrNew<QCheckBox>(existing, parent, window), node, window, readOnly);
  } else if (c.isGroupBox()) {
    applyGroupBoxSettings(c.asGroupBox(), keptOrNew<QGroupBox>(existing, parent, window), node, window);
  } else if (c.isRadioButton()) {
    applyRadioButtonSettings(c.asRadioButton(), keptOrNew<QRadioButton>(existing, parent, window), node, window,
                             readOnly);
  } else if (c.isComboBox()) {
    applyComboBoxSettings(c.asComboBox(), keptOrNew<DialogComboBox>(existing, parent, window), node, window, readOnly);
  } else if (c.isListBox()) {
    applyListBoxClass(c, existing, parent, window, node, readOnly);
  } else if (c.isTabContainer()) {
    applyTabContainerClass(c, existing, parent, window, node, handlerCount);
  } else if (c.isTab()) {
    applyTabClass(c, existing, parent, window, node);
  } else if (c.isKindOfImage()) {
    applyImageSettings(c.asImage(), keptOrNew<QPushButton>(existing, parent, window), node, window, readOnly);
  } else if (isScrollBoxClass(c)) {
    applyScrollBoxClass(c, existing, parent, window, node);
  }
}

}  // namespace formara
