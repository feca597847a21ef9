/*
 * Turns line feeds into CR LF while collecting text in memory, and passes the collected text to
 * the descriptor on flush or destruction. When the open failed, nothing is collected or written,
 * so callers may write without asking isOpen first.
 */
#include "files/text_mode_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/codepage.h"

namespace t7 {
namespace {

int openFlags(TextModeFile::OpenMode mode) {
  constexpr int kWriting = O_WRONLY | O_CREAT | O_CLOEXEC;
  switch (mode) {
    case TextModeFile::OpenMode::Truncate:
      return kWriting | O_TRUNC;
    case TextModeFile::OpenMode::Append:
      // With O_APPEND the system moves to the current end before each write, even when another
      // process has lengthened the file.
      return kWriting | O_APPEND;
    case TextModeFile::OpenMode::EmptyThenAppend:
      return kWriting | O_TRUNC | O_APPEND;
  }
  return kWriting;
}

}  // namespace

TextModeFile::TextModeFile(const std::filesystem::path& path, OpenMode mode)
    : descriptor_(::open(path.c_str(), openFlags(mode), 0666)) {}

TextModeFile::~TextModeFile() {
  if (!isOpen()) return;
  flush();
  ::close(descriptor_);
}

void TextModeFile::write(std::string_view text) {
  if (!isOpen()) return;
  size_t start = 0;
  for (size_t lineFeed = text.find('\n'); lineFeed != std::string_view::npos;
       lineFeed = text.find('\n', start)) {
    // Carriage returns already in the text are kept, so callers end lines with a bare line feed:
    // "a\nb" goes out as "a\r\nb".
    held_.append(text.data() + start, lineFeed - start);
    held_.append("\r\n");
    start = lineFeed + 1;
  }
  held_.append(text.data() + start, text.size() - start);
}

// A text the system refuses (disk full, say) is lost, as a failed stream loses it.
void TextModeFile::flush() {
  size_t written = 0;
  while (isOpen() && written < held_.size()) {
    const ssize_t n = ::write(descriptor_, held_.data() + written, held_.size() - written);
    // Interrupted before anything was written, so the same part is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // The system may take less than it was given; the loop goes on with the rest.
    written += static_cast<size_t>(n);
  }
  held_.clear();
}

std::filesystem::path pathFromAnsi(std::string_view fileName) {
  return std::filesystem::path(platform::toUtf8(platform::ansiToWide(fileName)));
}

}  // namespace t7
