#pragma once
// An output buffer that collects characters and hands them to a target text in large steps, so
// that writing a file of millions of elements does not grow the target per element.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"

class OXU_REP_API MyStringBuffer {
 public:
  MyStringBuffer(int32_t capacity, WideString* target);
  MyStringBuffer(const MyStringBuffer&) = delete;
  MyStringBuffer& operator=(const MyStringBuffer&) = delete;

  // Appends the text. A text longer than the whole buffer goes straight to the target after
  // what is buffered, so that long values are never lost.
  void Append(const char16_t* text, int32_t length) {
    if (length <= 0) return;
    if (length > capacity_) {
      AppendLong(text, length);
      return;
    }
    if (count_ + length > capacity_) Flush();
    std::copy(text, text + length, store_.begin() + count_);
    count_ += length;
  }
  void Append(std::u16string_view text) { Append(text.data(), static_cast<int32_t>(text.size())); }
  void AppendChar(char16_t character) {
    if (count_ >= capacity_) Flush();
    store_[count_++] = character;
  }
  void Flush();

  // Whether what was written so far (target, then buffered characters) ends with the text.
  bool EndsWith(std::u16string_view text) const;
  // Removes as many characters as the text has from the end of what was written so far.
  void DropTail(std::u16string_view text);

  int32_t capacity() const { return capacity_; }
  int32_t count() const { return count_; }

 private:
  void AppendLong(const char16_t* text, int32_t length);

  WideString* target_;
  int32_t capacity_;
  int32_t count_ = 0;
  WideString store_;
};
