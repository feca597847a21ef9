// Two collinear segments are followed along their paths, both ways, to where the paths part.
#include "compaction/segment_order.h"

#include <algorithm>
#include <optional>

#include "darvik/diagram.h"

namespace {

// A direction in pass coordinates: (along the pass axis, across it), one of them 0.
struct Direction {
  int32_t pos;
  int32_t cross;
  bool operator==(const Direction&) const = default;
  Direction Opposite() const { return {-pos, -cross}; }
  // A quarter turn that takes the walk across the pass axis toward larger cross values to the
  // side of smaller positions.
  Direction Turned() const { return {-cross, pos}; }
};

enum class Side { first, second, open };

Side opposite(Side s) { return s == Side::first ? Side::second : s == Side::second ? Side::first : Side::open; }

int32_t sign(int64_t v) { return (v > 0) - (v < 0); }

// One path walked from one of its points, in the order of its points or against it.
class PathWalk {
 public:
  PathWalk(const GPath* path, int32_t at, int32_t step, const PassAxis& axis)
      : points_(path->points), at_(at), step_(step), axis_(axis) {}

  // Goes along d as long as the path runs straight on; returns how far it got along d.
  int64_t Run(Direction d) {
    while (Has(at_ + step_) && (points_[at_ + step_] == points_[at_] || Heading(at_, at_ + step_) == d)) {
      at_ += step_;
    }
    return int64_t{axis_.Pos(points_[at_])} * d.pos + int64_t{axis_.Cross(points_[at_])} * d.cross;
  }
  // Where the path heads after the run: none at its end or where its points are not rectilinear.
  std::optional<Direction> Turn() const {
    return Has(at_ + step_) ? Heading(at_, at_ + step_) : std::nullopt;
  }

 private:
  bool Has(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(points_.size()); }
  // The direction from point i to point j; none when they are equal or not on one line.
  std::optional<Direction> Heading(int32_t i, int32_t j) const {
    const int64_t dp = int64_t{axis_.Pos(points_[j])} - axis_.Pos(points_[i]);
    const int64_t dc = int64_t{axis_.Cross(points_[j])} - axis_.Cross(points_[i]);
    if ((dp == 0) == (dc == 0)) return std::nullopt;
    return Direction{sign(dp), sign(dc)};
  }

  const std::vector<GPoint>& points_;
  int32_t at_;
  int32_t step_;
  const PassAxis& axis_;
};

int32_t cross(const PathSegment& s, int32_t point, const PassAxis& axis) {
  return axis.Cross(s.path->points[static_cast<size_t>(point)]);
}

// Starts the walk at the end of the segment that lies further toward larger cross values
// (toward smaller ones when walking that way).
PathWalk walkFrom(const PathSegment& s, bool towardSmaller, const PassAxis& axis) {
  const bool lastFurther = (cross(s, s.k, axis) > cross(s, s.k - 1, axis)) != towardSmaller;
  return PathWalk(s.path, lastFurther ? s.k : s.k - 1, lastFurther ? 1 : -1, axis);
}

// Which side a path takes when it leaves the other one heading `turn` while they walk along d.
Side sideOf(std::optional<Direction> turn, Direction d, bool towardSmaller) {
  if (!turn.has_value()) return Side::open;
  const Direction firstSide = towardSmaller ? d.Turned().Opposite() : d.Turned();
  if (*turn == firstSide) return Side::first;
  if (*turn == firstSide.Opposite()) return Side::second;
  return Side::open;
}

// The side of a relative to b found by walking both paths together in one direction.
Side partingSide(const PathSegment& a, const PathSegment& b, bool towardSmaller, const PassAxis& axis) {
  PathWalk wa = walkFrom(a, towardSmaller, axis);
  PathWalk wb = walkFrom(b, towardSmaller, axis);
  Direction d{0, towardSmaller ? -1 : 1};
  const size_t steps = a.path->points.size() + b.path->points.size();
  for (size_t step = 0; step < steps; ++step) {
    const int64_t reachA = wa.Run(d);
    const int64_t reachB = wb.Run(d);
    const std::optional<Direction> turnA = wa.Turn();
    const std::optional<Direction> turnB = wb.Turn();
    if (reachA < reachB) return sideOf(turnA, d, towardSmaller);
    if (reachB < reachA) return opposite(sideOf(turnB, d, towardSmaller));
    if (!turnA.has_value() || !turnB.has_value()) return Side::open;
    if (*turnA != *turnB) return sideOf(turnA, d, towardSmaller);
    d = *turnA;  // they turn together and run on side by side
  }
  return Side::open;
}

// Paths that run along each other to their ends both ways: the lower path index decides.
bool byPathIndex(const PathSegment& a, const PathSegment& b, const PassAxis& axis) {
  if (a.path == b.path) return a.k < b.k;
  const PathSegment& lower = a.path->index < b.path->index ? a : b;
  const bool lowerRunsTowardSmaller = cross(lower, lower.k, axis) < cross(lower, lower.k - 1, axis);
  return (&lower == &a) == lowerRunsTowardSmaller;
}

struct CrossRange {
  int32_t low;
  int32_t high;
};

CrossRange rangeOf(const PathSegment& s, const PassAxis& axis) {
  const int32_t c0 = cross(s, s.k - 1, axis);
  const int32_t c1 = cross(s, s.k, axis);
  return {std::min(c0, c1), std::max(c0, c1)};
}

}  // namespace

bool SegmentGoesFirst(const PathSegment& a, const PathSegment& b, const PassAxis& axis) {
  const CrossRange ra = rangeOf(a, axis);
  const CrossRange rb = rangeOf(b, axis);
  if (std::max(ra.low, rb.low) >= std::min(ra.high, rb.high)) {
    return ra.low != rb.low ? ra.low < rb.low : ra.high < rb.high;
  }
  for (const bool towardSmaller : {false, true}) {
    const Side side = partingSide(a, b, towardSmaller, axis);
    if (side != Side::open) return side == Side::first;
  }
  return byPathIndex(a, b, axis);
}
