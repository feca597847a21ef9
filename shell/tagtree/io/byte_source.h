#pragma once
// Reads a file byte by byte through one fixed buffer. The end of the file, a read error and
// the byte limit all look the same to the reader: there are no more bytes.
#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tagtree {

class ByteSource {
 public:
  static constexpr std::size_t kBufferSize = 8192;

  // An unopened source is at its end at once.
  ByteSource(const std::filesystem::path& file, std::size_t byteLimit);

  bool isOpen() const { return file_ != nullptr; }
  bool atEnd();
  // The current byte; only valid while not at the end.
  unsigned char current() const {
    return returned_.empty() ? buffer_[position_] : static_cast<unsigned char>(returned_.back());
  }
  void advance();
  // Bytes taken too far: they come again, first to last, before the rest of the file.
  void giveBack(std::string_view bytes);
  // From now on the source answers that it is at its end.
  void stop() { stopped_ = true; }

 private:
  bool refill();

  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::array<unsigned char, kBufferSize> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  std::size_t bytesLeft_;
  bool stopped_ = false;
  // Given-back bytes, last to first, so that the next one is at the back.
  std::string returned_;
};

}  // namespace tagtree
