#pragma once
// Reads the stored look and geometry texts of the repository from left to right. The texts the
// host writes are complete, but a text edited by hand may end early or lack separators: every
// reader stops at the end of the text and answers 0 (or nothing) for what is missing there.
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"

namespace host {

class StoredTextReader {
 public:
  explicit StoredTextReader(std::u16string_view text) : text_(text) {}

  bool AtEnd() const { return position_ >= text_.size(); }
  char16_t Peek() const { return AtEnd() ? u'\0' : text_[position_]; }
  // Passes over one character, whatever it is ("[", "]" or ";").
  void Skip();

  // An optional "-" and decimal digits, ended by ";", "," or "\" which is passed over. Another
  // ending is shown in a "Number error" box and the number is answered anyway.
  int32_t ReadNumber();
  uint8_t ReadByte() { return static_cast<uint8_t>(ReadNumber()); }
  // The characters up to the next ";" as a fraction with a decimal comma; the ";" is passed over.
  // At the end of the text 0; a text that is no number is shown in a "Number error" box and answers 0.
  float ReadFloat();
  // The count of characters before the next ";"; a text that ends first is shown in a
  // "String error" box.
  int32_t StringLength();
  // The characters before the next ";", which is passed over.
  WideString ReadString();

 private:
  std::u16string_view text_;
  size_t position_ = 0;
};

}  // namespace host
