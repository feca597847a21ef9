/*
 * Finds the stored intervals that overlap a query range. The constructor builds a fixed tree of
 * centres from the known end points; Insert and Delete go down through Home to one node, whose two
 * balanced trees file the interval by low end and by high end. Home also updates the subtree
 * counts that Report reads to skip empty branches, and does so whether or not the trees change, so
 * a Delete must match an earlier Insert.
 */
#include "search/interval_tree.h"

#include <tuple>

namespace {
// A (key, id) node keeps no summary of its subtree, so there is nothing to recompute when a tree
// changes shape.
constexpr auto kNoFix = [](int32_t) {};
}  // namespace

TTrees::TTrees(int32_t trees) { roots_.resize(static_cast<size_t>(std::max(trees, 1))); }

int32_t TTrees::NewTree() {
  if (used_ == static_cast<int32_t>(roots_.size())) roots_.resize(roots_.size() + AvlPool<Node>::kGrowth);
  roots_[static_cast<size_t>(used_)] = ThreadedRoot{};
  return used_++;
}

void TTrees::Insert(int32_t key, int32_t id, int32_t tree) {
  ThreadedRoot& root = roots_[static_cast<size_t>(tree)];
  auto compare = [&](int32_t x) { return threeWay(std::tie(key, id), std::tie(pool_[x].key, pool_[x].id)); };
  if (pool_.Find(root, compare) >= 0) return;
  const int32_t n = pool_.Allocate();
  pool_[n].key = key;
  pool_[n].id = id;
  pool_.Insert(root, n, compare, kNoFix);
}

void TTrees::Delete(int32_t key, int32_t id, int32_t tree) {
  ThreadedRoot& root = roots_[static_cast<size_t>(tree)];
  const int32_t removed = pool_.Remove(
      root, [&](int32_t x) { return threeWay(std::tie(key, id), std::tie(pool_[x].key, pool_[x].id)); }, kNoFix);
  if (removed >= 0) pool_.Release(removed);
}

TIntervalTree::TIntervalTree(int32_t count, const int32_t* ends) : trees_(count) {
  root_ = Build(ends, 0, count - 1);
}

// With ends 1, 3, 5, 9 the root's centre is 4 and its children get 2 and 7. Fewer than two ends
// give no node, so Insert and Delete then do nothing.
int32_t TIntervalTree::Build(const int32_t* ends, int32_t a, int32_t b) {
  if (b - a + 1 < 2) return -1;
  const int32_t m = a + (b - a) / 2;
  const auto index = static_cast<int32_t>(nodes_.size());
  nodes_.emplace_back();
  nodes_.back().centre = (static_cast<double>(ends[m]) + ends[m + 1]) / 2;
  nodes_.back().byLow = trees_.NewTree();
  nodes_.back().byHigh = trees_.NewTree();
  const int32_t left = Build(ends, a, m);
  const int32_t right = Build(ends, m + 1, b);
  // The recursive calls grow nodes_ and may move it, so the node is reached again by index.
  nodes_[static_cast<size_t>(index)].left = left;
  nodes_[static_cast<size_t>(index)].right = right;
  return index;
}

int32_t TIntervalTree::Home(int32_t lo, int32_t hi, int32_t count) {
  int32_t x = root_;
  while (x >= 0) {
    Node& n = nodes_[static_cast<size_t>(x)];
    if (lo > n.centre) {
      if (n.right < 0) return x;
      n.rightCount += count;
      x = n.right;
    } else if (hi < n.centre) {
      if (n.left < 0) return x;
      n.leftCount += count;
      x = n.left;
    } else {
      return x;
    }
  }
  return -1;
}

void TIntervalTree::Insert(int32_t lo, int32_t hi, int32_t id) {
  const int32_t x = Home(lo, hi, 1);
  if (x < 0) return;
  trees_.Insert(lo, id, nodes_[static_cast<size_t>(x)].byLow);
  trees_.Insert(hi, id, nodes_[static_cast<size_t>(x)].byHigh);
}

void TIntervalTree::Delete(int32_t lo, int32_t hi, int32_t id) {
  const int32_t x = Home(lo, hi, -1);
  if (x < 0) return;
  trees_.Delete(lo, id, nodes_[static_cast<size_t>(x)].byLow);
  trees_.Delete(hi, id, nodes_[static_cast<size_t>(x)].byHigh);
}

void TIntervalTree::ReportAll(int32_t node, std::vector<int32_t>& ids) const {
  for (int32_t t = trees_.First(nodes_[static_cast<size_t>(node)].byLow); t >= 0; t = trees_.Next(t)) {
    ids.push_back(trees_.At(t).id);
  }
}

void TIntervalTree::Report(int32_t node, int32_t lo, int32_t hi, std::vector<int32_t>& ids) const {
  while (node >= 0) {
    const Node& n = nodes_[static_cast<size_t>(node)];
    if (n.centre <= lo) {
      // An interval here that spans the centre starts at or before lo, so only its high end needs
      // testing, from the largest down. For centre 4 and lo 5, [3, 9] is reported and [3, 5] ends
      // the scan. Intervals in the left subtree end before the centre and cannot qualify.
      for (int32_t t = trees_.Last(n.byHigh); t >= 0 && trees_.At(t).key > lo; t = trees_.Prev(t)) {
        ids.push_back(trees_.At(t).id);
      }
      node = n.rightCount > 0 ? n.right : -1;
    } else if (n.centre >= hi) {
      for (int32_t t = trees_.First(n.byLow); t >= 0 && trees_.At(t).key < hi; t = trees_.Next(t)) {
        ids.push_back(trees_.At(t).id);
      }
      node = n.leftCount > 0 ? n.left : -1;
    } else {
      ReportAll(node, ids);
      if (n.leftCount > 0) Report(n.left, lo, hi, ids);
      node = n.rightCount > 0 ? n.right : -1;
    }
  }
}

void TIntervalTree::Query(int32_t lo, int32_t hi, std::vector<int32_t>& ids) const {
  ids.clear();
  Report(root_, lo, hi, ids);
}
