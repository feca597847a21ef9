/*
 * Converts paper lengths between hundredths of an inch and the text of a dialog, and turns a set
 * of margins by a quarter. FormatLength and ParseLength are inverses up to rounding, and both
 * cross to centimetres with the factor 254/100. The functions share no state.
 */
#include "printing/page_units.h"

#include <cstdint>

#include "platform/format.h"
#include "platform/muldiv.h"

namespace {

constexpr int64_t kLargestMargin = INT16_MAX;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::u16string FormatLength(int32_t value, bool centimetres) {
  // One inch, 100, becomes 254 and prints as 2.54.
  const int32_t v = centimetres ? platform::MulDiv(value, 254, 100) : value;
  return platform::Format(u"%i.%02i", {v / 100, v % 100});
}

std::u16string FormatPageSize(int32_t width, int32_t height, bool centimetres) {
  return FormatLength(width, centimetres) + u" x " + FormatLength(height, centimetres) +
         (centimetres ? u" cm" : u" inches");
}

std::optional<int32_t> ParseLength(std::u16string_view text, bool centimetres) {
  size_t at = 0;
  while (at < text.size() && text[at] == u' ') ++at;
  int64_t whole = 0;
  size_t digits = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
    whole = whole * 10 + (text[at] - u'0');
    // Stopping here keeps a long run of digits from overflowing the sum.
    if (whole > kLargestMargin) return std::nullopt;
  }
  int64_t fraction = 0;
  if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
    ++at;
    // Digits past the hundredths are read and ignored.
    for (int32_t place = 10; at < text.size() && IsDigit(text[at]); ++at, ++digits, place /= 10) {
      fraction += (text[at] - u'0') * place;
    }
  }
  while (at < text.size() && text[at] == u' ') ++at;
  // Digits on either side count, so ".5" and "5." pass but a lone point fails.
  if (digits == 0 || at != text.size()) return std::nullopt;
  int64_t value = whole * 100 + fraction;
  if (centimetres) value = platform::MulDiv(int32_t(value), 100, 254);
  if (value > kLargestMargin) return std::nullopt;
  return int32_t(value);
}

void RotateMargins(TPageSetupRecord& r, int32_t rotation, bool toLandscape) {
  if (rotation != 90 && rotation != 270) return;
  const int16_t left = r.leftMargin, top = r.topMargin, right = r.rightMargin, bottom = r.bottomMargin;
  // Turning one way is turning back the other.
  if ((rotation == 270) == toLandscape) {
    // Margins 10, 20, 30, 40 (left, top, right, bottom) become 20, 30, 40, 10; the other branch
    // undoes it.
    r.leftMargin = top;
    r.topMargin = right;
    r.rightMargin = bottom;
    r.bottomMargin = left;
  } else {
    r.leftMargin = bottom;
    r.bottomMargin = right;
    r.rightMargin = top;
    r.topMargin = left;
  }
}
