#include "labels/crossing_gaps.h"

#include <algorithm>
#include <utility>

namespace labels {

CrossingGaps::CrossingGaps(std::vector<int32_t> places) : places_(std::move(places)) {
  std::sort(places_.begin(), places_.end());
  places_.erase(std::unique(places_.begin(), places_.end()), places_.end());
  present_.assign(places_.size(), 0);
  while (leaves_ < places_.size()) leaves_ *= 2;
  spans_.assign(2 * leaves_, Span{});
}

// Gaps are offered in order of place and only a larger one replaces the one held, so that the
// lowest of equal gaps stays.
CrossingGaps::Span CrossingGaps::Joined(const Span& first, const Span& then) {
  if (first.empty) return then;
  if (then.empty) return first;
  Span joined = first;
  const int64_t between = int64_t(then.lowest) - first.highest;
  if (between > joined.gap) joined = {false, first.lowest, first.highest, between, first.highest, then.lowest};
  if (then.gap > joined.gap) {
    joined.gap = then.gap;
    joined.gapLow = then.gapLow;
    joined.gapHigh = then.gapHigh;
  }
  joined.highest = then.highest;
  return joined;
}

CrossingGaps::Span CrossingGaps::LeafSpan(size_t place) const {
  if (present_[place] == 0) return {};
  const int32_t at = places_[place];
  return {false, at, at, present_[place] >= 2 ? 0 : -1, at, at};
}

void CrossingGaps::Refresh(size_t place) {
  size_t node = leaves_ + place;
  spans_[node] = LeafSpan(place);
  // Where a run holds what it held before, so do all runs above it.
  for (node /= 2; node >= 1; node /= 2) {
    const Span joined = Joined(spans_[2 * node], spans_[2 * node + 1]);
    if (joined == spans_[node]) return;
    spans_[node] = joined;
  }
}

void CrossingGaps::Enter(int32_t place) {
  const auto found = std::lower_bound(places_.begin(), places_.end(), place);
  if (found == places_.end() || *found != place) return;
  const auto index = static_cast<size_t>(found - places_.begin());
  ++present_[index];
  Refresh(index);
}

void CrossingGaps::Leave(int32_t place) {
  const auto found = std::lower_bound(places_.begin(), places_.end(), place);
  if (found == places_.end() || *found != place) return;
  const auto index = static_cast<size_t>(found - places_.begin());
  if (present_[index] == 0) return;
  --present_[index];
  Refresh(index);
}

bool CrossingGaps::LargestGap(int32_t lo, int32_t hi, int32_t& gapLow, int32_t& gapHigh) const {
  // The leaves from the first place at lo or above to the last at hi or below, gathered from
  // both ends towards the root.
  auto first = static_cast<size_t>(std::lower_bound(places_.begin(), places_.end(), lo) - places_.begin());
  auto end = static_cast<size_t>(std::upper_bound(places_.begin(), places_.end(), hi) - places_.begin());
  Span fromLow;
  Span fromHigh;
  for (first += leaves_, end += leaves_; first < end; first /= 2, end /= 2) {
    if (first % 2 == 1) fromLow = Joined(fromLow, spans_[first++]);
    if (end % 2 == 1) fromHigh = Joined(spans_[--end], fromHigh);
  }
  const Span inside = Joined(fromLow, fromHigh);
  if (inside.gap < 0) {
    gapLow = gapHigh = lo;
    return false;
  }
  gapLow = inside.gapLow;
  gapHigh = inside.gapHigh;
  return true;
}

}  // namespace labels
