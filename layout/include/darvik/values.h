#pragma once
// Value types and enumerations shared by the layout library and the editor control. The editor
// passes its own type-library numbers through unchanged, so the numbers below are fixed.
#include <cstdint>

// The coordinates a diagram holds: every position, far edge and point lies within
// ±kCoordinateLimit, so that sums and differences of a few of them, and the doubled lengths of
// routing, stay inside 32 bits. Products of coordinates do not: they are taken in 64 bits.
inline constexpr int32_t kCoordinateLimit = (1 << 28) - 1;

constexpr bool InCoordinateRange(int64_t value) { return value >= -kCoordinateLimit && value <= kCoordinateLimit; }

struct GPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const GPoint&) const = default;
};

struct GRectangle {
  int32_t x = 0;
  int32_t y = 0;
  int32_t l = 0;  // width
  int32_t h = 0;  // height

  int32_t Left() const { return x; }
  int32_t Right() const { return x + l; }
  int32_t Top() const { return y; }
  int32_t Bottom() const { return y + h; }
  bool operator==(const GRectangle&) const = default;

  bool Contains(int32_t px, int32_t py) const {
    return x <= px && px <= x + l && y <= py && py <= y + h;
  }
  // Only the search for the node under a point uses the half-open form.
  bool ContainsHalfOpen(int32_t px, int32_t py) const {
    return x <= px && px < x + l && y <= py && py < y + h;
  }
  bool OnBorder(int32_t px, int32_t py) const {
    return Contains(px, py) && (px == x || px == x + l || py == y || py == y + h);
  }
};

enum class orientations : uint8_t { horizontal = 0, vertical = 1, any = 2 };

// Also the bits of a node's allowed in and out directions (15 = all four).
enum class direction : uint8_t { any = 0, up = 1, down = 2, left = 4, right = 8 };
inline constexpr uint8_t kAllDirections = 15;

enum class pathtype : uint8_t { rectilinear = 1, linesegment = 2, spline = 4, polyline = 16 };

// Bit sets; 255 (path labels) and -1 (node labels) mean any place.
enum class label_adj : uint8_t { start = 1, end = 2, left = 4, right = 8, middle = 16, any = 255 };
enum class nodelabel_adj : int16_t {
  left = 1, top = 2, right = 4, bottom = 8,
  topLeft = 16, topRight = 32, bottomLeft = 64, bottomRight = 128, any = -1
};
enum class connectorlabel_adj : int8_t { any = -1 };

enum class ConnectorAlignment : uint8_t { centre = 1, inside = 2, outside = 3 };

enum class layoutMode : uint8_t { automatic = 0, manual = 1, matrix = 2 };

enum class ObjectKind : uint8_t { none = 0, node = 1, path = 2, label = 3, cluster = 4, support = 5, connector = 7 };
