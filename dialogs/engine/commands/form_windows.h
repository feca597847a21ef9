#pragma once
// Finding, opening and closing the windows of forms.
#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

// The top of the component's container chain when it is a D#Form, else none.
metamodel::Form findFormOfComponent(const metamodel::Component& component);
// The open window that shows the component, or null.
DialogForm* findDialogFormOfComponent(const metamodel::Component& component);

// A new window for the form, owned by the main window.
DialogForm* createDialogWindow(const metamodel::Form& form);
// Ends the modal run of the window, or releases a window that runs none. The registry entry
// is the caller's.
void closeWindow(DialogForm& window);
// A window out of its MDI frame, freed once the events queued for it are handled.
void releaseWindow(DialogForm& window);
// Closes and unregisters every open window of the form.
void closeWindowsOf(const metamodel::Form& form);

}  // namespace formara
