#include "repository/file_dialogs.h"

#include <optional>

#include "platform/ui_services.h"

namespace {

int TakeChosenFile(const std::optional<WideString>& chosen, BSTR* fileName) {
  if (!chosen) return 0;
  if (fileName) {
    SysFreeString(*fileName);
    *fileName = platform::allocBstr(*chosen);
  }
  return 1;
}

// Texts end at their zero character, so both BSTRs and plain strings serve.
WideString TextOf(const char16_t* text) { return text ? WideString(text) : WideString(); }

}  // namespace

extern "C" {

// The owner window is the platform's choice; the dialogs ask for an existing file, and for
// the save dialog add the extension and ask before replacing, as the platform's dialogs do.
int myOpenFileDialogX(intptr_t, const char16_t* title, const char16_t* filter, const char16_t* initialFolder,
                      BSTR* fileName) {
  platform::FileDialogRequest request;
  request.caption = TextOf(title);
  request.filter = TextOf(filter);
  request.folder = TextOf(initialFolder);
  return TakeChosenFile(platform::ui().chooseOpenFile(request), fileName);
}

int mySaveFileDialogX(intptr_t, const char16_t* title, const char16_t* filter, const char16_t* defaultExtension,
                      const char16_t* initialFolder, BSTR* fileName) {
  platform::FileDialogRequest request;
  request.caption = TextOf(title);
  request.filter = TextOf(filter);
  request.defaultExtension = TextOf(defaultExtension);
  request.folder = TextOf(initialFolder);
  if (fileName) request.fileName = platform::bstrText(*fileName);
  return TakeChosenFile(platform::ui().chooseSaveFile(request), fileName);
}

}
