#pragma once
// Libraries loaded by file name: transformation libraries from the tool folder, else the
// runtime folder; the dialog engine and the property dialog from the runtime folder. Library
// names a caller gives are plain file names ("main.dll"); names with a folder part are refused
// with a message. No library is ever unloaded; a missing library or entry answers 0 silently.
#include <cstdint>

#include "head/export.h"

extern "C" {

// Without an entry name, calls T7_LibMain; with one, T7_StartSession, that entry and
// T7_EndSession. 1 when everything was found and called, and the chain has been walked.
VL_MAVOLIB_API int32_t VL_Mavo_CallTransform(const char* libraryName, const char* entryName) noexcept;
// Calls the named entry of the dialog engine; 1 when called.
VL_MAVOLIB_API int32_t VL_Mavo_CallFormara(const char* entryName) noexcept;
// Calls the property dialog; 1 when called.
VL_MAVOLIB_API int32_t VL_Mavo_ShowPropertyDialog() noexcept;
// Asks for the entry of the library to be called at shut-down. Each name is cut to 64
// characters; a later request replaces an earlier one.
VL_MAVOLIB_API void VL_Mavo_CallAtExit(const char* libraryName, const char* entryName) noexcept;

}  // extern "C"
