/*
 * Reads and writes whole text files in two forms: UTF-16 with the low byte first behind the mark
 * FF FE, or ANSI bytes without a mark. ReadTextFile looks for the mark first, then opens the file
 * again to read it in the form found. WriteTextFile picks the form by whether the system's code
 * page can hold the text. Failures are shown to the user at the point where they occur, so a
 * caller need not show them again.
 */
#include "repository/text_files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "files/file_failures.h"
#include "platform/codepage.h"
#include "platform/path.h"
#include "platform/vcl.h"

namespace {

constexpr size_t kAnsiChunk = 512000;
// Must stay even, so that no two-byte unit is split between chunks.
constexpr size_t kUnicodeChunk = 1024000;
constexpr unsigned char kMark[] = {0xFF, 0xFE};

// unique_ptr calls this only for a non-null pointer, so a failed fopen is never passed to fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForReading(const std::string& fileName) {
  File file(std::fopen(fileName.c_str(), "rb"));
  if (!file) ShowFileFailure(errno, u"Unable to open file %s.", platform::fromUtf8(fileName));
  return file;
}

void ShowReadFailure(const std::string& fileName) {
  ShowFileFailure(errno, u"Unable to read from file %s.", platform::fromUtf8(fileName));
}

// Reads the rest of the file chunk by chunk, handing each chunk to `take`; a read error is
// shown and ends the reading.
template <typename Take>
void ReadChunks(std::FILE* file, const std::string& fileName, size_t chunkSize, Take take) {
  std::string chunk(chunkSize, '\0');
  for (;;) {
    const size_t read = std::fread(chunk.data(), 1, chunkSize, file);
    if (read > 0) take(std::string_view(chunk.data(), read));
    // A full chunk may have more behind it, while a short one means the end or an error. A file of
    // exactly 512000 ANSI bytes therefore takes a second read, which returns 0.
    if (read == chunkSize) continue;
    if (std::ferror(file)) ShowReadFailure(fileName);
    return;
  }
}

// Without a zero byte find gives npos, and substr then keeps all the bytes.
std::string_view UpToZero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

void AppendUtf16(WideString& text, std::string_view bytes) {
  // Clears the lowest bit: 5 bytes give 4, and a lone last byte is dropped.
  const size_t even = bytes.size() & ~size_t{1};
  for (size_t at = 0; at < even; at += 2) {
    // Where char is signed, E9 00 would become 0xFFE9 without the unsigned casts; with them it is
    // 0x00E9.
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                                static_cast<unsigned char>(bytes[at + 1]) << 8);
    if (unit == 0) return;
    text.push_back(unit);
  }
}

// The low byte goes first whatever the machine's own order: the single unit 0x0041 gives FF FE 41
// 00.
std::string Utf16WithMark(std::u16string_view text) {
  std::string bytes(reinterpret_cast<const char*>(kMark), sizeof kMark);
  bytes.reserve(bytes.size() + 2 * text.size());
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

// Separates failures of the writing itself from the others, which are reported as a file that
// could not be created.
bool IsWriteError(int errorNumber) {
  return errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG || errorNumber == EIO;
}

// A crash during the write leaves the old file in place, never a half-written one.
bool WriteBytes(std::string_view bytes, const std::string& fileName) {
  if (platform::writeFileAtomically(fileName, bytes)) return true;
  // Saved before fromUtf8 runs, since a library call may change errno.
  const int errorNumber = errno;
  const WideString name = platform::fromUtf8(fileName);
  if (IsWriteError(errorNumber)) {
    ShowFileFailure(errorNumber, u"Unable to write %s bytes to file %s.",
                    platform::IntToStr(static_cast<int64_t>(bytes.size())), name);
  } else {
    ShowFileFailure(errorNumber, u"Unable to create file %s.", name);
  }
  return false;
}

}  // namespace

// Answers 1 with the mark, 0 without it and -1 when the file cannot be opened or read. A file
// shorter than two bytes counts as having no mark.
int HasUnicodeMark(const std::string& fileName) {
  const File file = OpenForReading(fileName);
  if (!file) return -1;
  unsigned char start[2] = {0, 0};
  const size_t read = std::fread(start, 1, sizeof start, file.get());
  if (std::ferror(file.get())) {
    ShowReadFailure(fileName);
    return -1;
  }
  return read == sizeof start && start[0] == kMark[0] && start[1] == kMark[1] ? 1 : 0;
}

// Only a failed open gives nullopt; after a read error the text gathered so far is returned.
std::optional<std::string> ReadAnsiFile(const std::string& fileName) {
  const File file = OpenForReading(fileName);
  if (!file) return std::nullopt;
  std::string text;
  ReadChunks(file.get(), fileName, kAnsiChunk, [&](std::string_view chunk) { text.append(UpToZero(chunk)); });
  return text;
}

std::optional<WideString> ReadTextFile(std::u16string_view fileName) {
  const std::string name = platform::toUtf8(fileName);
  const int mark = HasUnicodeMark(name);
  if (mark < 0) return std::nullopt;
  if (mark == 0) {
    const std::optional<std::string> bytes = ReadAnsiFile(name);
    if (!bytes) return std::nullopt;
    return platform::ansiToWide(*bytes);
  }
  const File file = OpenForReading(name);
  if (!file) return std::nullopt;
  WideString text;
  // The newly opened file starts at the mark, which would otherwise become the first character,
  // U+FEFF.
  if (std::fseek(file.get(), sizeof kMark, SEEK_SET) != 0) {
    ShowReadFailure(name);
    return text;
  }
  ReadChunks(file.get(), name, kUnicodeChunk, [&](std::string_view chunk) { AppendUtf16(text, chunk); });
  return text;
}

bool WriteAnsiFile(std::string_view text, const std::string& fileName) { return WriteBytes(text, fileName); }

bool WriteTextFile(std::u16string_view text, std::u16string_view fileName) {
  const std::string name = platform::toUtf8(fileName);
  if (platform::codePageHolds(text, platform::systemCodePage())) return WriteBytes(platform::wideToAnsi(text), name);
  return WriteBytes(Utf16WithMark(text), name);
}
