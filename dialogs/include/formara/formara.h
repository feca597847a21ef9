#pragma once
// The dialog engine's entries, which the head library finds by name in Formara.so.
#define FORMARA_API __attribute__((visibility("default")))

extern "C" {

// Carries out the dialog command at the head of the command chain and leaves it there.
FORMARA_API void ExecuteDialogCommand() noexcept;
// Writes the open forms' places back and releases them.
FORMARA_API void FinalizeFormara() noexcept;
FORMARA_API void CloseAllDialogWindows() noexcept;

}  // extern "C"
