#pragma once
// The text of a repository message: each argument cut to its first 250 characters, the
// printf-style format filled with them, the result cut to 1023 characters. A format that does
// not fit its arguments is taken as written.
#include <cstddef>
#include <string_view>

#include "platform/wide_string.h"

// Characters of each argument a message shows.
constexpr size_t kMessageArgumentLength = 250;

WideString FormatMessage(std::u16string_view format, std::u16string_view a1, std::u16string_view a2,
                         std::u16string_view a3);
