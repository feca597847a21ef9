/*
 * Appends values to a growing byte vector, the wider ones built from the narrower, and overwrites
 * fields already appended, so that a size known only later can be filled in.
 */
#pragma once
// Bytes gathered for a file written in little-endian order (metafiles, bitmaps, GIF).
#include <cstddef>
#include <cstdint>
#include <vector>

class LittleEndianBytes {
 public:
  void U8(uint8_t v) { data.push_back(v); }
  void U16(uint32_t v) {
    U8(uint8_t(v & 0xFF));
    U8(uint8_t((v >> 8) & 0xFF));
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Raw(const void* bytes, size_t size) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    data.insert(data.end(), p, p + size);
  }
  // Needs at + 2 <= data.size(): it never grows the vector.
  void PutU16(size_t at, uint32_t v) {
    data[at] = uint8_t(v & 0xFF);
    data[at + 1] = uint8_t((v >> 8) & 0xFF);
  }
  void PutU32(size_t at, uint32_t v) {
    PutU16(at, v & 0xFFFF);
    PutU16(at + 2, v >> 16);
  }
  std::vector<uint8_t> data;
};
