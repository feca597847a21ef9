// Where the flow's long lines pass the rows and on which tracks they step sideways between them:
// a line that steps in every channel takes a track in each, and the channels grow with the lines.
#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "darvik/diagram.h"
#include "routing/row_gap_routes.h"

namespace {

bool strictlyWithin(int32_t x, int32_t a, int32_t b) { return std::min(a, b) < x && x < std::max(a, b); }

}  // namespace

// Row by row from the top, the lines passing between the same two nodes keep the x at which they
// passed the row above (the first row: where they leave their upper node) when that keeps them in
// their order, the spacing apart and clear of the nodes; the others pass where the placement put
// them, moved into that room. A gap too narrow for its lines keeps the placement's places.
void RowGapRoutes::KeepLinesStraight(std::vector<Passage>& passages) const {
  struct Member {
    Passage* passage;
    size_t k;
    int32_t above;  // where the line passed the row above, or leaves its upper node
  };
  using Neighbours = std::pair<const GNode*, const GNode*>;
  std::map<int32_t, std::map<Neighbours, std::vector<Member>>> rows;  // by the row's top
  for (Passage& p : passages) {
    for (size_t k = 0; k < p.gates.size(); ++k) rows[p.gates[k].top][{p.gaps[k]->left, p.gaps[k]->right}].push_back({&p, k, 0});
  }
  const int32_t spacing = d_.delta;
  for (auto& [top, gaps] : rows) {
    for (auto& [neighbours, members] : gaps) {
      for (Member& m : members) {
        const Passage& p = *m.passage;
        m.above = m.k > 0 ? p.gates[m.k - 1].x : std::clamp(p.gates[m.k].x, p.upper.Left() + 1, p.upper.Right() - 1);
      }
      // In the order in which they come down, so that they need not cross to keep straight.
      std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
        return a.above != b.above ? a.above < b.above : a.passage->gaps[a.k]->index < b.passage->gaps[b.k]->index;
      });
      const int32_t lo = neighbours.first != nullptr ? neighbours.first->rect.Right() + spacing : INT32_MIN / 2;
      const int32_t hi = neighbours.second != nullptr ? neighbours.second->rect.Left() - spacing : INT32_MAX / 2;
      const auto count = static_cast<int32_t>(members.size());
      if (hi - lo < (count - 1) * spacing) continue;
      int32_t last = INT32_MIN / 2;
      for (int32_t i = 0; i < count; ++i) {
        Member& m = members[static_cast<size_t>(i)];
        const int32_t low = std::max(lo + i * spacing, last + spacing), high = hi - (count - 1 - i) * spacing;
        Gate& gate = m.passage->gates[m.k];
        gate.x = std::clamp(m.above, low, high);
        last = gate.x;
      }
    }
  }
}

namespace {

// A line laid on another one weighs as much as this many crossings.
constexpr int32_t kStackedWeight = 100;

// What it costs to lay run a above run b of one channel: b's way down from the upper row across
// a's run, a's way down to the lower row across b's, and a's way down laid on b's where a ends
// right above where b begins.
template <typename Run>
int32_t costAbove(const Run& a, const Run& b) {
  return int32_t{strictlyWithin(b.upperX, a.upperX, a.lowerX)} + int32_t{strictlyWithin(a.lowerX, b.upperX, b.lowerX)} +
         (a.lowerX == b.upperX ? kStackedWeight : 0);
}

// Whether two runs would touch or come closer than the gap on one track.
template <typename Run>
bool near(const Run& a, const Run& b, int32_t gap) {
  return std::max(std::min(a.upperX, a.lowerX), std::min(b.upperX, b.lowerX)) <
         std::min(std::max(a.upperX, a.lowerX), std::max(b.upperX, b.lowerX)) + gap;
}

// Runs to the right, the one starting furthest right first, then runs to the left, the one
// starting furthest left first, of runs starting together the longer first: of two overlapping
// runs of one kind that do not nest, the one laid earlier crosses nothing above the other.
template <typename Run>
bool laidEarlier(const Run& a, const Run& b) {
  const bool aRight = a.lowerX > a.upperX, bRight = b.lowerX > b.upperX;
  if (aRight != bRight) return aRight;
  if (a.upperX != b.upperX) return aRight ? a.upperX > b.upperX : a.upperX < b.upperX;
  return aRight ? a.lowerX > b.lowerX : a.lowerX < b.lowerX;
}

}  // namespace

// Each run in turn takes the free track on which it costs least beside the runs laid before it,
// the highest of those; a track is free when no run near it lies there.
void RowGapRoutes::LayTracks(Between channel, const std::vector<Run>& runs) {
  std::vector<Run> order = runs;
  std::stable_sort(order.begin(), order.end(), laidEarlier<Run>);
  std::vector<int32_t> level(order.size(), 0);
  int32_t tracks = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    // Per track, the cost beside the runs near it there when laid above them and below them.
    const auto size = static_cast<size_t>(tracks + 1);
    std::vector<int32_t> whenAbove(size, 0), whenBelow(size, 0);
    std::vector<bool> taken(size, false);
    for (size_t j = 0; j < i; ++j) {
      if (!near(order[i], order[j], d_.delta)) continue;
      const auto at = static_cast<size_t>(level[j]);
      taken[at] = true;
      whenBelow[at] += costAbove(order[j], order[i]);
      whenAbove[at] += costAbove(order[i], order[j]);
    }
    int32_t below = 0, above = std::accumulate(whenAbove.begin(), whenAbove.end(), 0);
    int32_t best = -1, fewest = INT32_MAX;
    for (size_t t = 0; t < size; ++t) {
      above -= whenAbove[t];
      if (!taken[t] && above + below < fewest) {
        best = static_cast<int32_t>(t);
        fewest = above + below;
      }
      below += whenBelow[t];
    }
    level[i] = best;
    tracks = std::max(tracks, best + 1);
  }
  tracks_[channel] = tracks;
  const int32_t pitch = (channel.second - channel.first) / (tracks + 1);
  if (pitch < 1) return;
  for (size_t i = 0; i < order.size(); ++i) {
    std::vector<GPoint>& course = courses_.at(order[i].path);
    course[order[i].at].y = course[order[i].at + 1].y = channel.first + (level[i] + 1) * pitch;
  }
}
