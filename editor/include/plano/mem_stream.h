#pragma once
// The stream over one movable memory block through which the editor writes and reads every
// binary block it exchanges: the host format, undo states and clipboard contents. Writes go
// straight into the block, which grows by whole chunks; a finished block is handed on
// without copying. Failures are recorded, never thrown: a block in error is not passed on.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/memory_block.h"
#include "platform/wide_string.h"
#include "plano/export.h"

class PLANO_API TSingleMemStream {
 public:
  static constexpr int32_t kChunk = 32768;
  // The largest count a string's 16-bit count field holds.
  static constexpr int32_t kMaxStringCount = 65535;
  // The length of the text that a string's count holds; a wide text is never cut inside a
  // surrogate pair.
  static size_t FittingLength(const WideString& text);
  static size_t FittingLength(const std::string& text);

  enum Error : uint32_t {
    kNoError = 0,
    kAllocationFailed = 1,
    kReadFailed = 2,  // the block could not be taken, or a read ran past the end
    kGrowFailed = 3,
  };

  TSingleMemStream() = default;
  TSingleMemStream(const TSingleMemStream&) = delete;
  TSingleMemStream& operator=(const TSingleMemStream&) = delete;

  // Write mode: a fresh block of one chunk.
  void Open();
  // Read mode over a received block; its whole allocated size is readable.
  void Attach(platform::MemoryBlockPtr block);
  // Hands the block on; the stream keeps no block afterwards.
  platform::MemoryBlockPtr TakeBlock();
  void FreeBlock();
  const platform::MemoryBlock* GetBlock() const { return block_.get(); }

  void SetSize(int32_t) {}
  // The offset counts from the start whatever the origin; always answers 0.
  int32_t Seek(int32_t offset, int origin);
  // Both answer false on failure; a short read marks its end in the buffer with byte 26.
  bool Read(void* buffer, int32_t count);
  bool Write(const void* buffer, int32_t count);

  // A 16-bit count, then the bytes or UTF-16 units. Longer texts are cut to fit the count,
  // with a warning; a count past the end of the data puts the stream in error and reads nothing.
  bool ReadAnsiString(std::string& text);
  bool WriteAnsiString(const std::string& text);
  bool ReadWideString(WideString& text);
  bool WriteWideString(const WideString& text);

  // Little-endian fields of the object records.
  bool ReadInt32(int32_t& value);
  bool WriteInt32(int32_t value);
  bool ReadByte(uint8_t& value);
  bool WriteByte(uint8_t value);
  bool ReadFloat(float& value);
  bool WriteFloat(float value);
  // A one-byte field read into the low byte of a wider one.
  bool ReadLowByte(int32_t& field);

  int32_t GetPosition() const { return position_; }
  int32_t GetSize() const { return size_; }
  int32_t GetCapacity() const { return capacity_; }
  int32_t Remaining() const { return size_ - position_; }
  uint32_t GetErrorCode() const { return errorCode_; }
  bool Failed() const { return errorCode_ != kNoError; }
  // Puts the stream in the read error state: for readers that find a count that cannot be.
  void MarkBadData() { errorCode_ = kReadFailed; }

 private:
  bool Grow();
  // Writes the bytes when the block has room for them all; false, writing nothing, when not.
  // Inline: the fields of a record are written one by one.
  bool Append(const void* buffer, int32_t count) {
    if (!block_ || count > capacity_ - position_) return false;
    std::memcpy(block_->data() + position_, buffer, size_t(count));
    position_ += count;
    if (position_ > size_) size_ = position_;
    return true;
  }
  bool ReadCount(uint16_t& count);
  bool WriteCount(uint16_t count);
  // Reserves the bytes of a counted field; false (and error) when they are not all there.
  bool HasBytes(int64_t count);

  platform::MemoryBlockPtr block_;
  int32_t position_ = 0;
  int32_t size_ = 0;
  int32_t capacity_ = 0;
  uint32_t errorCode_ = kNoError;
};
