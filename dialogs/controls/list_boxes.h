#pragma once
// List and combo boxes offer the D#Item objects of their `item` link and record the user's
// choice on their `selected` link, where the procedures read it.
#include <QComboBox>
#include <QListWidget>
#include <functional>

#include "formara/component_tree.h"
#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

// A list box: single choice, or a check list (any number of checked items) for `multiSelect`.
class DialogListBox final : public QListWidget {
  Q_OBJECT

 public:
  DialogListBox(const metamodel::ListBox& listBox, bool checkList, QWidget* parent, DialogForm& window);

  bool isCheckList() const { return checkList_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // Shows the items and the stored choice again.
  void fillListBoxItems();

 private:
  void chosen(int index);
  void checkToggled(QListWidgetItem* item);

  metamodel::ListBox listBox_;
  DialogForm& window_;
  bool checkList_;
  bool readOnly_ = false;
};

// A combo box that tells the window before its list opens.
class DialogComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DialogComboBox(QWidget* parent) : QComboBox(parent) {}
  void showPopup() override;

  std::function<void()> onDropDown;
};

void applyListBoxSettings(const metamodel::ListBox& listBox, DialogListBox& control, ComponentTreeNodeClass& node,
                          const DialogForm& window, bool readOnly);
void applyComboBoxSettings(const metamodel::ComboBox& comboBox, DialogComboBox& control,
                           ComponentTreeNodeClass& node, DialogForm& window, bool readOnly);
// Fills the control from the combo box's items, text and choice; the change event stays off
// while it is filled and is routed again afterwards.
void fillComboBox(const metamodel::ComboBox& comboBox, QComboBox& control, DialogForm& window);
// Writes the control's text and choice into the combo box it shows.
void storeComboBoxValue(const DialogForm& window, QComboBox& control);

}  // namespace formara
