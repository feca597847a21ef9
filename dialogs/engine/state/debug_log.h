#pragma once
// The engine's trace, my_debug.txt in the current folder. While the event loop is busy the lines
// wait in memory, in their order, and are written together once it is idle, a command has run
// or a window closes: a keystroke in a long text box traces thousands of lines, and opening the
// file for each would stall the typing. A line that cannot be written is dropped; tracing never
// makes anything fail.
#include <string_view>

namespace formara {

void debugLine(std::string_view text) noexcept;
// Wide texts go into the file in the system code page.
void debugLine(std::string_view prefix, std::u16string_view text) noexcept;
// Writes the lines waiting, as the idle event loop would.
void writeDebugLines() noexcept;

}  // namespace formara
