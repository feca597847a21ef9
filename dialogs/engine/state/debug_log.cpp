#include "state/debug_log.h"

#include <string>

#include "metamodel/conversions.h"
#include "run/debug_log.h"

namespace formara {

void debugLine(std::string_view text) noexcept { appendDebugLine(text); }

void debugLine(std::string_view prefix, std::u16string_view text) noexcept {
  try {
    appendDebugLine(std::string(prefix) + metamodel::toAnsiString(text));
  } catch (...) {
    // A text that cannot be converted is not worth failing the dialog for.
  }
}

}  // namespace formara
