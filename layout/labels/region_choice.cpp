// Placing the labels of rectilinear paths into the free regions beside their segments.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <tuple>

#include "labels/label_geometry.h"
#include "labels/rectilinear_labels.h"

namespace labels {

namespace {

// The coordinates of a label and a region along and across a segment.
struct Along {
  int32_t low;
  int32_t high;
};

Along alongOf(const Box& b, bool vertical) { return vertical ? Along{b.y1, b.y2} : Along{b.x1, b.x2}; }
int32_t labelAlong(const LabelRecord& l, bool vertical) { return vertical ? l.y : l.x; }
int32_t labelLength(const LabelRecord& l, bool vertical) { return vertical ? l.h : l.w; }
// This is the coordinate of the start point a, not of the smaller end; arcAt depends on that, as
// arcStart belongs to a.
int32_t segmentAlong(const UsedSegment& s) { return s.Vertical() ? s.a.y : s.a.x; }
int32_t segmentAcross(const UsedSegment& s) { return s.Vertical() ? s.a.x : s.a.y; }

// Side 1 is right of the direction of travel on a segment moving right or up.
bool sideAgrees(uint8_t bits, int32_t side, const UsedSegment& s) {
  const int32_t code = DirectionCode(s.a, s.b);
  const int32_t rightSide = code == 2 || code == 0 ? 1 : 0;
  // With neither bit set both sides pass; with both set none does, and choose falls back to the
  // middle of the first segment.
  if ((bits & kRight) && side != rightSide) return false;
  if ((bits & kLeft) && side != 1 - rightSide) return false;
  return true;
}

// Along the segment a label stays where it lies inside the region, else it goes to the nearer
// end of the region (the larger one on a tie).
int32_t snapAlong(int32_t at, int32_t length, Along region) {
  if (at >= region.low && at + length <= region.high) return at;
  // For a region from 0 to 100, a label of length 30 at 80 sticks out; it is 80 from the low
  // position and 10 from the high one, so it moves to 70.
  const int64_t toLow = std::llabs(int64_t{at} - region.low);
  const int64_t toHigh = std::llabs(int64_t{at} - (region.high - length));
  return toHigh <= toLow ? region.high - length : region.low;
}

GPoint snapped(const LabelRecord& l, const UsedSegment& s, const FreeRegion& r) {
  const bool vertical = s.Vertical();
  const int32_t along = snapAlong(labelAlong(l, vertical), labelLength(l, vertical), alongOf(r.box, vertical));
  // The label always touches the segment, whatever the depth of the region. On a vertical segment
  // at x 200 a label 40 wide starts at 160 on side 0 and at 200 on side 1.
  const int32_t across = segmentAcross(s) - (r.side == 0 ? (vertical ? l.w : l.h) : 0);
  return vertical ? GPoint{across, along} : GPoint{along, across};
}

bool fits(const LabelRecord& l, const FreeRegion& r) {
  return l.w <= r.box.x2 - r.box.x1 && l.h <= r.box.y2 - r.box.y1;
}

int64_t overflow(const LabelRecord& l, const FreeRegion& r) {
  // Adds the missing width and height: a 50 by 20 label in a 40 by 15 region overflows by 15. It
  // is 0 exactly when fits holds.
  return std::max<int64_t>(0, l.w - (r.box.x2 - r.box.x1)) + std::max<int64_t>(0, l.h - (r.box.y2 - r.box.y1));
}

double arcAt(const UsedSegment& s, double along) { return s.arcStart + std::abs(along - segmentAlong(s)); }

int32_t labelSide(const LabelRecord& l, const UsedSegment& s) {
  // Judged by the top left corner: a label that starts on the segment itself belongs to side 1.
  return (s.Vertical() ? l.x : l.y) < segmentAcross(s) ? 0 : 1;
}

// Every region on the label's side is deepened to the label and loses the label's stretch
// plus delta on both ends; a part before the stretch becomes a region of its own.
void cutOut(const LabelRecord& l, UsedSegment& s, int32_t delta) {
  const bool vertical = s.Vertical();
  const int32_t side = labelSide(l, s);
  const int64_t from = int64_t{labelAlong(l, vertical)} - delta;
  const int64_t to = int64_t{labelAlong(l, vertical)} + labelLength(l, vertical) + delta;
  std::vector<FreeRegion> kept;
  std::vector<FreeRegion> before;
  for (FreeRegion r : s.regions) {
    if (r.side != side) {
      kept.push_back(r);
      continue;
    }
    // The edge facing away from the segment. It is moved out even for regions the label's stretch
    // doesn't reach, as long as they are shallower than the label.
    int32_t& nearEdge = vertical ? (side == 0 ? r.box.x1 : r.box.x2) : (side == 0 ? r.box.y1 : r.box.y2);
    const int32_t depth = vertical ? l.w : l.h;
    if ((vertical ? r.box.x2 - r.box.x1 : r.box.y2 - r.box.y1) < depth) {
      nearEdge = segmentAcross(s) + (side == 0 ? -depth : depth);
    }
    int32_t& low = vertical ? r.box.y1 : r.box.x1;
    int32_t& high = vertical ? r.box.y2 : r.box.x2;
    if (high <= from || low >= to) {
      kept.push_back(r);
      continue;
    }
    // A region from 0 to 200 with a label at 80, length 40 and delta 10 loses 70 to 130, leaving 0
    // to 70 and 130 to 200. The part before is copied out first, because low is overwritten below.
    if (low < from) {
      FreeRegion part = r;
      (vertical ? part.box.y2 : part.box.x2) = static_cast<int32_t>(from);
      before.push_back(part);
    }
    if (high > to) {
      low = static_cast<int32_t>(to);
      kept.push_back(r);
    }
  }
  // The order matters: choose takes the first of equally good regions, so the parts before a label
  // come after all others.
  kept.insert(kept.end(), before.begin(), before.end());
  s.regions = std::move(kept);
}

void settle(LabelRecord& l, GPoint at, int32_t segment, PathRecord& path, int32_t delta) {
  // The position must be stored before cutOut, which reads the label's side and stretch from it.
  // Clearing needsPlace keeps later passes from moving the label.
  l.x = at.x;
  l.y = at.y;
  l.segment = segment;
  l.needsPlace = false;
  cutOut(l, path.segments[static_cast<size_t>(segment)], delta);
}

// delta / 2 in from the path's end, on the side of travel the bits ask for.
void placeAtEnd(LabelRecord& l, PathRecord& path, int32_t delta) {
  // The start wins if both end bits are set.
  const bool atStart = l.bits & kStart;
  const auto index = atStart ? 0 : static_cast<int32_t>(path.segments.size()) - 1;
  const UsedSegment& s = path.segments[static_cast<size_t>(index)];
  const bool vertical = s.Vertical();
  const int32_t end = atStart ? segmentAlong(s) : (vertical ? s.b.y : s.b.x);
  const int32_t low = vertical ? std::min(s.a.y, s.b.y) : std::min(s.a.x, s.b.x);
  const int32_t high = vertical ? std::max(s.a.y, s.b.y) : std::max(s.a.x, s.b.x);
  const int32_t length = labelLength(l, vertical);
  l.anchorFar = end != low;
  // On a segment from 100 to 300 with delta 20, a label of length 40 goes to 110 at the low end
  // and to 250 at the high end.
  const int32_t along = end == low ? low + delta / 2 : high - delta / 2 - length;
  const int32_t code = DirectionCode(s.a, s.b);
  const bool left = l.bits & kLeft;
  const bool right = l.bits & kRight;
  int32_t across = segmentAcross(s);
  // Without a side bit the label goes to the right of a vertical segment and above a horizontal
  // one.
  if (vertical) {
    if ((left && code == 0) || (right && code == 4)) across -= l.w;
  } else if (!((right && code == 2) || (left && code == 6))) {
    across -= l.h;
  }
  settle(l, vertical ? GPoint{across, along} : GPoint{along, across}, index, path, delta);
}

bool middleHolds(const LabelRecord& l, const PathRecord& path, const UsedSegment& s) {
  if (!(l.bits & kMiddle)) return true;
  const bool vertical = s.Vertical();
  const double centre = labelAlong(l, vertical) + labelLength(l, vertical) / 2.0;
  // Both arcs are cut to whole numbers, so half units don't matter: for a length of 101, centres
  // at 50 and 50.5 both hold.
  return static_cast<int64_t>(arcAt(s, centre)) == static_cast<int64_t>(path.length / 2);
}

// A placed label that still touches its segment inside a region it fits stays where it is.
bool keep(LabelRecord& l, PathRecord& path, int32_t delta) {
  for (size_t s = 0; s < path.segments.size(); ++s) {
    const UsedSegment& segment = path.segments[s];
    for (const FreeRegion& r : segment.regions) {
      // Snapping returns the present position only if the label lies within the region along the
      // segment and touches it across.
      if (!sideAgrees(l.bits, r.side, segment) || !fits(l, r) || snapped(l, segment, r) != GPoint{l.x, l.y}) continue;
      if (!middleHolds(l, path, segment)) continue;
      // The position stays the same; the call reserves the stretch. It replaces the regions this
      // loop runs over, so the method must return at once.
      settle(l, {l.x, l.y}, static_cast<int32_t>(s), path, delta);
      return true;
    }
  }
  return false;
}

// Smaller is better, compared in order; the first best region wins.
using Score = std::tuple<double, int64_t, int32_t, int64_t>;

Score score(const LabelRecord& l, const PathRecord& path, const UsedSegment& s, const FreeRegion& r, bool placed) {
  const bool vertical = s.Vertical();
  double middle = 0;
  // For a middle label the distance of the region's centre from half the path length outranks even
  // the overflow. Other labels score 0 here, so the overflow decides first.
  if (l.bits & kMiddle) {
    const Along a = alongOf(r.box, vertical);
    const double at = std::max(0.0, arcAt(s, (a.low + a.high) / 2.0));
    middle = std::abs(static_cast<double>(static_cast<int64_t>(path.length / 2)) - at);
  }
  // A wide label prefers a horizontal segment and a tall one a vertical segment; a square label
  // suits both.
  const bool oriented = l.w == l.h || (l.w > l.h) != vertical;
  int64_t last = 0;
  if (placed) {
    const GPoint at = snapped(l, s, r);
    const int64_t dx = int64_t{at.x} - l.x;
    const int64_t dy = int64_t{at.y} - l.y;
    last = dx * dx + dy * dy;
  } else {
    // A label without an earlier position prefers the right of a vertical segment and the upper
    // side of a horizontal one.
    last = r.side == (vertical ? 1 : 0) ? 0 : 1;
  }
  return {middle, overflow(l, r), oriented ? 0 : 1, last};
}

void choose(LabelRecord& l, PathRecord& path, bool placed, int32_t delta) {
  int32_t bestSegment = -1;
  const FreeRegion* best = nullptr;
  Score bestScore;
  for (size_t s = 0; s < path.segments.size(); ++s) {
    for (const FreeRegion& r : path.segments[s].regions) {
      if (!sideAgrees(l.bits, r.side, path.segments[s])) continue;
      const Score here = score(l, path, path.segments[s], r, placed);
      // bestScore starts as all zeros, which no score can beat, so the first region must be let in
      // by the null test.
      if (best != nullptr && !(here < bestScore)) continue;
      best = &r;
      bestSegment = static_cast<int32_t>(s);
      bestScore = here;
    }
  }
  // No region on a permitted side is left: the label's corner goes to the middle of the first
  // segment, and no region is cut.
  if (best == nullptr) {
    const UsedSegment& first = path.segments.front();
    l.x = first.a.x + (first.b.x - first.a.x) / 2;
    l.y = first.a.y + (first.b.y - first.a.y) / 2;
    l.segment = 0;
    l.needsPlace = false;
    return;
  }
  const FreeRegion region = *best;
  settle(l, snapped(l, path.segments[static_cast<size_t>(bestSegment)], region), bestSegment, path, delta);
}

}  // namespace

void PlaceInRegions(RectilinearLayout& layout, int32_t delta) {
  auto pathOf = [&](const LabelRecord& l) -> PathRecord& { return layout.paths[static_cast<size_t>(l.path)]; };
  // Each settled label shrinks the regions for those after it. End labels go first because their
  // position doesn't depend on the regions, then labels that can stay, then the rest.
  for (LabelRecord& l : layout.labels) {
    if (l.bits & (kStart | kEnd)) placeAtEnd(l, pathOf(l), delta);
  }
  std::vector<bool> placedBefore;
  for (LabelRecord& l : layout.labels) {
    // Noted before choose overwrites x, as score treats moved and new labels differently.
    placedBefore.push_back(l.x != kUnplaced);
    if (l.needsPlace && l.x != kUnplaced) keep(l, pathOf(l), delta);
  }
  std::vector<size_t> order(layout.labels.size());
  std::iota(order.begin(), order.end(), 0);
  // Larger labels choose first, while the regions are least cut up; equal ones keep their
  // collected order. Sorting indices leaves placedBefore matched to the labels.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return int64_t{layout.labels[a].w} + layout.labels[a].h > int64_t{layout.labels[b].w} + layout.labels[b].h;
  });
  for (size_t i : order) {
    LabelRecord& l = layout.labels[i];
    if (l.needsPlace) choose(l, pathOf(l), placedBefore[i], delta);
  }
}

}  // namespace labels
