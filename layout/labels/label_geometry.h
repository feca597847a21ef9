#pragma once
// What every label placement step shares: the adjustment bits, the direction code of a segment,
// arc positions along a path and the limits beyond which stored geometry is left alone.
#include <cstdint>
#include <vector>

#include "darvik/objects.h"

namespace labels {

constexpr int32_t kUnplaced = 30000;
// Stored geometry beyond these limits is not placed: sums of a few coordinates and sizes must
// stay inside 32 bits and inside the range of the sweep sorts.
constexpr int32_t kMaxCoordinate = 1 << 28;
constexpr int32_t kMaxLabelSize = 1 << 24;

// Path-label bits; 255 means none.
constexpr uint8_t kStart = 1;
constexpr uint8_t kEnd = 2;
constexpr uint8_t kLeft = 4;
constexpr uint8_t kRight = 8;
constexpr uint8_t kMiddle = 16;

inline bool IsPlaced(const GBaseLabel& label) { return label.x != kUnplaced; }
uint8_t PathLabelBits(const GLabel& label);
// Node-label bits: 1 left, 2 top, 4 right, 8 bottom, 16 top-left, 32 top-right, 64 bottom-left,
// 128 bottom-right; -1 allows all.
int32_t NodeLabelBits(const GNodeLabel& label);

// Size within limits, and a position within limits unless the label is not placed.
bool LabelInRange(const GBaseLabel& label);
// Every node, support, connector and path point within limits.
bool GeometryInRange(const GDiagram& diagram);

// 0 up, 4 down, 2 right, 6 left (a point counts as up); 1, 3, 5, 7 the diagonals
// up-right, down-right, down-left, up-left. y grows downward.
int32_t DirectionCode(GPoint from, GPoint to);
inline bool IsAnyOf(int32_t code, int32_t a, int32_t b, int32_t c) { return code == a || code == b || code == c; }

struct ArcSegment {
  GPoint a;
  GPoint b;
  double start = 0;  // arc length at a
  double end = 0;    // arc length at b
  double Length() const { return end - start; }
};

std::vector<ArcSegment> ArcSegmentsOf(const std::vector<GPoint>& points);

struct ArcPoint {
  int32_t segment = 0;
  double x = 0;
  double y = 0;
};
// The point at arc position e: on the first segment that reaches e, the segment's start when
// it is shorter than minLength. The segments must not be empty.
ArcPoint PointAtArc(const std::vector<ArcSegment>& segments, double e, double minLength);

}  // namespace labels
