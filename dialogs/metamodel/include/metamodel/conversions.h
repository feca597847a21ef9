#pragma once
// The text forms in which the repository keeps dialog attribute values, and the 8-bit texts of
// the dialog engine (names, log lines, messages) in the system code page. No conversion fails:
// a text that is not a number reads as 0.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/wide_string.h"

namespace metamodel {

using AnsiString = std::string;

// Decimal, blanks before the number allowed, nothing after it; out of range reads as 0.
int32_t toInt(std::u16string_view text);
// The platform's number format; where that fails, one "," standing for the decimal point is
// accepted too. A value single precision cannot hold reads as 0, never as infinity.
float toFloat(std::u16string_view text);
// False for "0" and "false" in any letter case, and for the empty text; true for all else.
bool toBool(std::u16string_view text);

WideString intToWide(int32_t value);
// General format, up to 15 significant digits of the value widened to double.
WideString floatToWide(float value);
WideString boolToWide(bool value);

std::string toStdString(std::u16string_view text);
std::string wideToStdString(std::u16string_view text);
AnsiString toAnsiString(std::u16string_view text);
WideString toWideString(std::string_view text);

}  // namespace metamodel
