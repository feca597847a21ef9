#pragma once
// The engine's trace, my_debug.txt in the current folder: one line per call, the file opened,
// appended to and closed each time so every line is on disk at once. A line that cannot be
// written is dropped; tracing never makes anything fail.
#include <string_view>

namespace formara {

void debugLine(std::string_view text) noexcept;
// Wide texts go into the file in the system code page.
void debugLine(std::string_view prefix, std::u16string_view text) noexcept;

}  // namespace formara
