#pragma once
// A user's action in a dialog becomes a D#Event only when the dialog asks for it: a
// D#EventHandler of the component names the event and the procedure to run; a dialog without
// any handler raises every event for the main library's entry.
#include <string>
#include <string_view>

#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

struct HandlerChoice {
  bool raise = false;
  metamodel::EventHandler handler;  // none: the main library's entry
};

// A button "Click" nobody handles still carries out the button's own behaviour here.
HandlerChoice findEventHandler(const DialogForm& window, const metamodel::Component& component,
                               std::u16string_view eventName);
void createDialogEvent(const DialogForm& window, const metamodel::Component& component, std::u16string_view eventName);
// Runs the handler's procedure, then the button's own behaviour when a button is given.
void dispatchDialogEvent(const metamodel::EventHandler& handler, const metamodel::Button& button);
// Library and procedure as plain names; empty library: "main"; empty procedure: the main entry.
void callHandlerTransformation(const std::string& transformation, const std::string& procedure);
// Opens the button's form, closes the innermost modal dialog, deletes the button's form.
void performButtonClick(const metamodel::Button& button);

// The three steps in one: find the handler, create the event, dispatch it.
void raiseDialogEvent(const DialogForm& window, const metamodel::Component& component, std::u16string_view eventName,
                      const metamodel::Button& button);

// Deletes every D#Event, subclasses included.
void deleteDialogEvents();
// True for a name that can only name a library file or an entry in it: letters, digits, "_".
bool isPlainName(std::string_view name);

}  // namespace formara
