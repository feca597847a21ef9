#pragma once
// The dialog engine's debug log, "my_debug.txt" in the current folder.
#include <string_view>

namespace formara {

// Appends the line; a log that cannot be opened loses it and nothing else happens.
void appendDebugLine(std::string_view line) noexcept;

// From here on appended lines wait in memory, in their order, until writeHeldDebugLines: a
// burst of lines then costs one write instead of one opening of the file per line. Lines still
// held when the program ends are written then.
void holdDebugLines() noexcept;
bool debugLinesHeld() noexcept;
// Appends the held lines to the file in one go; lines are appended one by one again after it.
void writeHeldDebugLines() noexcept;

}  // namespace formara
