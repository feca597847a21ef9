#pragma once
// Lines, segments, rays and circle tangents of the block-tree circle drawing, on doubles.
#include <cmath>

struct Vec {
  double x = 0;
  double y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double length(Vec a) { return std::sqrt(dot(a, a)); }
inline Vec unitAt(double angle) { return {std::cos(angle), std::sin(angle)}; }
// The normal to the left of a direction.
inline Vec leftNormal(Vec d) { return {-d.y, d.x}; }

// Distance that stands for "never".
constexpr double kNever = 100000000000.0;

struct Crossing {
  bool found = false;
  Vec point;
};

enum class SegmentSide { parallel = 0, beforeStart = 1, inside = 2, beyondEnd = 3 };

struct SegmentCrossing {
  SegmentSide side = SegmentSide::parallel;
  Vec point;
};

struct Tangent {
  bool found = false;
  Vec onFirst;
  Vec onSecond;
};

Crossing LineCross(Vec p, Vec d, Vec q, Vec e);
SegmentCrossing SegmentCrossCode(Vec a, Vec b, Vec q, Vec e);
Crossing SegmentCross(Vec a, Vec b, Vec q, Vec e);
Crossing RayCross(Vec start, Vec d, Vec q, Vec e);
// The outer tangent on the left (side > 0) or right (side < 0) of the direction from the first
// centre to the second.
Tangent OuterTangent(Vec c1, double r1, Vec c2, double r2, int side);
inline Tangent LeftTangent(Vec c1, double r1, Vec c2, double r2) { return OuterTangent(c1, r1, c2, r2, 1); }
inline Tangent RightTangent(Vec c1, double r1, Vec c2, double r2) { return OuterTangent(c1, r1, c2, r2, -1); }
double CircleHitDistance(Vec p, Vec d, Vec target, double radius);
// How far p can travel along d before it crosses an outer tangent segment of the two circles.
double BandHitDistance(Vec p, Vec d, Vec c1, double r1, Vec c2, double r2);
