#pragma once
// One growable byte block holding every stored value text of a model. A text is a record at a
// byte offset: the kind byte 2, its UTF-16 code units, a zero code unit. Records are appended
// and never freed one by one; offsets stay valid until the heap is destroyed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"

class OXU_REP_API MyHeap {
 public:
  // The model's heap starts with 64000000 bytes; smaller heaps serve tests and small projects.
  static constexpr int32_t kModelCapacity = 64000000;

  explicit MyHeap(int32_t capacity = kModelCapacity);
  ~MyHeap();
  MyHeap(const MyHeap&) = delete;
  MyHeap& operator=(const MyHeap&) = delete;

  // Offset of the new record, or -1 when the block cannot be extended.
  int32_t Store(std::u16string_view text);
  // The text of the record at the offset; nothing when the offset is outside the used bytes
  // or the byte there is not the kind byte of a text record.
  std::optional<WideString> Text(int32_t offset) const;
  // The same, empty where Text has nothing.
  WideString TextOrEmpty(int32_t offset) const;
  // The same text into a string the caller keeps, so that reading many values reuses its room:
  // false (and the string emptied) where Text has nothing.
  bool TextInto(int32_t offset, WideString& text) const;
  // The same text as a view into `room`, which only grows, so that reading many texts of
  // varying lengths neither clears nor shrinks it; empty where Text has nothing. The view holds
  // until `room` changes.
  std::u16string_view TextIn(int32_t offset, WideString& room) const;
  // At most the first `units` units of the text, for what shows only a text's start: a long
  // text is neither copied nor measured beyond them. Empty where Text has nothing.
  WideString TextHead(int32_t offset, size_t units) const;
  // Makes room for `need` more bytes: 1, or 0 (shown) when no larger block can be had.
  int Extend(int32_t need);

  int32_t InitialCapacity() const { return initialCapacity_; }
  int32_t Capacity() const { return capacity_; }
  int32_t Used() const { return used_; }

 private:
  bool HoldsText(int32_t offset) const;
  // Units of the text whose record is at the offset, looked at no further than `limit` units.
  size_t TextLength(int32_t offset, size_t limit = SIZE_MAX) const;

  unsigned char* block_;
  int32_t initialCapacity_;
  int32_t capacity_;
  int32_t used_ = 0;
};

// The heap of the model in use, on which the value functions of id lists work. The model
// installs its heap when it initialises its data and installs none when it releases it.
OXU_REP_API void SetModelHeap(MyHeap* heap);
OXU_REP_API MyHeap* GetModelHeap();
