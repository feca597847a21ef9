/*
 * Leads from a component to its form and on to the open window, and takes windows down again. How
 * closeWindow ends a window depends on its state: a modal one is only told to stop, since the code
 * that ran it deletes it, while any other is detached and freed later.
 */
#include "commands/form_windows.h"

#include <QMdiSubWindow>

#include "forms/dialog_form.h"
#include "state/dialog_host.h"
#include "state/open_dialogs.h"

namespace formara {

metamodel::Form findFormOfComponent(const metamodel::Component& component) {
  metamodel::Component top = component;
  // A container chain that runs in a circle has no form on top.
  for (int32_t steps = 0; top.container().count() > 0; ++steps) {
    if (steps > 100000) return metamodel::Form();
    top = top.container().at(0).asComponent();
  }
  return top.isKindOfForm() ? top.asForm() : metamodel::Form();
}

DialogForm* findDialogFormOfComponent(const metamodel::Component& component) {
  const metamodel::Form form = findFormOfComponent(component);
  return form.isId(0) ? nullptr : findOpenDialogForm(form);
}

DialogForm* createDialogWindow(const metamodel::Form& form) { return new DialogForm(host().mainWindow(), form); }

void releaseWindow(DialogForm& window) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
    // The frame would delete the window as its child, so the window is taken out first.
    frame->setWidget(nullptr);
    frame->deleteLater();
  }
  window.hide();
  window.deleteLater();
}

void closeWindow(DialogForm& window) {
  if (window.inModalRun()) {
    window.endModalRun(AbortResult);
  } else {
    releaseWindow(window);
  }
}

void closeWindowsOf(const metamodel::Form& form) {
  if (form.id() == currentDialogForm().id()) currentDialogForm() = metamodel::Form();
  std::vector<QPointer<DialogForm>> windows;
  for (const OpenDialog& entry : openDialogs()) {
    if (entry.form.id() == form.id()) windows.push_back(entry.window);
  }
  // The pointers are gathered before the entries go, and the entries go before closing starts,
  // which may change the registry itself.
  std::erase_if(openDialogs(), [&](const OpenDialog& entry) { return entry.form.id() == form.id(); });
  for (const QPointer<DialogForm>& window : windows) {
    if (window) closeWindow(*window);
  }
}

}  // namespace formara
