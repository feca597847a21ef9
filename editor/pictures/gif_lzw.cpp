/*
 * Turns a stream of colour indexes into GIF's compressed codes and passes them on in
 * length-prefixed blocks. Construction already emits a clear code, so whatever precedes the pixel
 * data must be written first. Each pixel either lengthens the current known string or causes its
 * code to be written and a new one to be learnt. Finish must come once, after the last pixel, to
 * write what is still held back. A failed write is remembered and stops further output.
 */
#include "pictures/gif_lzw.h"

#include <algorithm>

namespace {

constexpr int32_t kClearCode = 256;
constexpr int32_t kEndCode = 257;
constexpr int32_t kFirstCode = 258;
constexpr int32_t kLastCodeBeforeClear = 4093;
constexpr int32_t kStartWidth = 9;
constexpr int32_t kBlockBytes = 255;

constexpr int32_t kCodes = 4096;

}  // namespace

GifLzwEncoder::GifLzwEncoder(GifOutput& output) : output_(output), children_(size_t(kCodes) * 256) {
  ResetTable();
  WriteCode(kClearCode);
}

// Only the single pixels' extensions are cleared here; a new code's are cleared when it is made.
void GifLzwEncoder::ResetTable() {
  std::fill(children_.begin(), children_.begin() + 256 * 256, 0);
  nextCode_ = kFirstCode;
  width_ = kStartWidth;
}

bool GifLzwEncoder::Add(uint8_t pixel) {
  if (!started_) {
    started_ = true;
    prefix_ = pixel;
    return !failed_;
  }
  uint16_t& child = children_[size_t(prefix_) * 256 + pixel];
  // Zero can stand for no child because new codes start at 258.
  if (child != 0) {
    prefix_ = child;
    return !failed_;
  }
  const int32_t code = nextCode_++;
  // The table is given up before code 4093 is stored. The clear code still goes out at the old
  // width, which the decoder expects; only then is the width reset.
  if (code >= kLastCodeBeforeClear) {
    WriteCode(prefix_);
    WriteCode(kClearCode);
    ResetTable();
  } else {
    child = uint16_t(code);
    // The row may hold children from before the last clear, which would lead to codes the decoder
    // no longer knows.
    std::fill_n(children_.begin() + ptrdiff_t(code) * 256, 256, 0);
    WriteCode(prefix_);
    // Widens after the prefix is written: making code 512 still sends the prefix in 9 bits, and
    // the next code takes 10.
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
  // At most 7 bits are left over from before, so with a 12-bit code 19 are in use.
  bits_ |= uint32_t(code) << bitCount_;
  bitCount_ += width_;
  while (bitCount_ >= 8) {
    WriteByte(uint8_t(bits_ & 0xFF));
    bits_ >>= 8;
    bitCount_ -= 8;
  }
}

void GifLzwEncoder::WriteByte(uint8_t byte) {
  // Byte 0 is kept for the block's length, so data starts at 1.
  block_[size_t(++blockSize_)] = byte;
  if (blockSize_ == kBlockBytes) FlushBlock();
}

void GifLzwEncoder::FlushBlock() {
  block_[0] = uint8_t(blockSize_);
  if (!failed_ && !output_.Write(block_.data(), size_t(blockSize_) + 1)) failed_ = true;
  blockSize_ = 0;
}
