#pragma once
// Debugging aids that once drew on the screen at fixed places. Nothing is drawn here: each
// drawing becomes a line appended to "debug_output.txt" in the current folder, giving the
// place and the exact text between double quotes, in the system code page. Lines are never
// removed, as the drawings were never cleared.
#include <cstdint>
#include <string>

#include "head/export.h"

extern "C" {

// The value in decimal, padded with blanks to 11 characters, at 50,25 (or at 50,y).
VL_MAVOLIB_API void DebugOutput(int32_t value) noexcept;
VL_MAVOLIB_API void DebugOutputY(int32_t value, int32_t y) noexcept;
// The value in hexadecimal, padded with blanks to 11 characters, at 50,25 (or at 50,y).
VL_MAVOLIB_API void DebugOutputX(int32_t value) noexcept;
VL_MAVOLIB_API void DebugOutputXY(int32_t value, int32_t y) noexcept;
// Text at 50,40.
VL_MAVOLIB_API void DebugOutputC(const char* text) noexcept;
VL_MAVOLIB_API void DebugOutputA(const std::string& text) noexcept;
VL_MAVOLIB_API void DebugOutputW(const char16_t* text) noexcept;
// "X" at 50,25, then each byte as two upper-case hexadecimal digits at the current position.
VL_MAVOLIB_API void DebugOutputCX(const unsigned char* bytes, int32_t count) noexcept;

}  // extern "C"
