#pragma once
// The GIF variant of LZW: 8-bit pixels, codes of 9 to 12 bits packed from the least
// significant bit, in sub-blocks of at most 255 bytes.
#include <array>
#include <cstdint>
#include <vector>

#include "plano/gif_writer.h"

class GifLzwEncoder {
 public:
  explicit GifLzwEncoder(GifOutput& output);
  // False once the output failed; the caller then stops.
  bool Add(uint8_t pixel);
  // Writes the last codes and the pending sub-block; false when any write failed.
  bool Finish();

 private:
  void ResetTable();
  void WriteCode(int32_t code);
  void WriteByte(uint8_t byte);
  void FlushBlock();

  GifOutput& output_;
  bool failed_ = false;
  bool started_ = false;
  int32_t prefix_ = 0;
  int32_t nextCode_ = 0;
  int32_t width_ = 9;
  // The code of each string's extension by a pixel, 0 for none: 256 entries per code.
  std::vector<uint16_t> children_;
  uint32_t bits_ = 0;
  int32_t bitCount_ = 0;
  std::array<uint8_t, 256> block_{};
  int32_t blockSize_ = 0;
};
