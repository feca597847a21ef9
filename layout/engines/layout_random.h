#pragma once
// The reproducible generator of the placements: every engine resets it at a fixed value, so
// the same input always gives the same drawing.
#include <cstdint>

class LayoutRandom {
 public:
  explicit LayoutRandom(uint32_t seed) : state_(seed) {}

  void Reset(uint32_t seed) { state_ = seed; }
  uint32_t Next() {
    state_ = state_ * 1103515245u + 12345u;
    return state_;
  }
  // The high half of the next state, kept signed.
  int32_t NextHigh() { return static_cast<int32_t>(Next()) >> 16; }
  bool NextBit16() { return (Next() & 0x10000u) != 0; }
  // 0 for k <= 0, else a value below k.
  int32_t Below(int32_t k) {
    const uint32_t drawn = Next() & 0x7FFFFFFFu;
    return k <= 0 ? 0 : static_cast<int32_t>(drawn % static_cast<uint32_t>(k));
  }
  // In [0, 1).
  double Unit() { return static_cast<double>(Next() & 0x7FFFFFFFu) * (1.0 / 2147483648.0); }

 private:
  uint32_t state_;
};
