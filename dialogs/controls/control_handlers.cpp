#include "control_handlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "cell_combo_box.h"
#include "dialog_grid.h"
#include "events/dialog_events.h"
#include "forms/dialog_form.h"
#include "forms/picture_button.h"
#include "link_sets.h"
#include "list_boxes.h"
#include "platform/qt_ui.h"
#include "platform/ui_services.h"
#include "simple_settings.h"
#include "state/debug_log.h"
#include "text_box/multi_line_text_box.h"
#include "text_box/text_box_change.h"
#include "write_back.h"

namespace formara {
namespace {

using metamodel::Component;

// The component the control shows; none once a refresh has replaced the control.
Component componentOf(const DialogForm& window, QWidget* control) {
  const auto entry = window.componentOfControl.find(control);
  return entry == window.componentOfControl.end() ? Component() : entry->second;
}

bool stillShown(const DialogForm& window, QWidget* control) { return componentOf(window, control).isNotId(0); }

// Raises the event when the dialog asks for it; answers whether it was raised.
bool raiseEvent(DialogForm& window, const Component& component, std::u16string_view eventName,
                const metamodel::Button& button) {
  if (component.isId(0)) return false;
  const HandlerChoice choice = findEventHandler(window, component, eventName);
  if (!choice.raise) return false;
  createDialogEvent(window, component, eventName);
  dispatchDialogEvent(choice.handler, button);
  return true;
}

// The row and grid a handler's control belongs to, when it stands in a table cell or is one of a
// table's buttons.
struct TableContext {
  explicit TableContext(const DialogForm& form) : window(form) {}

  const DialogForm& window;
  metamodel::VTableRow row;
  QPointer<DialogGrid> grid;
  metamodel::Component table;

  bool hasRow() const { return row.isNotId(0) && current(); }
  // False once a procedure's refresh has put another grid in this one's place.
  bool current() const { return grid && grid == gridOfTable(window, table); }
  int rowIndex() const { return grid->rowIndexOf(row); }
  // Shows what the procedure wrote into the row, or lets the row go when it marked it deleted.
  void updateRow(bool select) const {
    if (!hasRow()) return;
    if (row.getDeleted()) {
      // Only the selected row can leave the grid; another one marked deleted stays in view.
      if (rowIndex() == grid->selectedDataRow()) grid->deleteSelectedRow();
      return;
    }
    const int index = rowIndex();
    if (index < 0) return;
    grid->buildRowCells(index, row);
    if (select) grid->selectDataRow(index);
  }
};

// A cell's control speaks for the cell's table component; its row counts as edited. False when
// the cell's row has no table or the table no grid.
bool enterCell(Component& component, TableContext& context) {
  if (!component.isVTableCell()) return true;
  const metamodel::VTableCell cell = component.asVTableCell();
  if (cell.vTableRow().count() == 0) return false;
  context.row = cell.vTableRow().at(0);
  context.row.setEdited(true);
  if (context.row.vTable().count() == 0) return false;
  context.table = context.row.vTable().at(0).asComponent();
  context.grid = gridOfTable(context.window, context.table);
  if (!context.grid) return false;
  component = Component().assign(context.grid->cellComponent(cell));
  return true;
}

// The component a cell's control speaks for in focus events; none for a cell without one.
Component focusTarget(const DialogForm& window, const Component& component, const char* logLine) {
  if (!component.isVTableCell()) return component;
  debugLine(logLine);
  const DialogGrid* grid = gridOfCell(window, component.asVTableCell());
  return grid ? Component().assign(grid->cellComponent(component.asVTableCell())) : Component();
}

// The focus that leaves a cell for a control outside the cell's table leaves the table as well, as
// the original toolkit's exit runs up from the cell to the table: the table's own handler sees
// every way out of the table, not only the Tab key.
void leaveTable(DialogForm& window, DialogGrid& grid) {
  const QWidget* next = QApplication::focusWidget();
  if (next != nullptr && (next == &grid || grid.isAncestorOf(next))) return;
  raiseEvent(window, componentOf(window, &grid), u"FocusLost", metamodel::Button());
}

enum class PictureChoice { Cancelled, Shown, Unreadable };

// Lets the user choose a new picture for the picture button. A file that gives no picture
// changes nothing: the button keeps its picture and the image its file name.
PictureChoice choosePicture(DialogForm& window, QAbstractButton& button, const PictureLimits& limits) {
  platform::FileDialogRequest request;
  request.filter = u"Pictures (*.bmp *.png *.jpg *.jpeg *.gif)|*.bmp;*.png;*.jpg;*.jpeg;*.gif|All files (*)|*";
  const std::optional<WideString> file = platform::ui().chooseOpenFile(request);
  if (!file) return PictureChoice::Cancelled;
  if (readPicture(*file).isNull()) {
    debugLine("Formara: no picture in the chosen file ", *file);
    return PictureChoice::Unreadable;
  }
  loadPictureIntoButton(window, button, *file, limits);
  storeImageFileName(window, button);
  return PictureChoice::Shown;
}

// A cell's picture fits its cell; any other picture keeps the button's size.
PictureLimits pictureLimits(const QAbstractButton& button, const TableContext& context) {
  if (context.grid) {
    const auto place = context.grid->locateControl(&button);
    const int column = place ? place->dataColumn : 0;
    return {10, 10, context.grid->columnWidth(column), context.grid->rowHeight(place ? place->dataRow : 0) - 4};
  }
  const int width = button.width() - 4;
  const int height = button.height() - 4;
  return {width, height, width, height};
}

// Which of a table's buttons was clicked, by its control; the selected row is the one it acts on.
std::u16string tableButton(QAbstractButton* sender, const Component& component, TableContext& context) {
  context.table = component;
  context.grid = gridOfTable(context.window, component);
  const metamodel::VTable table = component.asVTable();
  if (table.selectedRow().count() > 0) context.row = table.selectedRow().at(0);
  if (!context.grid) return {};
  if (context.grid->isInsertButton(sender)) return u"Insert";
  if (context.grid->isDeleteButton(sender)) return u"Delete";
  return {};
}

// The selected row leaves the grid once the Delete event has been handled; a procedure that
// showed the table anew (one that kept the row, say) has put a grid in this one's place that
// shows what the model holds.
void deleteAfterItsEvent(const TableContext& context) {
  if (context.current()) context.grid->deleteSelectedRow();
}

// A button that closes its dialog ends the modal run once its click has been handled.
void applyModalResult(DialogForm& window, QAbstractButton* sender) {
  if (stillShown(window, sender) && buttonModalResult(*sender) != 0 && window.inModalRun()) {
    window.endModalRun(buttonModalResult(*sender));
  }
}

}  // namespace

void controlClick(DialogForm& window, QAbstractButton* sender) {
  Component component = componentOf(window, sender);
  if (component.isId(0)) return;
  if (qobject_cast<QPushButton*>(sender) != nullptr && !sender->hasFocus()) sender->setFocus();
  TableContext context(window);
  if (!enterCell(component, context)) return;
  std::u16string base;
  if (component.isTableDiagram()) base = platform::fromQString(sender->text());
  if (component.isVTable()) base = tableButton(sender, component, context);
  if (component.isRadioButton()) storeRadioButtonValues(window, *sender);
  std::u16string eventName = base.empty() ? u"Click" : base + u"ButtonClick";
  if (qobject_cast<QCheckBox*>(sender) != nullptr) {
    storeCheckBoxValue(window, *sender);
    eventName = u"Change";
  }
  if (component.isImage()) {
    const PictureChoice choice = choosePicture(window, *sender, pictureLimits(*sender, context));
    if (choice == PictureChoice::Unreadable) return;
    if (choice == PictureChoice::Shown) eventName = u"Change";
  }
  // An inserted row is in the repository before the procedure runs.
  TableContext inserted = context;
  if (base == u"Insert" && context.current()) {
    const int index = context.grid->insertRow(inserted.row);
    context.grid->buildRowCells(index, inserted.row);
  }
  const metamodel::Button button = component.isButton() ? component.asButton() : metamodel::Button();
  if (raiseEvent(window, component, eventName, button) && eventName == u"Change") context.updateRow(false);
  if (base == u"Insert") inserted.updateRow(true);
  else if (base == u"Delete") deleteAfterItsEvent(context);
  else context.updateRow(true);
  applyModalResult(window, sender);
}

void controlFocusGained(DialogForm& window, QWidget* sender) {
  const Component own = componentOf(window, sender);
  if (own.isId(0) || window.controlOf(own) != sender) return;
  if (own.isRadioButton()) storeRadioButtonValues(window, *sender);
  const Component component = focusTarget(window, own, "Cell component FocusGained");
  if (component.isId(0)) return;
  window.form().focused().add(component);
  raiseEvent(window, component, u"FocusGained", metamodel::Button());
}

void controlFocusLost(DialogForm& window, QWidget* sender) {
  const Component own = componentOf(window, sender);
  if (own.isId(0) || window.controlOf(own) != sender) return;
  const QPointer<DialogGrid> grid = own.isVTableCell() ? gridOfCell(window, own.asVTableCell()) : nullptr;
  const Component component = focusTarget(window, own, "Cell component FocusLost");
  if (component.isNotId(0)) {
    // A procedure may have linked another component meanwhile: only this one is unlinked.
    const auto focused = window.form().focused();
    if (focused.count() > 0 && focused.at(0).id() == component.id()) focused.remove(component);
    raiseEvent(window, component, u"FocusLost", metamodel::Button());
  }
  if (grid) leaveTable(window, *grid);
}

void controlChange(DialogForm& window, QWidget* sender) {
  Component component = componentOf(window, sender);
  if (component.isId(0)) return;
  if (auto* box = qobject_cast<MultiLineTextBox*>(sender)) return multiLineTextBoxChange(window, *box);
  TableContext context(window);
  if (!enterCell(component, context)) return;
  if (qobject_cast<QLineEdit*>(sender) != nullptr) storeEditText(window, *sender);
  if (qobject_cast<QPlainTextEdit*>(sender) != nullptr) storeMemoText(window, *sender);
  if (auto* combo = qobject_cast<QComboBox*>(sender)) storeComboBoxValue(window, *combo);
  if (raiseEvent(window, component, u"Change", metamodel::Button())) context.updateRow(false);
}

void comboBoxDropDown(DialogForm& window, QComboBox* combo) {
  Component component = componentOf(window, combo);
  if (component.isId(0)) return;
  const Component own = component;
  TableContext context(window);
  if (!enterCell(component, context)) return;
  storeComboBoxValue(window, *combo);
  if (raiseEvent(window, component, u"DropDown", metamodel::Button())) context.updateRow(false);
  // Whatever the procedure did, the list shows the items as they now stand; a cell's list keeps
  // its items and shows the cell's value.
  if (!stillShown(window, combo) || !component.isComboBox()) return;
  const metamodel::ComboBox comboBox = component.asComboBox();
  if (!own.isVTableCell()) return fillComboBox(comboBox, *combo, window);
  auto* cellCombo = qobject_cast<CellComboBox*>(combo);
  if (cellCombo == nullptr) return;
  const QSignalBlocker quiet(combo);
  cellCombo->setTakesTypedText(!comboBox.hasEditable() || comboBox.getEditable());
  cellCombo->showText(platform::toQString(own.asVTableCell().getValue()));
}

void pageControlTabChange(DialogForm& window, QTabWidget* pages) {
  const Component component = componentOf(window, pages);
  if (!component.isTabContainer()) return;
  const metamodel::TabContainer container = component.asTabContainer();
  const HandlerChoice choice = findEventHandler(window, component, u"TabChange");
  if (!choice.raise) return;
  debugLine("Formara: Creating event TabChange");
  const auto event = metamodel::TabChangeEvent::create();
  event.setInfo(u"TabChange");
  event.setEventName(u"TabChange");
  event.source().add(component.asEventSource());
  event.form().add(window.form());
  if (container.activeTab().count() > 0) container.activeTab().remove(container.activeTab().at(0));
  const Component page = linkAt(container.component(), pages->currentIndex());
  if (page.isTab()) {
    event.tab().add(page.asTab());
    debugLine("Formara: Linking event to tab ", event.tab().at(0).getCaption());
    container.activeTab().add(page.asTab());
  }
  dispatchDialogEvent(choice.handler, metamodel::Button());
}

void revertReadOnlyToggle(QAbstractButton& button) { setCheckedExactly(button, !button.isChecked()); }

}  // namespace formara
