#pragma once
// The engine-wide state: the open dialog windows in the order they opened, and the form of the
// innermost modal run. Windows are held by QPointer, so a window freed behind the registry's
// back reads as null instead of dangling.
#include <QPointer>
#include <utility>
#include <vector>

#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

struct OpenDialog {
  metamodel::Form form;
  QPointer<DialogForm> window;
};

std::vector<OpenDialog>& openDialogs();
metamodel::Form& currentDialogForm();

// The window of the first entry for the form, or null.
DialogForm* findOpenDialogForm(const metamodel::Form& form);
void registerDialog(const metamodel::Form& form, DialogForm* window);
// Removes the first entry for the form; false when it has none.
bool unregisterForm(const metamodel::Form& form);
// Removes every entry of the window.
void unregisterWindow(const DialogForm* window);

}  // namespace formara
