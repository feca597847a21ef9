/*
 * Keeps the process-wide list of open dialogs and the current form. Forms are matched by id from
 * the front, so of two entries for one form the older is found and removed first.
 */
#include "state/open_dialogs.h"

#include <algorithm>

#include "forms/dialog_form.h"

namespace formara {
namespace {

std::vector<OpenDialog> gOpenDialogs;
metamodel::Form gCurrentDialogForm;

auto firstOf(const metamodel::Form& form) {
  return std::find_if(gOpenDialogs.begin(), gOpenDialogs.end(),
                      [&](const OpenDialog& entry) { return entry.form.id() == form.id(); });
}

}  // namespace

std::vector<OpenDialog>& openDialogs() { return gOpenDialogs; }
metamodel::Form& currentDialogForm() { return gCurrentDialogForm; }

DialogForm* findOpenDialogForm(const metamodel::Form& form) {
  const auto entry = firstOf(form);
  // Also null when the entry is there but its window has been destroyed.
  return entry == gOpenDialogs.end() ? nullptr : entry->window.data();
}

void registerDialog(const metamodel::Form& form, DialogForm* window) { gOpenDialogs.push_back({form, window}); }

bool unregisterForm(const metamodel::Form& form) {
  const auto entry = firstOf(form);
  if (entry == gOpenDialogs.end()) return false;
  gOpenDialogs.erase(entry);
  return true;
}

// Entries of a destroyed window read as null and no longer match its address, so unregister before
// destruction.
void unregisterWindow(const DialogForm* window) {
  std::erase_if(gOpenDialogs, [&](const OpenDialog& entry) { return entry.window == window; });
}

}  // namespace formara
