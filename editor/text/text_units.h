#pragma once
// A visible text with the advance of each of its characters; a surrogate pair is one character
// of two units, measured and wrapped as one.
#include <QChar>
#include <cstdint>
#include <string_view>
#include <vector>

#include "plano/compartment_text.h"
#include "plano/objects.h"

class TextUnits {
 public:
  TextUnits(std::u16string_view text, TextMeasurer& measurer, const GEFont& font) : text_(text), widths_(text.size()) {
    for (int32_t i = 0; i < Size(); i = Next(i))
      widths_[size_t(i)] = measurer.Advance(font, text.substr(size_t(i), size_t(Next(i) - i)));
  }
  int32_t Size() const { return int32_t(text_.size()); }
  char16_t operator[](int32_t i) const { return text_[size_t(i)]; }
  int32_t Next(int32_t i) const {
    const bool pair = QChar::isHighSurrogate(text_[size_t(i)]) && i + 1 < Size() && QChar::isLowSurrogate(text_[size_t(i + 1)]);
    return i + (pair ? 2 : 1);
  }
  // The advance of the character starting at i (0 for the second unit of a pair).
  int32_t WidthAt(int32_t i) const { return widths_[size_t(i)]; }
  int32_t WidthOf(int32_t from, int32_t to) const {
    int32_t sum = 0;
    for (int32_t i = from; i < to; ++i) sum += widths_[size_t(i)];
    return sum;
  }

 private:
  std::u16string_view text_;
  std::vector<int32_t> widths_;
};
