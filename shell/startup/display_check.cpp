/*
 * Asks for three environment variables in turn and takes the first non-empty one as proof of a
 * display; without a given lookup, the process environment is asked.
 */
#include "startup/display_check.h"

#include <cstdlib>

namespace shell {

bool hasDisplay(const EnvironmentLookup& environment) {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const std::optional<std::string> value = environment(name);
    if (value && !value->empty()) return true;
  }
  return false;
}

bool hasDisplay() {
  return hasDisplay([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // A null pointer must not reach the string constructor.
    return value ? std::optional<std::string>(value) : std::nullopt;
  });
}

}  // namespace shell
