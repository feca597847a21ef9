#pragma once
// Qt aborts when it finds no window system; the program checks first and says so plainly.
#include <functional>
#include <optional>
#include <string>

namespace shell {

using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// True when a display is there or a window-system platform is chosen explicitly.
bool hasDisplay(const EnvironmentLookup& environment);
bool hasDisplay();

inline constexpr const char* kNoDisplayMessage =
    "vl_mavo: no display found. The program needs a graphical desktop: set DISPLAY or "
    "WAYLAND_DISPLAY (or QT_QPA_PLATFORM) and start it again.";

}  // namespace shell
