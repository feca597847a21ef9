#include "files/text_mode_file.h"

#include "platform/codepage.h"

namespace t7 {
namespace {

std::ios::openmode streamMode(TextModeFile::OpenMode mode) {
  return mode == TextModeFile::OpenMode::Truncate ? std::ios::binary | std::ios::trunc
                                                  : std::ios::binary | std::ios::app;
}

}  // namespace

TextModeFile::TextModeFile(const std::filesystem::path& path, OpenMode mode) {
  if (mode == OpenMode::EmptyThenAppend) {
    std::ofstream emptied(path, std::ios::binary | std::ios::trunc);
    if (!emptied) return;
  }
  stream_.open(path, streamMode(mode));
}

void TextModeFile::write(std::string_view text) {
  if (!isOpen()) return;
  size_t start = 0;
  for (size_t lineFeed = text.find('\n'); lineFeed != std::string_view::npos;
       lineFeed = text.find('\n', start)) {
    stream_.write(text.data() + start, static_cast<std::streamsize>(lineFeed - start));
    stream_.write("\r\n", 2);
    start = lineFeed + 1;
  }
  stream_.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

void TextModeFile::flush() {
  if (isOpen()) stream_.flush();
}

std::filesystem::path pathFromAnsi(std::string_view fileName) {
  return std::filesystem::path(platform::toUtf8(platform::ansiToWide(fileName)));
}

}  // namespace t7
