/*
 * Finds the widest gap between neighbouring keys in a range by keeping a summary in each tree
 * node. Insert and Delete pass Fix to the pool so that summaries follow changes in the tree, and
 * Query joins stored summaries with single keys in ascending order. Both rely on Span::Append for
 * the joining.
 */
#include "search/range_tree.h"

// What one subtree holds inside the range: its lowest and highest key there and the largest gap
// between consecutive keys among them.
struct RangeTree::Span {
  bool empty = true;
  int32_t lowest = 0;
  int32_t highest = 0;
  // Stays -1 until two keys are present; 0 is a real gap, between equal keys. It has 64 bits
  // because the distance between two int32_t keys can exceed 32.
  int64_t gap = -1;
  int32_t gapLow = 0;
  int32_t gapHigh = 0;

  // Appends the keys of `later`, all of which follow this span's keys.
  void Append(const Span& later) {
    if (later.empty) return;
    if (empty) {
      *this = later;
      return;
    }
    // Gaps are offered from low to high and only a larger one replaces the current, so ties go to
    // the lowest: keys 1, 4, 7 give (1, 4).
    Offer(lowestGapTo(later.lowest));
    Offer(later.gap, later.gapLow, later.gapHigh);
    highest = later.highest;
  }

 private:
  struct Gap {
    int64_t size;
    int32_t low;
    int32_t high;
  };
  Gap lowestGapTo(int32_t key) const { return {static_cast<int64_t>(key) - highest, highest, key}; }
  void Offer(const Gap& g) { Offer(g.size, g.low, g.high); }
  void Offer(int64_t size, int32_t low, int32_t high) {
    if (size <= gap) return;
    gap = size;
    gapLow = low;
    gapHigh = high;
  }
};

RangeTree::RangeTree(int32_t capacity) : pool_(capacity) {}

// Rebuilds the summary from the children's stored ones, so both children must be up to date first.
void RangeTree::Fix(int32_t x) {
  Node& n = pool_[x];
  Span s;
  if (n.left >= 0) {
    const Node& l = pool_[n.left];
    s = {false, l.lowest, l.highest, l.gap, l.gapLow, l.gapHigh};
  }
  s.Append({false, n.key, n.key, -1, 0, 0});
  if (n.right >= 0) {
    const Node& r = pool_[n.right];
    s.Append({false, r.lowest, r.highest, r.gap, r.gapLow, r.gapHigh});
  }
  n.lowest = s.lowest;
  n.highest = s.highest;
  n.gap = s.gap;
  n.gapLow = s.gapLow;
  n.gapHigh = s.gapHigh;
}

void RangeTree::Insert(int32_t key) {
  const int32_t n = pool_.Allocate();
  pool_[n].key = key;
  pool_.Insert(tree_, n, [&](int32_t x) { return key < pool_[x].key ? -1 : 0; }, [&](int32_t x) { Fix(x); });
}

void RangeTree::Delete(int32_t key) {
  const int32_t removed =
      pool_.Remove(tree_, [&](int32_t x) { return threeWay(key, pool_[x].key); }, [&](int32_t x) { Fix(x); });
  if (removed >= 0) pool_.Release(removed);
}

RangeTree::Span RangeTree::Query(int32_t x, int32_t lo, int32_t hi) const {
  if (x < 0) return {};
  const Node& n = pool_[x];
  // A subtree wholly inside the range answers from its summary, which spares the descent.
  if (lo <= n.lowest && n.highest <= hi) return {false, n.lowest, n.highest, n.gap, n.gapLow, n.gapHigh};
  if (n.key < lo) return Query(n.right, lo, hi);
  if (n.key > hi) return Query(n.left, lo, hi);
  Span s = Query(n.left, lo, hi);
  s.Append({false, n.key, n.key, -1, 0, 0});
  s.Append(Query(n.right, lo, hi));
  return s;
}

bool RangeTree::LargestGap(int32_t lo, int32_t hi, int32_t& gapLow, int32_t& gapHigh) const {
  const Span s = Query(tree_.root, lo, hi);
  if (s.gap < 0) {
    gapLow = gapHigh = lo;
    return false;
  }
  gapLow = s.gapLow;
  gapHigh = s.gapHigh;
  return true;
}
