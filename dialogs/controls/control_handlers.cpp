#include "control_handlers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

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
  const HandlerChoice choice = findEventHandler(window, component, eventName);
  if (!choice.raise) return false;
  createDialogEvent(window, component, eventName);
  dispatchDialogEvent(choice.handler, button);
  return true;
}

enum class PictureChoice { Cancelled, Shown, Unreadable };

// Lets the user choose a new picture for the picture button. A file that gives no picture
// changes nothing: the button keeps its picture and the image its file name.
PictureChoice choosePicture(DialogForm& window, QAbstractButton& button) {
  platform::FileDialogRequest request;
  request.filter = u"Pictures (*.bmp *.png *.jpg *.jpeg *.gif)|*.bmp;*.png;*.jpg;*.jpeg;*.gif|All files (*)|*";
  const std::optional<WideString> file = platform::ui().chooseOpenFile(request);
  if (!file) return PictureChoice::Cancelled;
  if (readPicture(*file).isNull()) {
    debugLine("Formara: no picture in the chosen file ", *file);
    return PictureChoice::Unreadable;
  }
  const int width = button.width() - 4;
  const int height = button.height() - 4;
  loadPictureIntoButton(window, button, *file, {width, height, width, height});
  storeImageFileName(window, button);
  return PictureChoice::Shown;
}

// A button that closes its dialog ends the modal run once its click has been handled.
void applyModalResult(DialogForm& window, QAbstractButton* sender) {
  if (stillShown(window, sender) && buttonModalResult(*sender) != 0 && window.inModalRun()) {
    window.endModalRun(buttonModalResult(*sender));
  }
}

}  // namespace

void controlClick(DialogForm& window, QAbstractButton* sender) {
  const Component component = componentOf(window, sender);
  if (component.isId(0)) return;
  if (qobject_cast<QPushButton*>(sender) != nullptr && !sender->hasFocus()) sender->setFocus();
  std::u16string base;
  if (component.isTableDiagram()) base = platform::fromQString(sender->text());
  if (component.isRadioButton()) storeRadioButtonValues(window, *sender);
  std::u16string eventName = base.empty() ? u"Click" : base + u"ButtonClick";
  if (qobject_cast<QCheckBox*>(sender) != nullptr) {
    storeCheckBoxValue(window, *sender);
    eventName = u"Change";
  }
  if (component.isImage()) {
    const PictureChoice choice = choosePicture(window, *sender);
    if (choice == PictureChoice::Unreadable) return;
    if (choice == PictureChoice::Shown) eventName = u"Change";
  }
  const metamodel::Button button = component.isButton() ? component.asButton() : metamodel::Button();
  raiseEvent(window, component, eventName, button);
  applyModalResult(window, sender);
}

void controlFocusGained(DialogForm& window, QWidget* sender) {
  const Component component = componentOf(window, sender);
  if (component.isId(0) || window.controlOf(component) != sender) return;
  if (component.isRadioButton()) storeRadioButtonValues(window, *sender);
  window.form().focused().add(component);
  raiseEvent(window, component, u"FocusGained", metamodel::Button());
}

void controlFocusLost(DialogForm& window, QWidget* sender) {
  const Component component = componentOf(window, sender);
  if (component.isId(0) || window.controlOf(component) != sender) return;
  // A procedure may have linked another component meanwhile: only this one is unlinked.
  const auto focused = window.form().focused();
  if (focused.count() > 0 && focused.at(0).id() == component.id()) focused.remove(component);
  raiseEvent(window, component, u"FocusLost", metamodel::Button());
}

void controlChange(DialogForm& window, QWidget* sender) {
  const Component component = componentOf(window, sender);
  if (component.isId(0)) return;
  if (auto* box = qobject_cast<MultiLineTextBox*>(sender)) return multiLineTextBoxChange(window, *box);
  if (qobject_cast<QLineEdit*>(sender) != nullptr) storeEditText(window, *sender);
  if (qobject_cast<QPlainTextEdit*>(sender) != nullptr) storeMemoText(window, *sender);
  if (auto* combo = qobject_cast<QComboBox*>(sender)) storeComboBoxValue(window, *combo);
  raiseEvent(window, component, u"Change", metamodel::Button());
}

void comboBoxDropDown(DialogForm& window, QComboBox* combo) {
  const Component component = componentOf(window, combo);
  if (component.isId(0)) return;
  storeComboBoxValue(window, *combo);
  raiseEvent(window, component, u"DropDown", metamodel::Button());
  // Whatever the procedure did, the list shows the items as they now stand.
  if (stillShown(window, combo) && component.isComboBox()) fillComboBox(component.asComboBox(), *combo, window);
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
