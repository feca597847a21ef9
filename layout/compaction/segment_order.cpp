// Two collinear segments are followed along their paths, both ways, to where the paths part.
#include "compaction/segment_order.h"

#include <algorithm>
#include <optional>

#include "darvik/diagram.h"

namespace {

PassDirection opposite(PassDirection d) { return {-d.pos, -d.cross}; }

// A quarter turn that takes the walk across the pass axis toward larger cross values to the side
// of smaller positions.
PassDirection turned(PassDirection d) { return {-d.cross, d.pos}; }

enum class Side { first, second, open };

Side opposite(Side s) { return s == Side::first ? Side::second : s == Side::second ? Side::first : Side::open; }

int32_t sign(int64_t v) { return (v > 0) - (v < 0); }

// One path walked from one of its points, in the order of its points or against it.
class PathWalk {
 public:
  PathWalk(const GPath* path, int32_t at, int32_t step, const PassAxis& axis)
      : points_(path->points), at_(at), step_(step), axis_(axis) {}

  // Goes along d as long as the path runs straight on; returns how far it got along d.
  int64_t Run(PassDirection d) {
    while (Has(at_ + step_) && (points_[at_ + step_] == points_[at_] || Heading(at_, at_ + step_) == d)) {
      at_ += step_;
    }
    return int64_t{axis_.Pos(points_[at_])} * d.pos + int64_t{axis_.Cross(points_[at_])} * d.cross;
  }
  // Where the path heads after the run: none at its end or where its points are not rectilinear.
  std::optional<PassDirection> Turn() const {
    return Has(at_ + step_) ? Heading(at_, at_ + step_) : std::nullopt;
  }

 private:
  bool Has(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(points_.size()); }
  // The direction from point i to point j; none when they are equal or not on one line.
  std::optional<PassDirection> Heading(int32_t i, int32_t j) const {
    const int64_t dp = int64_t{axis_.Pos(points_[j])} - axis_.Pos(points_[i]);
    const int64_t dc = int64_t{axis_.Cross(points_[j])} - axis_.Cross(points_[i]);
    if ((dp == 0) == (dc == 0)) return std::nullopt;
    return PassDirection{sign(dp), sign(dc)};
  }

  const std::vector<GPoint>& points_;
  int32_t at_;
  int32_t step_;
  const PassAxis& axis_;
};

int32_t cross(const PathSegment& s, int32_t point, const PassAxis& axis) {
  return axis.Cross(s.path->points[static_cast<size_t>(point)]);
}

// The walk starts at the end of the segment that lies further toward larger cross values (toward
// smaller ones when walking that way) and runs on across the pass axis; where the path turns, it
// runs on in the direction turned to. Two paths are walked together only while they turn alike,
// so each walk's runs read alone are the runs of the walk together.
std::vector<SegmentCourse::Run> walkOn(const PathSegment& s, bool towardSmaller, const PassAxis& axis) {
  const bool lastFurther = (cross(s, s.k, axis) > cross(s, s.k - 1, axis)) != towardSmaller;
  PathWalk walk(s.path, lastFurther ? s.k : s.k - 1, lastFurther ? 1 : -1, axis);
  std::vector<SegmentCourse::Run> runs;
  PassDirection d{0, towardSmaller ? -1 : 1};
  while (true) {
    const int64_t reach = walk.Run(d);
    const std::optional<PassDirection> turn = walk.Turn();
    runs.push_back({reach, turn});
    if (!turn.has_value()) return runs;
    d = *turn;
  }
}

// Which side a path takes when it leaves the other one heading `turn` while they walk along d.
Side sideOf(std::optional<PassDirection> turn, PassDirection d, bool towardSmaller) {
  if (!turn.has_value()) return Side::open;
  const PassDirection firstSide = towardSmaller ? opposite(turned(d)) : turned(d);
  if (*turn == firstSide) return Side::first;
  if (*turn == opposite(firstSide)) return Side::second;
  return Side::open;
}

// The side of a relative to b found by walking both paths together in one direction. Every walk
// ends with a run that does not turn, where the comparison ends at the latest.
Side partingSide(const std::vector<SegmentCourse::Run>& a, const std::vector<SegmentCourse::Run>& b,
                 bool towardSmaller) {
  PassDirection d{0, towardSmaller ? -1 : 1};
  for (size_t step = 0;; ++step) {
    const SegmentCourse::Run& runA = a[step];
    const SegmentCourse::Run& runB = b[step];
    if (runA.reach < runB.reach) return sideOf(runA.turn, d, towardSmaller);
    if (runB.reach < runA.reach) return opposite(sideOf(runB.turn, d, towardSmaller));
    if (!runA.turn.has_value() || !runB.turn.has_value()) return Side::open;
    if (*runA.turn != *runB.turn) return sideOf(runA.turn, d, towardSmaller);
    d = *runA.turn;  // they turn together and run on side by side
  }
}

}  // namespace

SegmentCourse::SegmentCourse(const PathSegment& segment, const PassAxis& axis)
    : path_(segment.path),
      k_(segment.k),
      pathIndex_(segment.path->index),
      runsTowardSmaller_(cross(segment, segment.k, axis) < cross(segment, segment.k - 1, axis)),
      low_(std::min(cross(segment, segment.k - 1, axis), cross(segment, segment.k, axis))),
      high_(std::max(cross(segment, segment.k - 1, axis), cross(segment, segment.k, axis))),
      walks_{walkOn(segment, false, axis), walkOn(segment, true, axis)} {}

bool SegmentGoesFirst(const SegmentCourse& a, const SegmentCourse& b) {
  if (std::max(a.low_, b.low_) >= std::min(a.high_, b.high_)) {
    return a.low_ != b.low_ ? a.low_ < b.low_ : a.high_ < b.high_;
  }
  for (const bool towardSmaller : {false, true}) {
    const Side side = partingSide(a.walks_[towardSmaller], b.walks_[towardSmaller], towardSmaller);
    if (side != Side::open) return side == Side::first;
  }
  // Paths that run along each other to their ends both ways: the lower path index decides.
  if (a.path_ == b.path_) return a.k_ < b.k_;
  const bool aLower = a.pathIndex_ < b.pathIndex_;
  return aLower == (aLower ? a.runsTowardSmaller_ : b.runsTowardSmaller_);
}

bool SegmentGoesFirst(const PathSegment& a, const PathSegment& b, const PassAxis& axis) {
  return SegmentGoesFirst(SegmentCourse(a, axis), SegmentCourse(b, axis));
}
