#pragma once
// The open and save dialogs exported for other libraries. Texts are the caller's; the filter
// separates its parts with "|" ("XML files (*.xml)|*.xml|All files (*.*)|*.*").
#include <cstdint>

#include "platform/bstr.h"
#include "repository/export.h"

extern "C" {
// 1 when the user chose an existing file (fileName receives a new string with its path, the
// old one freed), 0 when cancelled. `owner` is the owner window's handle or 0.
OXU_REP_API int myOpenFileDialogX(intptr_t owner, const char16_t* title, const char16_t* filter,
                                  const char16_t* initialFolder, BSTR* fileName);
// As the open dialog; fileName holds the proposed name on entry. The default extension is
// added, and replacing an existing file is asked first.
OXU_REP_API int mySaveFileDialogX(intptr_t owner, const char16_t* title, const char16_t* filter,
                                  const char16_t* defaultExtension, const char16_t* initialFolder,
                                  BSTR* fileName);
}
