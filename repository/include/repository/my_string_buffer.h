#pragma once
// An output buffer that collects characters and hands them to a target text in large steps, so
// that writing a file of millions of elements does not grow the target per element.
#include <algorithm>
#include <cstdint>
#include <cstring>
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
    CopyUnits(text, static_cast<size_t>(length), store_.data() + count_);
    count_ += length;
  }
  void Append(std::u16string_view text) { Append(text.data(), static_cast<int32_t>(text.size())); }
  void AppendChar(char16_t character) {
    if (count_ >= capacity_) Flush();
    store_[count_++] = character;
  }
  void Flush();

  // Room for `length` more units (at most the capacity) at the end of what is buffered, flushed
  // first when it lacks them: the caller writes there and then counts what it wrote with Advance.
  char16_t* Room(int32_t length) {
    if (count_ + length > capacity_) Flush();
    return store_.data() + count_;
  }
  void Advance(int32_t written) { count_ += written; }

  // Most texts written are short (names, numbers, tags): they are copied in place with two
  // overlapping moves of a fixed size, which costs less than a call to the library's copy.
  static void CopyUnits(const char16_t* from, size_t length, char16_t* to) {
    if (length > 16) {
      std::memcpy(to, from, length * sizeof(char16_t));
    } else if (length >= 8) {
      copyEnds<8>(from, length, to);
    } else if (length >= 4) {
      copyEnds<4>(from, length, to);
    } else if (length >= 2) {
      copyEnds<2>(from, length, to);
    } else if (length == 1) {
      *to = *from;
    }
  }

  // Whether what was written so far (target, then buffered characters) ends with the text.
  bool EndsWith(std::u16string_view text) const;
  // Removes as many characters as the text has from the end of what was written so far.
  void DropTail(std::u16string_view text);

  int32_t capacity() const { return capacity_; }
  int32_t count() const { return count_; }

 private:
  // The first and the last `Units` units; together they cover any length up to twice that.
  template <size_t Units>
  static void copyEnds(const char16_t* from, size_t length, char16_t* to) {
    char16_t head[Units], tail[Units];
    std::memcpy(head, from, sizeof head);
    std::memcpy(tail, from + length - Units, sizeof tail);
    std::memcpy(to, head, sizeof head);
    std::memcpy(to + length - Units, tail, sizeof tail);
  }
  void AppendLong(const char16_t* text, int32_t length);

  WideString* target_;
  int32_t capacity_;
  int32_t count_ = 0;
  WideString store_;
};
