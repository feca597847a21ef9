#pragma once
// The places of the crossings a label sweep meets, all known before it starts: which of them the
// sweep line crosses at present, and the widest gap between neighbouring present ones inside a
// range (the widest free stretch beside a segment). A fixed tree over the places in order, so
// that a crossing coming or going costs one walk from its leaf to the root.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace labels {

class CrossingGaps {
 public:
  // Every place a crossing may come to; repeats are allowed.
  explicit CrossingGaps(std::vector<int32_t> places);

  // One more crossing at the place, which must be one of those given.
  void Enter(int32_t place);
  // One crossing fewer at the place; nothing when none is there.
  void Leave(int32_t place);
  // The largest gap between two consecutive present crossings that both lie in [lo, hi]; on a
  // tie the lowest; two crossings at one place make a gap of 0. False, with an empty gap at lo,
  // when fewer than two crossings lie in the range.
  bool LargestGap(int32_t lo, int32_t hi, int32_t& gapLow, int32_t& gapHigh) const;

 private:
  // What a run of places holds: its lowest and highest present place and its largest gap.
  struct Span {
    bool empty = true;
    int32_t lowest = 0;
    int32_t highest = 0;
    int64_t gap = -1;
    int32_t gapLow = 0;
    int32_t gapHigh = 0;
    bool operator==(const Span&) const = default;
  };

  static Span Joined(const Span& first, const Span& then);
  Span LeafSpan(size_t place) const;
  void Refresh(size_t place);

  std::vector<int32_t> places_;  // distinct, ascending
  std::vector<int32_t> present_;  // crossings at each place
  size_t leaves_ = 1;
  std::vector<Span> spans_;  // the root at 1, node k's halves at 2k and 2k + 1
};

}  // namespace labels
