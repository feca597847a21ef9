#pragma once
// The dialog engine's debug log, "my_debug.txt" in the current folder.
#include <string_view>

namespace formara {

// Appends the line; a log that cannot be opened loses it and nothing else happens.
void appendDebugLine(std::string_view line) noexcept;

}  // namespace formara
