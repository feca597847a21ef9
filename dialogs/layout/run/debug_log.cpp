#include "run/debug_log.h"

#include <cstdio>

namespace formara {

// Opened and closed per line, so that every line is on disk even if the program dies next.
void appendDebugLine(std::string_view line) noexcept {
  std::FILE* file = std::fopen("my_debug.txt", "ab");
  if (file == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
  std::fclose(file);
}

}  // namespace formara
