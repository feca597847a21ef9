#pragma once
// Number, text and date conversions with the behaviour of the VCL functions of the same names.
// The system's separators come from one FormatSettings value, never from the process locale.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/wide_string.h"

namespace platform {

class VL_PLATFORM_API EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FormatSettings {
  char16_t decimalSeparator = u'.';
  char16_t timeSeparator = u':';
  char16_t dateSeparator = u'.';
};

VL_PLATFORM_API const FormatSettings& formatSettings();
VL_PLATFORM_API void setFormatSettings(const FormatSettings& settings);

// Decimal, or hexadecimal with "$" or "0x"; leading blanks and a sign allowed, nothing after.
VL_PLATFORM_API int32_t StrToInt(std::u16string_view text);
VL_PLATFORM_API int32_t StrToIntDef(std::u16string_view text, int32_t fallback);
VL_PLATFORM_API bool TryStrToInt(std::u16string_view text, int32_t& value);
VL_PLATFORM_API WideString IntToStr(int64_t value);
// The digits IntToStr gives, added to the end of a text without a string of their own.
VL_PLATFORM_API void AppendInt(WideString& text, int64_t value);

// Blanks around the number allowed; the decimal separator of the format settings.
VL_PLATFORM_API double StrToFloat(std::u16string_view text);
VL_PLATFORM_API bool TryStrToFloat(std::u16string_view text, double& value);
// General format with 15 significant digits: "0.1", "1E20", "1.5E-5", "-3".
VL_PLATFORM_API WideString FloatToStr(double value);

// Characters up to the blank (code 32) are trimmed; case changes touch a-z and A-Z only.
VL_PLATFORM_API WideString Trim(std::u16string_view text);
VL_PLATFORM_API WideString TrimLeft(std::u16string_view text);
VL_PLATFORM_API WideString TrimRight(std::u16string_view text);
VL_PLATFORM_API WideString UpperCase(std::u16string_view text);
VL_PLATFORM_API WideString LowerCase(std::u16string_view text);

struct DateTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Local time now; only callers that need the clock use it, tests pass their own values.
VL_PLATFORM_API DateTime Now();
VL_PLATFORM_API bool IsValidDateTime(const DateTime& value);

// Patterns as the VCL's FormatDateTime: yyyy yy m mm d dd h hh n nn s ss z zzz, "m" after
// an hour field meaning minutes, ":" and "/" the time and date separators, quoted literals.
VL_PLATFORM_API WideString FormatDateTime(std::u16string_view pattern, const DateTime& value);

}  // namespace platform
