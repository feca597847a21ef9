#pragma once
// Keys along the Z-order curve through the plane: most points near each other get keys near each
// other, so records kept in key order for places near each other lie near each other in memory.
#include <cstdint>

// The bits of v moved to the even places of 64 bits.
inline uint64_t SpreadBits(uint32_t v) {
  uint64_t x = v;
  x = (x | x << 16) & 0x0000FFFF0000FFFFull;
  x = (x | x << 8) & 0x00FF00FF00FF00FFull;
  x = (x | x << 4) & 0x0F0F0F0F0F0F0F0Full;
  x = (x | x << 2) & 0x3333333333333333ull;
  x = (x | x << 1) & 0x5555555555555555ull;
  return x;
}

// The key of a point given by its distances from the plane's left and top edges.
inline uint64_t ZOrderKey(uint32_t x, uint32_t y) { return SpreadBits(x) | SpreadBits(y) << 1; }
