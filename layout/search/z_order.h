#pragma once
// Keys along the Z-order curve through the plane: most points near each other get keys near each
// other, so records kept in key order for places near each other lie near each other in memory.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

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

// The numbers of the points (x, y), in the order of their keys in the box around them all;
// points at one place keep their order. The points lie less than 2^32 apart on either axis.
inline std::vector<int32_t> AlongZOrderCurve(const std::vector<std::pair<int64_t, int64_t>>& points) {
  int64_t left = INT64_MAX, top = INT64_MAX;
  for (const auto& [x, y] : points) {
    left = std::min(left, x);
    top = std::min(top, y);
  }
  std::vector<std::pair<uint64_t, int32_t>> keyed;
  keyed.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const auto x = static_cast<uint32_t>(points[i].first - left);
    const auto y = static_cast<uint32_t>(points[i].second - top);
    keyed.emplace_back(ZOrderKey(x, y), static_cast<int32_t>(i));
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<int32_t> order;
  order.reserve(keyed.size());
  for (const auto& [key, i] : keyed) order.push_back(i);
  return order;
}
