#include "run/debug_log.h"

#include <cstdio>
#include <string>

namespace formara {
namespace {

// Far more than a burst of typing leaves; a larger store is written before it grows further.
constexpr size_t kLargestHeldText = size_t{4} << 20;

// Opened and closed per write, so that what is written is on disk even if the program dies next.
void appendToFile(std::string_view text, std::string_view lineEnd) noexcept {
  std::FILE* file = std::fopen("my_debug.txt", "ab");
  if (file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fwrite(lineEnd.data(), 1, lineEnd.size(), file);
  std::fclose(file);
}

class HeldLines {
 public:
  ~HeldLines() { write(); }

  bool held = false;
  std::string text;

  void write() noexcept {
    held = false;
    if (text.empty()) return;
    appendToFile(text, "");
    text.clear();
  }
};

HeldLines& heldLines() {
  static HeldLines lines;
  return lines;
}

}  // namespace

void appendDebugLine(std::string_view line) noexcept {
  HeldLines& lines = heldLines();
  if (!lines.held) {
    appendToFile(line, "\n");
    return;
  }
  try {
    lines.text.append(line).push_back('\n');
  } catch (...) {
    return;  // no room: the line is lost, as when the file cannot be opened
  }
  if (lines.text.size() > kLargestHeldText) {
    appendToFile(lines.text, "");
    lines.text.clear();
  }
}

void holdDebugLines() noexcept { heldLines().held = true; }

bool debugLinesHeld() noexcept { return heldLines().held; }

void writeHeldDebugLines() noexcept { heldLines().write(); }

}  // namespace formara
