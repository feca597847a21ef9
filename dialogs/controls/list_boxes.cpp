/*
 * Shows the items of list and combo boxes in Qt controls and writes the user's choice back to the
 * `selected` links. Controls are filled with their signals blocked, so that showing a stored
 * choice is not taken for a new one. A list box that is not read-only updates its link as the user
 * chooses and then, if a handler is found, dispatches a change event. A combo box is stored by a
 * separate call, into itself or into the table cell it edits. Rows are added in the order of the
 * `item` link, so a row number is also the index of its item.
 */
#include "list_boxes.h"

#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "dialog_grid.h"
#include "events/dialog_events.h"
#include "forms/dialog_form.h"
#include "handler_routes.h"
#include "link_sets.h"
#include "measure.h"
#include "outline.h"
#include "state/debug_log.h"

namespace formara {
namespace {

// The widest a list box makes itself for its entries.
constexpr int32_t kWidestList = 400;

using metamodel::Item;

// Reads the choice from the item's side of the link and compares ids, so items with equal texts
// stay distinct.
bool isSelectedIn(const Item& item, const metamodel::ListBox& listBox) {
  const auto owners = item.parentListBox();
  for (int32_t i = 0; i < owners.count(); ++i) {
    if (owners.at(i).id() == listBox.id()) return true;
  }
  return false;
}

// The handler of a list box's change, under either of its two names.
HandlerChoice listBoxHandler(const DialogForm& window, const metamodel::ListBox& listBox) {
  // "Change" wins when both names have a handler. The result of the second search may have `raise`
  // false too, so callers test it before they build an event.
  const HandlerChoice change = findEventHandler(window, listBox.asComponent(), u"Change");
  return change.raise ? change : findEventHandler(window, listBox.asComponent(), u"ListBoxChange");
}

// Links the source and the form only; the caller adds the selected and deselected items, which
// differ between the two kinds of list.
metamodel::ListBoxChangeEvent createListBoxEvent(const DialogForm& window, const metamodel::ListBox& listBox) {
  const auto event = metamodel::ListBoxChangeEvent::create();
  event.setInfo(u"ListBoxChange");
  event.setEventName(u"ListBoxChange");
  event.source().add(listBox.asEventSource());
  event.form().add(window.form());
  return event;
}

// The last item whose text is the control's text, or -1.
int lastItemWithText(const QComboBox& control) {
  // Searching from the end lets the last of several equal texts win: for "A", "B", "A" and the
  // text "A" the result is 2.
  for (int i = control.count() - 1; i >= 0; --i) {
    if (control.itemText(i) == control.currentText()) return i;
  }
  return -1;
}

}  // namespace

DialogListBox::DialogListBox(const metamodel::ListBox& listBox, bool checkList, QWidget* parent, DialogForm& window)
    : QListWidget(parent), listBox_(listBox), window_(window), checkList_(checkList) {
  fillListBoxItems();
  if (checkList_) {
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      window_.runHandler("list box check", [&] { checkToggled(item); });
    });
  } else {
    connect(this, &QListWidget::currentRowChanged, this, [this](int index) {
      window_.runHandler("list box click", [&] { chosen(index); });
    });
  }
}

void DialogListBox::fillListBoxItems() {
  // Without the blocker, clear() and setCurrentRow() would reach chosen(), which rewrites the very
  // link being shown, and the refill of a read-only list would call itself again.
  const QSignalBlocker quiet(this);
  clear();
  const auto items = listBox_.item();
  for (int32_t i = 0; i < items.count(); ++i) {
    const Item item = items.at(i);
    auto* row = new QListWidgetItem(platform::toQString(item.getValue()), this);
    const bool selected = isSelectedIn(item, listBox_);
    if (checkList_) {
      row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
      row->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    } else if (selected) {
      setCurrentRow(i);
    }
  }
  // An item can be marked through its own link while the list box's `selected` link is empty; the
  // link then receives the current row's item. A current row of -1 means none and must not be used
  // as an index.
  if (listBox_.selected().count() == 0 && count() > 0 && currentRow() >= 0) {
    listBox_.selected().add(listBox_.item().at(currentRow()));
  }
}

void DialogListBox::chosen(int index) {
  // A read-only list keeps the stored choice.
  if (readOnly_) {
    fillListBoxItems();
    return;
  }
  // Qt reports -1 when no row is current; linkAt turns that into no item, and the choice ends up
  // empty.
  const Item item = linkAt(listBox_.item(), index);
  const HandlerChoice choice = listBoxHandler(window_, listBox_);
  // Without a handler only the link changes and no event object is created.
  if (!choice.raise) {
    linkSetClear(listBox_.selected());
    if (item.isNotId(0)) listBox_.selected().add(item);
    return;
  }
  debugLine("Formara: Creating event: D#ListBoxChangeEvent for non-multiSelect list box");
  const auto event = createListBoxEvent(window_, listBox_);
  const auto selected = listBox_.selected();
  // The old choice has to be read before the link is cleared. If A was chosen and the user clicks
  // B, the event gets A as deselected and B as selected, and the link then holds only B.
  if (selected.count() > 0) event.deselected().add(selected.at(selected.count() - 1));
  if (item.isNotId(0)) event.selected().add(item);
  debugLine(" ItemIndex=" + std::to_string(index));
  // The link is brought up to date before the dispatch, so a handler that reads `selected` finds
  // the new choice.
  linkSetClear(selected);
  if (item.isNotId(0)) selected.add(item);
  dispatchDialogEvent(choice.handler, metamodel::Button::none());
}

void DialogListBox::checkToggled(QListWidgetItem* row) {
  // The check mark has already changed on screen, so the refill restores the stored marks. It also
  // deletes the row passed in, which must not be used afterwards.
  if (readOnly_) {
    fillListBoxItems();
    return;
  }
  const int index = this->row(row);
  const Item item = linkAt(listBox_.item(), index);
  if (item.isId(0)) return;
  // The row already carries its new state here. Only this item enters or leaves the link; the
  // other checked items stay.
  const bool checked = row->checkState() == Qt::Checked;
  if (checked) {
    listBox_.selected().add(item);
    debugLine("Selecting list box item: ", item.getValue());
  } else {
    listBox_.selected().remove(item);
    debugLine("Deselecting list box item: ", item.getValue());
  }
  const HandlerChoice choice = listBoxHandler(window_, listBox_);
  if (!choice.raise) return;
  debugLine("Formara: Creating event: D#ListBoxChangeEvent for multiSelect list box");
  const auto event = createListBoxEvent(window_, listBox_);
  if (checked) {
    event.selected().add(item);
  } else {
    event.deselected().add(item);
  }
  dispatchDialogEvent(choice.handler, metamodel::Button::none());
}

void DialogComboBox::showPopup() {
  // The procedure behind the drop-down may refill the items; the list opens with them.
  if (onDropDown) onDropDown();
  QComboBox::showPopup();
}

void applyListBoxSettings(const metamodel::ListBox& listBox, DialogListBox& control, ComponentTreeNodeClass& node,
                          const DialogForm& window, bool readOnly) {
  control.setReadOnly(readOnly);
  if (!listBox.hasMinimumWidth()) {
    // A list as wide as its widest entry, and its check box, but never wider than a list a user
    // reads at a glance: its scroll bar shows the rest.
    int32_t widest = 100;
    const auto items = listBox.item();
    for (int32_t i = 0; i < items.count(); ++i) {
      widest = std::max(widest, textWidth(window, items.at(i).getValue()) + 24);
    }
    // A widest text of 130 pixels gives 154, or 169 in a check list; one of 500 gives 524 and is
    // cut to 400. An empty list gets 100, or 115 with check boxes.
    node.minimumWidth = std::min(widest + (control.isCheckList() ? 15 : 0), kWidestList);
  }
  if (!listBox.hasMinimumHeight()) node.minimumHeight = textHeight(window) + 8;
  if (!listBox.hasPreferredRelativeWidth()) node.preferredRelativeWidth = 1.0;
  if (!listBox.hasPreferredRelativeHeight()) node.preferredRelativeHeight = 1.0;
  node.control = &control;
}

void fillComboBox(const metamodel::ComboBox& comboBox, QComboBox& control, DialogForm& window) {
  routeNoChange(window, control);
  {
    const QSignalBlocker quiet(control);
    // Editable unless the attribute says otherwise. This must precede setCurrentText below, which
    // in a box that is not editable can only pick an existing entry.
    control.setEditable(!comboBox.hasEditable() || comboBox.getEditable());
    control.clear();
    const auto items = comboBox.item();
    const auto selected = comboBox.selected();
    const metamodel::Item chosen = selected.count() > 0 ? selected.at(0) : metamodel::Item();
    for (int32_t i = 0; i < items.count(); ++i) {
      const Item item = items.at(i);
      control.addItem(platform::toQString(item.getValue()));
      if (chosen.isNotId(0) && chosen.id() == item.id()) control.setCurrentIndex(i);
    }
    // Qt makes the first added entry current by itself, so the index is reset before the stored
    // text is shown. A text that matches an entry also becomes a choice: for "Red", "Blue", "Red"
    // and the text "Red", index 2 is shown and the third item is linked.
    if (chosen.isId(0)) {
      control.setCurrentIndex(-1);
      control.setCurrentText(platform::toQString(comboBox.getText()));
      const int index = lastItemWithText(control);
      if (index >= 0) {
        control.setCurrentIndex(index);
        selected.add(items.at(index));
      }
    }
  }
  routeChange(window, control);
}

void applyComboBoxSettings(const metamodel::ComboBox& comboBox, DialogComboBox& control,
                           ComponentTreeNodeClass& node, DialogForm& window, bool) {
  // The fill comes first because the width below is measured from the control's entries.
  fillComboBox(comboBox, control, window);
  if (!comboBox.hasMinimumWidth()) {
    node.minimumWidth = std::max(node.minimumWidth, textWidth(window, comboBox.getText()) + 26);
    for (int i = 0; i < control.count(); ++i) {
      node.minimumWidth = std::max(node.minimumWidth, textWidth(window, platform::fromQString(control.itemText(i))) + 26);
    }
  }
  if (!comboBox.hasMinimumHeight()) node.minimumHeight = textHeight(window) + 8;
  if (!comboBox.hasMaximumHeight()) node.maximumHeight = 0;
  if (!comboBox.hasPreferredRelativeWidth()) comboBox.setPreferredRelativeWidth(1.0F);
  applyOutline(control, comboBox.hasOutlineColor(), comboBox.getOutlineColor(), 0);
  routeFocus(window, control);
  routeDropDown(window, control);
  node.control = &control;
}

namespace {

// The item the control shows, by its index or else by its text; none when it shows none.
int chosenIndex(const QComboBox& control) {
  // In an editable box the index may still point to the old entry while other text is typed. With
  // "Red" current at 0 and "Blue" typed, the search finds the index of "Blue"; text that matches
  // no entry gives -1.
  const int index = control.currentIndex();
  return index < 0 || control.itemText(index) != control.currentText() ? lastItemWithText(control) : index;
}

void storeInComboBox(const metamodel::ComboBox& comboBox, const QComboBox& control) {
  comboBox.setText(platform::fromQString(control.currentText()));
  // Free text that matches no entry leaves the link empty, with only the text stored.
  linkSetClear(comboBox.selected());
  const Item item = linkAt(comboBox.item(), chosenIndex(control));
  if (item.isNotId(0)) comboBox.selected().add(item);
}

// The combo box edits a table cell: the cell keeps the text and the chosen item of the column's
// (or the cell's own) combo box.
void storeInCell(const DialogForm& window, const metamodel::VTableCell& cell, const QComboBox& control) {
  cell.setValue(platform::fromQString(control.currentText()));
  const DialogGrid* grid = gridOfCell(window, cell);
  const metamodel::TableComponent component = grid ? grid->cellComponent(cell) : metamodel::TableComponent();
  if (!component.isComboBox()) return;
  // A combo box that belongs to the cell itself records the choice as well. One taken from the
  // column is left unchanged, as the choice belongs to this cell.
  if (cell.component().count() > 0) storeInComboBox(component.asComboBox(), control);
  if (cell.selectedItem().count() > 0) cell.selectedItem().remove(cell.selectedItem().at(0));
  const Item item = linkAt(component.asComboBox().item(), chosenIndex(control));
  // The former item is already unlinked here, so typed text without a matching entry leaves the
  // cell with its value alone.
  if (item.isId(0)) return;
  cell.selectedItem().add(item);
  debugLine("Selecting cell item `", item.getValue() + u"'");
}

}  // namespace

void storeComboBoxValue(const DialogForm& window, QComboBox& control) {
  // A control that is no longer in the map, as after a refresh has retired it, writes nothing.
  const auto entry = window.componentOfControl.find(&control);
  if (entry == window.componentOfControl.end()) return;
  if (entry->second.isComboBox()) storeInComboBox(entry->second.asComboBox(), control);
  if (entry->second.isVTableCell()) storeInCell(window, entry->second.asVTableCell(), control);
}

}  // namespace formara
