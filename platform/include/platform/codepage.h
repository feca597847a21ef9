#pragma once
// Conversion between UTF-16 and 8-bit text in Windows code pages (by number) through iconv.
// Characters a code page cannot hold become "?", bytes it does not define become the
// character of the same number, so no byte is lost on a round trip.
#include <string>
#include <string_view>

#include "platform/wide_string.h"

namespace platform {

constexpr int kCodePageUtf8 = 65001;
constexpr int kDefaultSystemCodePage = 1257;

// The code page of the system's 8-bit texts (files, log, scripts); single-byte by default.
VL_PLATFORM_API int systemCodePage();
VL_PLATFORM_API void setSystemCodePage(int codePage);

VL_PLATFORM_API std::string wideToCodePage(std::u16string_view text, int codePage);
VL_PLATFORM_API WideString codePageToWide(std::string_view text, int codePage);

// The system code page's forms.
VL_PLATFORM_API std::string wideToAnsi(std::u16string_view text);
VL_PLATFORM_API WideString ansiToWide(std::string_view text);

// True when the code page holds every character of the text, so an 8-bit form loses nothing.
VL_PLATFORM_API bool codePageHolds(std::u16string_view text, int codePage);

}  // namespace platform
