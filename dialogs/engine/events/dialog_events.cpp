/*
 * Turns a user's action into an event object, runs the procedure for it and then carries out the
 * button's own behaviour. raiseDialogEvent chains the steps: the event is created before the call
 * so that the procedure can read it, and callHandlerTransformation deletes the events once the
 * call is over. A button click can also queue a ShowModal command, close the innermost dialog and
 * delete a form.
 */
#include "events/dialog_events.h"

#include <algorithm>
#include <cctype>

#include "commands/form_windows.h"
#include "forms/dialog_form.h"
#include "metamodel/conversions.h"
#include "state/debug_log.h"
#include "state/dialog_host.h"
#include "state/engine_messages.h"
#include "state/open_dialogs.h"

namespace formara {

HandlerChoice findEventHandler(const DialogForm& window, const metamodel::Component& component,
                               std::u16string_view eventName) {
  for (int32_t i = 0; i < component.eventHandler().count(); ++i) {
    const metamodel::EventHandler handler = component.eventHandler().at(i);
    // The name must match exactly, case included, and the first match wins.
    if (handler.getEventName() == eventName) return {true, handler};
  }
  if (!window.hasEventHandlers()) return {true, metamodel::EventHandler()};
  // Here the dialog has handlers but none for this click. The button acts at once, and the false
  // result keeps raiseDialogEvent from running it again.
  if (component.isButton() && eventName == u"Click") performButtonClick(component.asButton());
  return {false, metamodel::EventHandler()};
}

void createDialogEvent(const DialogForm& window, const metamodel::Component& component, std::u16string_view eventName) {
  debugLine("Formara: Creating event ", eventName);
  const metamodel::Event event = metamodel::Event::create();
  event.setInfo(WideString(eventName));
  event.setEventName(WideString(eventName));
  event.source().add(component.asEventSource());
  event.form().add(window.form());
}

void dispatchDialogEvent(const metamodel::EventHandler& handler, const metamodel::Button& button) {
  if (handler.isNotId(0)) {
    callHandlerTransformation(metamodel::toAnsiString(handler.getTransformationName()),
                              metamodel::toAnsiString(handler.getProcedureName()));
  } else {
    // Two empty names lead to main.dll and its main entry.
    callHandlerTransformation("", "");
  }
  if (button.isNotId(0)) performButtonClick(button);
}

bool isPlainName(std::string_view name) {
  // isalnum needs a value in the range of unsigned char; a negative char would be undefined
  // behaviour. Dots and slashes fail, so ../x is no plain name.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_';
  });
}

namespace {

// A name from a project file must not reach the loader as a path.
bool plainNames(const std::string& library, const std::string& entry) {
  // An empty entry is allowed since it selects the library's main entry.
  if (isPlainName(library) && (entry.empty() || isPlainName(entry))) return true;
  debugLine("Formara: refused to call \"" + library + "\" \"" + entry + "\": not plain names");
  showFormaraMessage("Formara: Could not call the procedure \"" + entry + "\" of the library \"" + library +
                     "\": only plain names are allowed.");
  return false;
}

void callLibrary(const std::string& library, const std::string& procedure) {
  const std::string file = library + ".dll";
  if (procedure.empty()) {
    debugLine("Formara: Calling transformation " + file);
    host().callTransform(file.c_str(), nullptr);
    return;
  }
  // Library Orders with procedure Save becomes Orders.dll and T7_Func_Save.
  const std::string entry = "T7_Func_" + procedure;
  debugLine("Formara: Calling transformation " + file + "/" + entry);
  if (host().callTransform(file.c_str(), entry.c_str())) return;
  debugLine("  Error calling transformation");
  showFormaraMessage("Formara: Could not call " + entry + " in " + file + ".");
}

}  // namespace

void callHandlerTransformation(const std::string& transformation, const std::string& procedure) {
  const std::string library = transformation.empty() ? "main" : transformation;
  if (plainNames(library, procedure)) callLibrary(library, procedure);
  debugLine("Return from transformation");
  // Reached after a refused or failed call too, so that no event is left for the next one.
  deleteDialogEvents();
}

void deleteDialogEvents() {
  metamodel::Event::destroyAll();
  metamodel::TabChangeEvent::destroyAll();
  metamodel::ListBoxChangeEvent::destroyAll();
  metamodel::MultiLineTextBoxChangeEvent::destroyAll();
  metamodel::TreeNodeSelectEvent::destroyAll();
  metamodel::TreeNodeMoveEvent::destroyAll();
}

namespace {

void queueShowModalOf(const metamodel::Button& button) {
  // formOnClick wins; constantFormOnClick is asked only when the first gives no form.
  metamodel::Form target = button.formOnClick().at(0);
  if (target.isId(0)) target = button.constantFormOnClick().at(0);
  if (target.isId(0)) return;
  const metamodel::Command command = metamodel::Command::create();
  command.setInfo(u"ShowModal");
  command.receiver().add(target.asComponent());
  host().enqueueCommand();
}

// False when no modal dialog runs: then nothing more is done for the click.
bool closeInnermostModalDialog() {
  DialogForm* window = findOpenDialogForm(currentDialogForm());
  if (window == nullptr) return false;
  // This ends the run only; the window is deleted, and the previous form made current again, when
  // showFormModal unwinds.
  window->endModalRun(AbortResult);
  unregisterForm(currentDialogForm());
  currentDialogForm() = metamodel::Form();
  return true;
}

}  // namespace

// The order matters: the links are read from the button before its form can be destroyed. A button
// that should close a dialog when none is open stops there, and its form is not deleted.
void performButtonClick(const metamodel::Button& button) {
  queueShowModalOf(button);
  if (button.getCloseOnClick() && !closeInnermostModalDialog()) return;
  if (!button.getDeleteOnClick()) return;
  const metamodel::Form form = findFormOfComponent(button.asComponent());
  if (form.isId(0)) return;
  // Objects that an open window still shows must not go: close its windows first.
  closeWindowsOf(form);
  form.destroy();
}

void raiseDialogEvent(const DialogForm& window, const metamodel::Component& component, std::u16string_view eventName,
                      const metamodel::Button& button) {
  const HandlerChoice choice = findEventHandler(window, component, eventName);
  if (!choice.raise) return;
  createDialogEvent(window, component, eventName);
  dispatchDialogEvent(choice.handler, button);
}

}  // namespace formara
