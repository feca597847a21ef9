#include "pictures/gif_lzw.h"

namespace {

constexpr int32_t kClearCode = 256;
constexpr int32_t kEndCode = 257;
constexpr int32_t kFirstCode = 258;
constexpr int32_t kLastCodeBeforeClear = 4093;
constexpr int32_t kStartWidth = 9;
constexpr int32_t kBlockBytes = 255;

int32_t KeyOf(int32_t prefix, uint8_t pixel) { return (prefix << 8) | pixel; }

}  // namespace

GifLzwEncoder::GifLzwEncoder(GifOutput& output) : output_(output), keys_(kTableSize), codes_(kTableSize) {
  ResetTable();
  WriteCode(kClearCode);
}

void GifLzwEncoder::ResetTable() {
  std::fill(keys_.begin(), keys_.end(), -1);
  nextCode_ = kFirstCode;
  width_ = kStartWidth;
}

int32_t GifLzwEncoder::Find(int32_t prefix, uint8_t pixel) const {
  const int32_t key = KeyOf(prefix, pixel);
  for (int32_t at = key % kTableSize;; at = (at + 1) % kTableSize) {
    if (keys_[size_t(at)] == key) return codes_[size_t(at)];
    if (keys_[size_t(at)] < 0) return -1;
  }
}

bool GifLzwEncoder::Add(uint8_t pixel) {
  if (!started_) {
    started_ = true;
    prefix_ = pixel;
    return !failed_;
  }
  const int32_t known = Find(prefix_, pixel);
  if (known >= 0) {
    prefix_ = known;
    return !failed_;
  }
  const int32_t code = nextCode_++;
  if (code >= kLastCodeBeforeClear) {
    WriteCode(prefix_);
    WriteCode(kClearCode);
    ResetTable();
  } else {
    const int32_t key = KeyOf(prefix_, pixel);
    int32_t at = key % kTableSize;
    while (keys_[size_t(at)] >= 0) at = (at + 1) % kTableSize;
    keys_[size_t(at)] = key;
    codes_[size_t(at)] = int16_t(code);
    WriteCode(prefix_);
    if (code >= (1 << width_)) ++width_;
  }
  prefix_ = pixel;
  return !failed_;
}

bool GifLzwEncoder::Finish() {
  if (started_) WriteCode(prefix_);
  WriteCode(kEndCode);
  // The pending bits make one last byte, a zero byte when none are pending.
  while (bitCount_ > 8) {
    WriteByte(uint8_t(bits_ & 0xFF));
    bits_ >>= 8;
    bitCount_ -= 8;
  }
  WriteByte(uint8_t(bits_ & 0xFF));
  bits_ = 0;
  bitCount_ = 0;
  if (blockSize_ > 0) FlushBlock();
  return !failed_;
}

void GifLzwEncoder::WriteCode(int32_t code) {
  bits_ |= uint32_t(code) << bitCount_;
  bitCount_ += width_;
  while (bitCount_ >= 8) {
    WriteByte(uint8_t(bits_ & 0xFF));
    bits_ >>= 8;
    bitCount_ -= 8;
  }
}

void GifLzwEncoder::WriteByte(uint8_t byte) {
  block_[size_t(++blockSize_)] = byte;
  if (blockSize_ == kBlockBytes) FlushBlock();
}

void GifLzwEncoder::FlushBlock() {
  block_[0] = uint8_t(blockSize_);
  if (!failed_ && !output_.Write(block_.data(), size_t(blockSize_) + 1)) failed_ = true;
  blockSize_ = 0;
}
