#pragma once
// The head library's message functions.
#include "head/export.h"

extern "C" {

// A warning box with an OK button, caption "Tolvo", showing the text as the project code
// page holds it.
VL_MAVOLIB_API void VL_Mavo_OkDialog(const char16_t* text) noexcept;
// Writes "ShowMessage" with DebugOutputC; always true.
VL_MAVOLIB_API bool VL_Mavo_ShowMessage() noexcept;

}  // extern "C"
