/*
 * Cuts the text into units, each the words up to a comma or brace plus that delimiter, moving one
 * shared position forward. A caller repeats Next until it returns false, then asks whether a quote
 * was left open.
 */
#include "persistence/text_scanner.h"

#include "persistence/keywords.h"

namespace textformat {
namespace {

bool IsDelimiter(char16_t c) { return c == u',' || c == u'{' || c == u'}'; }
bool IsSeparator(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

void TextScanner::SkipBlanks() {
  while (at_ < text_.size() && IsSeparator(text_[at_])) ++at_;
}

bool TextScanner::ReadQuoted(WideString& text) {
  ++at_;
  for (;;) {
    const size_t quote = text_.find(u'"', at_);
    if (quote == std::u16string_view::npos) {
      unterminated_ = true;
      at_ = text_.size();
      return false;
    }
    text.append(text_.substr(at_, quote - at_));
    at_ = quote + 1;
    // A doubled quote stands for one quote and the word goes on: "a""b" reads as a"b.
    if (at_ >= text_.size() || text_[at_] != u'"') return true;
    text.push_back(u'"');
    ++at_;
  }
}

bool TextScanner::ReadWord(TextWord& word) {
  word = TextWord{};
  // Quoted text skips the keyword lookup, so a quoted keyword stays a plain value.
  if (text_[at_] == u'"') return ReadQuoted(word.text);
  const size_t start = at_;
  while (at_ < text_.size() && text_[at_] != u' ' && !IsDelimiter(text_[at_])) ++at_;
  word.text.assign(text_.substr(start, at_ - start));
  word.token = IdentifyKeyword(word.text);
  return true;
}

bool TextScanner::Next(TextUnit& unit) {
  unit = TextUnit{};
  SkipBlanks();
  if (at_ >= text_.size()) return false;
  while (at_ < text_.size() && !IsDelimiter(text_[at_])) {
    TextWord word;
    // An unclosed quote ends the scan and drops the unit, even words already read.
    if (!ReadWord(word)) return false;
    // Words past the second belong to no attribute; the unit keeps its first two.
    if (unit.wordCount == 0) unit.first = std::move(word);
    if (unit.wordCount == 1) unit.second = std::move(word);
    ++unit.wordCount;
    SkipBlanks();
  }
  if (at_ < text_.size()) unit.delimiter = text_[at_++];
  return true;
}

}  // namespace textformat
