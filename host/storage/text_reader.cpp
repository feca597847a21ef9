/*
 * Reads numbers, fractions and strings from a stored text by moving one position forward, so
 * callers must ask for fields in the order they were written. A malformed field raises a warning
 * box and reading goes on. ReadFloat builds on ReadString, which gets its length from
 * StringLength.
 */
#include "storage/text_reader.h"

#include "platform/ui_services.h"
#include "platform/vcl.h"

namespace host {
namespace {

bool isNumberEnd(char16_t c) { return c == u';' || c == u',' || c == u'\\'; }

void showStoredTextError(std::u16string_view caption, const WideString& text) {
  platform::showMessage(caption, text, platform::MessageIcon::Warning);
}

}  // namespace

void StoredTextReader::Skip() {
  if (!AtEnd()) ++position_;
}

int32_t StoredTextReader::ReadNumber() {
  if (AtEnd()) return 0;
  const bool negative = Peek() == u'-';
  if (negative) ++position_;
  // Wraps as 32-bit arithmetic does rather than overflowing.
  uint32_t magnitude = 0;
  while (!AtEnd() && Peek() >= u'0' && Peek() <= u'9')
    magnitude = magnitude * 10u + uint32_t(text_[position_++] - u'0');
  // Negating while still unsigned lets "-2147483648" come out exact, with no signed overflow.
  const int32_t value = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
  if (AtEnd()) {
    showStoredTextError(u"Number error", u"Number without ending ");
    return value;
  }
  // A wrong ending is consumed too: "12x7;" answers 12 and the next read starts at the 7.
  const char16_t ending = text_[position_++];
  if (!isNumberEnd(ending)) showStoredTextError(u"Number error", WideString(u"Number without ending ") + ending);
  return value;
}

float StoredTextReader::ReadFloat() {
  if (AtEnd()) return 0;
  const WideString digits = ReadString();
  // A copy takes the system's separator, so the message can still quote the stored text.
  WideString pointed = digits;
  for (char16_t& c : pointed) {
    if (c == u',') c = platform::formatSettings().decimalSeparator;
  }
  double value = 0;
  if (!platform::TryStrToFloat(pointed, value)) {
    showStoredTextError(u"Number error", u"'" + digits + u"' is not a valid floating point value");
    return 0;
  }
  return static_cast<float>(value);
}

int32_t StoredTextReader::StringLength() {
  const size_t end = text_.find(u';', position_);
  if (end == std::u16string_view::npos) {
    showStoredTextError(u"String error", u"String without ending ");
    return static_cast<int32_t>(text_.size() - std::min(position_, text_.size()));
  }
  return static_cast<int32_t>(end - position_);
}

WideString StoredTextReader::ReadString() {
  if (AtEnd()) return {};
  // Without a ";" this is the whole remainder, and the Skip below then does nothing.
  const size_t length = static_cast<size_t>(StringLength());
  WideString text(text_.substr(position_, length));
  position_ += length;
  Skip();
  return text;
}

}  // namespace host
