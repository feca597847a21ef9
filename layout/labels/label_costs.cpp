// Prices of candidate places and the conflicts between candidates of different labels, found by
// sweeps over x: crossings with the active sets of segments and candidates, overlaps with
// interval trees over y.
#include <algorithm>
#include <numeric>

#include "labels/label_assigner.h"
#include "search/interval_tree.h"
#include "search/list_set.h"
#include "search/sweep_sorting.h"

namespace labels {

namespace {

constexpr double kCrossingCost = 20;
constexpr double kObstacleWeight = 500;
constexpr double kLabelWeight = 400;
constexpr int32_t kMostConflicts = 10;

Box boxOf(const Candidate& c) { return {c.x1, c.y1, c.x2, c.y2}; }

std::vector<Box> boxesOf(const std::vector<Candidate>& candidates) {
  std::vector<Box> boxes;
  boxes.reserve(candidates.size());
  for (const Candidate& c : candidates) boxes.push_back(boxOf(c));
  return boxes;
}

double area(const Box& b) { return static_cast<double>(b.x2 - b.x1) * (b.y2 - b.y1); }

double overlapArea(const Box& a, const Box& b) {
  return static_cast<double>(std::min(a.x2, b.x2) - std::max(a.x1, b.x1)) *
         (std::min(a.y2, b.y2) - std::max(a.y1, b.y1));
}

// The share of b that a covers, times the weight, 0 for an empty b.
double coveredShare(const Box& a, const Box& b, double weight) {
  const double whole = area(b);
  return whole > 0 ? overlapArea(a, b) / whole * weight : 0;
}

std::vector<int32_t> sortedIndex(std::vector<int32_t>& keys) {
  std::vector<int32_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  RadixSortIndexByKey(static_cast<int32_t>(keys.size()), keys.data(), order.data());
  return order;
}

// The boxes of one set in an interval tree over y while the sweep crosses them.
class ActiveBoxes {
 public:
  explicit ActiveBoxes(const std::vector<Box>& boxes) : boxes_(boxes), tree_(2 * Count(boxes), Ends(boxes).data()) {}

  void Enter(int32_t i) { tree_.Insert(boxes_[static_cast<size_t>(i)].y1, boxes_[static_cast<size_t>(i)].y2, i); }
  void Leave(int32_t i) { tree_.Delete(boxes_[static_cast<size_t>(i)].y1, boxes_[static_cast<size_t>(i)].y2, i); }
  void Meeting(const Box& b, std::vector<int32_t>& ids) const {
    ids.clear();
    tree_.Query(b.y1, b.y2, ids);
  }

 private:
  static int32_t Count(const std::vector<Box>& boxes) { return static_cast<int32_t>(boxes.size()); }
  static std::vector<int32_t> Ends(const std::vector<Box>& boxes) {
    std::vector<int32_t> ends;
    for (const Box& b : boxes) {
      ends.push_back(b.y1);
      ends.push_back(b.y2);
    }
    std::sort(ends.begin(), ends.end());
    return ends;
  }

  const std::vector<Box>& boxes_;
  TIntervalTree tree_;
};

bool hasArea(const Box& b) { return b.x1 < b.x2 && b.y1 < b.y2; }

// Calls found(i, j) for every box i of `first` and j of `second` that overlap strictly; with
// second null, for every pair within first (the earlier one entered as i).
template <typename Found>
void sweepOverlaps(const std::vector<Box>& first, const std::vector<Box>* second, Found found) {
  const std::vector<Box>& other = second != nullptr ? *second : first;
  const auto n = static_cast<int32_t>(first.size());
  const auto m = second != nullptr ? static_cast<int32_t>(second->size()) : 0;
  // Events: leaving first, leaving second, entering first, entering second; leaving goes first
  // at equal x so that touching boxes do not meet.
  std::vector<int32_t> keys;
  for (const Box& b : first) keys.push_back(b.x2);
  for (int32_t j = 0; j < m; ++j) keys.push_back(other[static_cast<size_t>(j)].x2);
  for (const Box& b : first) keys.push_back(b.x1);
  for (int32_t j = 0; j < m; ++j) keys.push_back(other[static_cast<size_t>(j)].x1);
  ActiveBoxes activeFirst(first);
  ActiveBoxes activeSecond(other);
  std::vector<int32_t> ids;
  for (int32_t e : sortedIndex(keys)) {
    const bool entering = e >= n + m;
    const int32_t k = entering ? e - n - m : e;
    const bool inFirst = k < n;
    const int32_t i = inFirst ? k : k - n;
    const Box& box = inFirst ? first[static_cast<size_t>(i)] : other[static_cast<size_t>(i)];
    if (!hasArea(box)) continue;
    ActiveBoxes& own = inFirst ? activeFirst : activeSecond;
    if (!entering) {
      own.Leave(i);
      continue;
    }
    const bool firstSees = second != nullptr && inFirst;
    (firstSees ? activeSecond : activeFirst).Meeting(box, ids);
    for (int32_t j : ids) firstSees ? found(i, j) : found(j, i);
    own.Enter(i);
  }
}

// Segments and candidates enter at their smaller x and leave after everything at their larger x.
void addCrossingCosts(std::vector<Candidate>& candidates, const std::vector<Box>& segments) {
  const auto n = static_cast<int32_t>(candidates.size());
  const auto m = static_cast<int32_t>(segments.size());
  std::vector<int32_t> keys;
  for (const Candidate& c : candidates) keys.push_back(c.x1);
  for (const Box& s : segments) keys.push_back(std::min(s.x1, s.x2));
  for (const Candidate& c : candidates) keys.push_back(c.x2);
  for (const Box& s : segments) keys.push_back(std::max(s.x1, s.x2));
  ListSet activeCandidates(n);
  ListSet activeSegments(m);
  auto meets = [&](int32_t c, int32_t s) {
    const Box& seg = segments[static_cast<size_t>(s)];
    const Candidate& cand = candidates[static_cast<size_t>(c)];
    // Most segments the sweep line shares with a candidate lie above or below it.
    if (std::max(seg.y1, seg.y2) < cand.y1 || std::min(seg.y1, seg.y2) > cand.y2) return false;
    return SegmentMeetsRect(seg.x1, seg.y1, seg.x2, seg.y2, cand.x1, cand.y1, cand.x2, cand.y2);
  };
  for (int32_t e : sortedIndex(keys)) {
    const bool entering = e < n + m;
    const int32_t k = entering ? e : e - n - m;
    const bool isCandidate = k < n;
    const int32_t i = isCandidate ? k : k - n;
    ListSet& own = isCandidate ? activeCandidates : activeSegments;
    if (!entering) {
      own.Remove(i);
      continue;
    }
    ListSet& seen = isCandidate ? activeSegments : activeCandidates;
    for (seen.First(); seen.Current() >= 0; seen.Next()) {
      const int32_t c = isCandidate ? i : seen.Current();
      const int32_t s = isCandidate ? seen.Current() : i;
      if (meets(c, s)) candidates[static_cast<size_t>(c)].cost += kCrossingCost;
    }
    own.Add(i);
  }
}

void addCoverCosts(std::vector<Candidate>& candidates, const std::vector<Box>& covering, double weight) {
  const std::vector<Box> boxes = boxesOf(candidates);
  sweepOverlaps(boxes, &covering, [&](int32_t c, int32_t o) {
    candidates[static_cast<size_t>(c)].cost +=
        coveredShare(covering[static_cast<size_t>(o)], boxes[static_cast<size_t>(c)], weight);
  });
}

}  // namespace

void AddCosts(std::vector<Candidate>& candidates, const CostScene& scene) {
  addCrossingCosts(candidates, scene.segments);
  addCoverCosts(candidates, scene.obstacles, kObstacleWeight);
  addCoverCosts(candidates, scene.fixedLabels, kLabelWeight);
}

ConflictLists FindConflicts(const std::vector<Candidate>& candidates) {
  const std::vector<Box> boxes = boxesOf(candidates);
  std::vector<std::vector<Conflict>> lists(candidates.size());
  auto note = [&](int32_t owner, int32_t other) {
    std::vector<Conflict>& list = lists[static_cast<size_t>(owner)];
    if (static_cast<int32_t>(list.size()) >= kMostConflicts) return;
    const Box& b = boxes[static_cast<size_t>(other)];
    list.push_back({other, static_cast<int32_t>(coveredShare(boxes[static_cast<size_t>(owner)], b, kLabelWeight))});
  };
  sweepOverlaps(boxes, nullptr, [&](int32_t a, int32_t b) {
    if (candidates[static_cast<size_t>(a)].label == candidates[static_cast<size_t>(b)].label) return;
    note(a, b);
    note(b, a);
  });
  ConflictLists result;
  result.offsets.push_back(0);
  for (const std::vector<Conflict>& list : lists) {
    result.items.insert(result.items.end(), list.begin(), list.end());
    result.offsets.push_back(static_cast<int32_t>(result.items.size()));
  }
  return result;
}

}  // namespace labels
