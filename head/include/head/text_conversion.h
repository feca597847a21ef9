#pragma once
// Conversion between wide text and 8-bit text in the code page of the project font's
// character set.
#include <cstdint>
#include <string>

#include "head/export.h"
#include "platform/bstr.h"

extern "C" {

// The Windows code page of a font character set; 0 (the system's default code page) for a
// character set outside the table.
VL_MAVOLIB_API int32_t CharsetToCodePage(int32_t charset) noexcept;

VL_MAVOLIB_API std::string VL_Mavo_WideToAnsi(const char16_t* text) noexcept;
// The result is a new string that the receiver frees.
VL_MAVOLIB_API BSTR VL_Mavo_AnsiToWide(const std::string& text) noexcept;

}  // extern "C"
