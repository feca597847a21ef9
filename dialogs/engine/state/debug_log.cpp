#include "state/debug_log.h"

#include <cstdio>
#include <string>

#include "metamodel/conversions.h"

namespace formara {

void debugLine(std::string_view text) noexcept {
  std::FILE* file = std::fopen("my_debug.txt", "a");
  if (file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fputc('\n', file);
  std::fclose(file);
}

void debugLine(std::string_view prefix, std::u16string_view text) noexcept {
  try {
    debugLine(std::string(prefix) + metamodel::toAnsiString(text));
  } catch (...) {
    // A text that cannot be converted is not worth failing the dialog for.
  }
}

}  // namespace formara
