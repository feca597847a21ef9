#pragma once
// Output files of the runtime (the statement trace, the files transformations write) are text
// files with CR LF line ends, as a text-mode stream writes them on the system the tools were
// made for: every line feed of the text goes out as carriage return and line feed.
//
// What is written is held until it is flushed and then handed to the system in one write on the
// file's descriptor, which keeps it when the process dies right after.
#include <filesystem>
#include <string>
#include <string_view>

namespace t7 {

class TextModeFile {
 public:
  enum class OpenMode {
    Truncate,         // create or empty, then write from the start
    Append,           // create when missing, write at the end
    EmptyThenAppend,  // create or empty, then every write goes to the current end
  };

  TextModeFile(const std::filesystem::path& path, OpenMode mode);
  // Flushes and closes the file.
  ~TextModeFile();
  TextModeFile(const TextModeFile&) = delete;
  TextModeFile& operator=(const TextModeFile&) = delete;

  bool isOpen() const { return descriptor_ >= 0; }
  // Holds the text until the next flush; writes nothing when the file could not be opened.
  void write(std::string_view text);
  void flush();

 private:
  int descriptor_ = -1;
  std::string held_;
};

// The 8-bit name a transformation passes (system code page) as a file-system path.
std::filesystem::path pathFromAnsi(std::string_view fileName);

}  // namespace t7
