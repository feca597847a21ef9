/*
 * Collects text in a fixed store and hands it on to a target string. The text so far is the target
 * followed by the first count_ characters of the store, and checking or dropping a tail works
 * across that border.
 */
#include "repository/my_string_buffer.h"

// The store has one place more than the capacity, so Flush can write its terminator even when the
// buffer is full.
MyStringBuffer::MyStringBuffer(int32_t capacity, WideString* target)
    : target_(target), capacity_(std::max<int32_t>(capacity, 1)), store_(capacity_ + 1, u'\0') {}

void MyStringBuffer::AppendLong(const char16_t* text, int32_t length) {
  // What is buffered comes earlier in the text, so it must reach the target first.
  Flush();
  target_->append(text, length);
}

void MyStringBuffer::Flush() {
  store_[count_] = u'\0';
  target_->append(store_.data(), count_);
  count_ = 0;
}

bool MyStringBuffer::EndsWith(std::u16string_view text) const {
  const size_t wanted = text.size();
  if (wanted > target_->size() + static_cast<size_t>(count_)) return false;
  // Compare from the end, looking back into the target once the buffer is exhausted.
  for (size_t i = 0; i < wanted; ++i) {
    const size_t back = i + 1;
    // With "ab" in the target and "c" buffered, back = 2 gives index 2 - (2 - 1) = 1, the "b".
    const char16_t written = back <= static_cast<size_t>(count_)
                                 ? store_[count_ - back]
                                 : (*target_)[target_->size() - (back - count_)];
    if (written != text[wanted - back]) return false;
  }
  return true;
}

// Only the length of the text counts; whether it really is the tail is for EndsWith to tell
// beforehand.
void MyStringBuffer::DropTail(std::u16string_view text) {
  size_t remaining = text.size();
  const size_t fromBuffer = std::min(remaining, static_cast<size_t>(count_));
  count_ -= static_cast<int32_t>(fromBuffer);
  remaining -= fromBuffer;
  if (remaining == 0) return;
  if (remaining >= target_->size())
    target_->clear();
  else
    target_->resize(target_->size() - remaining);
}
