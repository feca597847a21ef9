#pragma once
// The dialog objects of the export dialogs: each made with its attributes, then linked into its
// container, which shows its components in the order of their links; and the controls of the
// dialog in which the handled event happened, found again by their ids and captions.
#include <string>

#include "t7/var.h"

namespace t7main::export_dialog {

// A new object of the class; the trace marks one that was not made.
t7::T7_Var_2 newObject(const std::string& className);
// The link, and the trace's mark when it is missing afterwards.
void link(t7::T7_Var_2& from, const std::string& role, const t7::T7_Var_2& to);
void putInto(t7::T7_Var_2& component, const t7::T7_Var_2& container);
// A container with the id (none when empty), last in its container.
t7::T7_Var_2 newContainer(const std::string& className, t7::T7_Var_2& container, const std::string& id);
// A label in a box of its own in the row, so that it stands above one column of the lists.
void addColumnLabel(t7::T7_Var_2& row, const std::string& caption);
// A list box of the id that takes the room it is given.
t7::T7_Var_2 newListBox(const std::string& id, bool multiSelect);
// The box "hb4" that ends both dialogs: "OK" (the default button, whose click runs the handler)
// and "Cancel" (the cancel button), both closing the form and having it deleted.
void addOkAndCancel(t7::T7_Var_2& form, const std::string& okHandler);
// The handler of the control's event, calling the procedure of the main library.
void addHandler(const t7::T7_Var_2& control, const std::string& eventName, const std::string& procedureName);
// Every item of the list box deleted.
void emptyList(const t7::T7_Var_2& list);
// A "Refresh" of the control, queued at once; the engine runs it after the handler.
void queueRefresh(const t7::T7_Var_2& control);

// The form of the event being handled; null when no event is there.
t7::T7_Var_2 eventForm();
// The list box of the id, or check box of the caption, in the form of the event being
// handled: an earlier dialog's controls of the same id may still be in the repository.
// Without an event, the first of the repository.
t7::T7_Var_2 listBoxOfDialog(const std::string& id);
t7::T7_Var_2 checkBoxOfDialog(const std::string& caption);

}  // namespace t7main::export_dialog
