#pragma once
// Conversions in the code page of the main window's project font character set.
#include <string>
#include <string_view>

#include "platform/wide_string.h"

namespace head::detail {

std::string wideToProjectAnsi(std::u16string_view text);
WideString projectAnsiToWide(std::string_view text);

}  // namespace head::detail
