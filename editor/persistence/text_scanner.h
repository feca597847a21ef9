#pragma once
// Cuts a diagram text into units: a lone delimiter, or one or two words ending with their
// delimiter (comma, opening or closing brace, or the end of the text).
#include <cstddef>
#include <string_view>

#include "platform/wide_string.h"

namespace textformat {

struct TextWord {
  WideString text;
  int token = 0;  // the keyword of a bare word, 0 for any other word and every quoted one
};

struct TextUnit {
  int wordCount = 0;
  TextWord first;
  TextWord second;
  char16_t delimiter = 0;  // 0 at the end of the text
};

class TextScanner {
 public:
  explicit TextScanner(std::u16string_view text) : text_(text) {}
  // False at the end of the text, or when the text ends inside quotes (`unterminated` is then set).
  bool Next(TextUnit& unit);
  bool Unterminated() const { return unterminated_; }

 private:
  void SkipBlanks();
  bool ReadWord(TextWord& word);
  bool ReadQuoted(WideString& text);

  std::u16string_view text_;
  size_t at_ = 0;
  bool unterminated_ = false;
};

}  // namespace textformat
