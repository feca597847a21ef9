#pragma once
// The tag-tree text form: "<name attr="value">text</name>" lines separated by CR LF, without
// header or comments. Files are 8-bit text, read and written byte for byte, but for the bytes of
// an element text that would not read back ("<", white space at its start): those are written
// as references "<#N>", N the byte's decimal value.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "tagtree/element.h"

namespace tagtree {

// Longest name, attribute value or element text the reader keeps; longer ones are cut.
inline constexpr std::size_t kMaxTextLength = 256;
// Reading stops as at the end of the file after this many bytes or this many nested elements,
// so a huge or hostile file costs bounded time, memory and stack.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxDepth = 64;

// The root element of the file, or none when the file cannot be opened, is not a regular file
// or holds no element. A malformed file gives the tree read up to the first byte that does not fit.
std::unique_ptr<TElement> ReadTagTreeFile(const std::filesystem::path& file);

// Appends the written form of elements to a byte string. A fresh writer has no start tag open.
class TagTreeWriter {
 public:
  void WriteTagTreeElement(const TElement& element);
  const std::string& bytes() const { return bytes_; }

 private:
  void closeStartTag(std::string_view ending);

  std::string bytes_;
  bool startTagOpen_ = false;
};

// The written form of the tree, stored through a temporary file and a rename; false on failure,
// with an existing file left as it was.
bool WriteTagTreeFile(const std::filesystem::path& file, const TElement& root);

}  // namespace tagtree
