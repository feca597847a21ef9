/*
 * Reads and writes numbers and strings as little-endian bytes in one memory block with a single
 * cursor. Open or Attach has to supply the block first, and TakeBlock hands it over to the caller.
 * The typed methods build on Read, Append and Write; when Append returns false, Write takes over
 * and grows the block chunk by chunk. Both directions share position_, so reading back what was
 * written needs a Seek first. A failure returns false or, in Open and Attach, shows only in
 * errorCode_, which nothing here resets.
 */
#include "plano/mem_stream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "plano/warnings.h"

void TSingleMemStream::Open() {
  auto block = platform::MemoryBlock::allocate(kChunk);
  // A failed allocation leaves the former block and cursor as they were.
  if (!block) {
    errorCode_ = kAllocationFailed;
    return;
  }
  block_ = std::move(block);
  capacity_ = kChunk;
  position_ = 0;
  size_ = 0;
}

void TSingleMemStream::Attach(platform::MemoryBlockPtr block) {
  if (!block) {
    errorCode_ = kReadFailed;
    return;
  }
  block_ = std::move(block);
  // The whole block counts as content, so writing past its end has to grow it. Sizes are capped
  // because offsets are int32_t.
  capacity_ = size_ = static_cast<int32_t>(std::min<size_t>(block_->size(), INT32_MAX));
  position_ = 0;
}

platform::MemoryBlockPtr TSingleMemStream::TakeBlock() {
  // The counters go to zero with the block, so no cursor refers to memory the caller now holds.
  capacity_ = size_ = position_ = 0;
  return std::move(block_);
}

void TSingleMemStream::FreeBlock() { TakeBlock(); }

// The offset counts from the start whatever the second argument says, and is clamped to the
// content: -3 goes to 0, and anything past the end goes to size_.
int32_t TSingleMemStream::Seek(int32_t offset, int) {
  position_ = std::clamp(offset, 0, size_);
  return 0;
}

bool TSingleMemStream::Read(void* buffer, int32_t count) {
  if (count <= 0) return true;
  const int32_t n = std::min(count, Remaining());
  if (n > 0) std::memcpy(buffer, block_->data() + position_, n);
  position_ += n;
  if (n == count) return true;
  // A short read still delivers and consumes what was left, then puts the byte 26 behind it.
  // Asking for 4 bytes with 1 left fills buffer[0] and marks buffer[1]; n is below count here, so
  // the mark stays inside the buffer.
  static_cast<uint8_t*>(buffer)[n] = 26;
  errorCode_ = kReadFailed;
  return false;
}

bool TSingleMemStream::Grow() {
  // The limit is tested before adding, so capacity_ + kChunk cannot overflow int32_t.
  if (!block_ || capacity_ > INT32_MAX - kChunk || !block_->resize(size_t(capacity_) + kChunk)) {
    errorCode_ = kGrowFailed;
    return false;
  }
  capacity_ += kChunk;
  return true;
}

bool TSingleMemStream::Write(const void* buffer, int32_t count) {
  if (count <= 0 || Append(buffer, count)) return true;
  if (!block_) {
    errorCode_ = kGrowFailed;
    return false;
  }
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // Fills the room left, then grows by one chunk at a time. If growing fails midway, the parts
  // already copied stay in the stream and the cursor stays behind them.
  while (count > 0) {
    if (position_ == capacity_ && !Grow()) return false;
    const int32_t part = std::min(count, capacity_ - position_);
    std::memcpy(block_->data() + position_, bytes, part);
    position_ += part;
    // Overwriting earlier bytes after a Seek must not shorten the content.
    size_ = std::max(size_, position_);
    bytes += part;
    count -= part;
  }
  return true;
}

// Lets the string readers refuse a count larger than the remaining data before they touch the
// payload. The two count bytes stay consumed.
bool TSingleMemStream::HasBytes(int64_t count) {
  if (count <= Remaining()) return true;
  errorCode_ = kReadFailed;
  return false;
}

size_t TSingleMemStream::FittingLength(const WideString& text) {
  size_t n = std::min<size_t>(text.size(), kMaxStringCount);
  // A cut right after a high surrogate would leave half a character, so that unit is dropped too.
  if (n < text.size() && n > 0 && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
  return n;
}

size_t TSingleMemStream::FittingLength(const std::string& text) {
  return std::min<size_t>(text.size(), kMaxStringCount);
}

namespace {

// The first `n` units of the text as little-endian byte pairs.
void EncodeUtf16(const WideString& text, size_t n, uint8_t* bytes) {
  for (size_t i = 0; i < n; ++i) {
    bytes[2 * i] = uint8_t(text[i] & 0xFF);
    bytes[2 * i + 1] = uint8_t(text[i] >> 8);
  }
}

// The count and the payload must both use the returned length, or a cut text would throw off
// everything read after it.
template <typename Text>
size_t lengthToWrite(const Text& text, const char* kind) {
  const size_t n = TSingleMemStream::FittingLength(text);
  if (n < text.size()) {
    plano::LogWarning(std::string(kind) + " text of " + std::to_string(text.size()) + " units cut to " +
                      std::to_string(n) + " to fit its 16-bit count");
  }
  return n;
}

}  // namespace

bool TSingleMemStream::ReadAnsiString(std::string& text) {
  text.clear();
  uint16_t count = 0;
  if (!ReadCount(count) || !HasBytes(count)) return false;
  text.assign(reinterpret_cast<const char*>(block_->data() + position_), count);
  position_ += count;
  return true;
}

bool TSingleMemStream::WriteAnsiString(const std::string& text) {
  const auto n = static_cast<uint16_t>(lengthToWrite(text, "8-bit"));
  return WriteCount(n) && Write(text.data(), n);
}

bool TSingleMemStream::ReadWideString(WideString& text) {
  text.clear();
  uint16_t count = 0;
  // The count is in 16-bit units, so a count of 3 needs 6 bytes.
  if (!ReadCount(count) || !HasBytes(int64_t{count} * 2)) return false;
  text.resize(count);
  const uint8_t* bytes = block_->data() + position_;
  for (size_t i = 0; i < count; ++i) text[i] = char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  position_ += 2 * count;
  return true;
}

bool TSingleMemStream::WriteWideString(const WideString& text) {
  const auto n = static_cast<uint16_t>(lengthToWrite(text, "Wide"));
  if (!WriteCount(n)) return false;
  const int32_t length = int32_t{n} * 2;
  // Encodes straight into the block when the whole text fits; otherwise it goes through a
  // temporary buffer to Write, which can grow the block or report that there is none.
  if (!block_ || length > capacity_ - position_) {
    std::string bytes(size_t(length), '\0');
    EncodeUtf16(text, n, reinterpret_cast<uint8_t*>(bytes.data()));
    return Write(bytes.data(), length);
  }
  EncodeUtf16(text, n, block_->data() + position_);
  position_ += length;
  size_ = std::max(size_, position_);
  return true;
}

bool TSingleMemStream::ReadCount(uint16_t& count) {
  uint8_t b[2] = {};
  if (!Read(b, 2)) return false;
  count = uint16_t(b[0] | b[1] << 8);
  return true;
}

bool TSingleMemStream::WriteCount(uint16_t count) {
  const uint8_t b[2] = {uint8_t(count), uint8_t(count >> 8)};
  return Append(b, 2) || Write(b, 2);
}

bool TSingleMemStream::ReadInt32(int32_t& value) {
  uint8_t b[4] = {};
  if (!Read(b, 4)) return false;
  // The shifts are unsigned because a top byte of 128 or more would not fit a signed int. The
  // bytes 01 02 00 00 give 513.
  value = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
  return true;
}

bool TSingleMemStream::WriteInt32(int32_t value) {
  const auto v = uint32_t(value);
  const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  return Append(b, 4) || Write(b, 4);
}

bool TSingleMemStream::ReadByte(uint8_t& value) {
  uint8_t b[2] = {};  // room for the end mark of a short read
  if (!Read(b, 1)) return false;
  value = b[0];
  return true;
}

bool TSingleMemStream::WriteByte(uint8_t value) { return Append(&value, 1) || Write(&value, 1); }

bool TSingleMemStream::ReadFloat(float& value) {
  int32_t bits = 0;
  if (!ReadInt32(bits)) return false;
  std::memcpy(&value, &bits, 4);
  return true;
}

bool TSingleMemStream::WriteFloat(float value) {
  int32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  return WriteInt32(bits);
}

// Replaces the low 8 bits and keeps the upper 24: 0x12345678 with the byte 0xAB becomes
// 0x123456AB. A failed read leaves the field unchanged.
bool TSingleMemStream::ReadLowByte(int32_t& field) {
  uint8_t b = 0;
  if (!ReadByte(b)) return false;
  field = int32_t((uint32_t(field) & ~0xFFu) | b);
  return true;
}
