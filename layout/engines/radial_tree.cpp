// The tree of groups drawn radially: rooted at its centre, every subtree gets a sector in
// proportion to its weight (round a block, to its stretch of the block's ring), and all children
// of one vertex share one ring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engines/input_checks.h"
#include "engines/radial_parts.h"
#include "model/sorting.h"
#include "search/sweep_sorting.h"

namespace {

class RadialTree {
 public:
  RadialTree(int32_t gap, int32_t g, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
             const std::vector<double>& disc, const std::vector<std::vector<int32_t>>& rings)
      : gap_(gap),
        g_(g),
        disc_(disc),
        rings_(rings),
        children_(g),
        weight_(g),
        angle_(g),
        start_(g),
        end_(g),
        dist_(g) {
    tree_.offsets.resize(g + 1);
    tree_.neighbours.resize(2 * first.size());
    BuildAdjacencyArrays(g, static_cast<int32_t>(first.size()), first.data(), second.data(), tree_.offsets.data(),
                         tree_.neighbours.data());
  }

  void Layout(std::vector<int32_t>& cx, std::vector<int32_t>& cy);

 private:
  int32_t Centre() const;
  void Orient(int32_t root);
  void SubtreeWeights();
  void OrderChildren();
  void KeepBlockCycles();
  std::vector<double> Shares(int32_t v) const;
  int32_t PlaceInRing(int32_t block, int32_t group) const;
  void AssignSectors();
  void AssignRadii();
  double RingDistance(int32_t v) const;

  int32_t gap_;
  int32_t g_;
  const std::vector<double>& disc_;
  const std::vector<std::vector<int32_t>>& rings_;
  Adjacency tree_;
  std::vector<int32_t> order_;  // breadth-first from the root
  std::vector<int32_t> parent_;
  std::vector<int32_t> depth_;
  std::vector<std::vector<int32_t>> children_;
  std::vector<double> weight_, angle_, start_, end_, dist_;
};

int32_t RadialTree::Centre() const {
  if (g_ == 1) return 0;
  std::vector<int32_t> degree(g_);
  std::vector<int32_t> leaves;
  for (int32_t v = 0; v < g_; ++v) {
    degree[v] = tree_.Degree(v);
    if (degree[v] <= 1) leaves.push_back(v);
  }
  int32_t last = 0;
  for (size_t k = 0; k < leaves.size(); ++k) {
    last = leaves[k];
    for (int32_t a = tree_.offsets[last]; a < tree_.offsets[last + 1]; ++a) {
      if (--degree[tree_.neighbours[a]] == 1) leaves.push_back(tree_.neighbours[a]);
    }
  }
  return last;
}

void RadialTree::Orient(int32_t root) {
  std::vector<int32_t> number(g_, -1);
  parent_.assign(g_, -1);
  depth_.assign(g_, 1);
  order_ = {root};
  number[root] = 0;
  for (size_t k = 0; k < order_.size(); ++k) {
    const int32_t v = order_[k];
    for (int32_t a = tree_.offsets[v]; a < tree_.offsets[v + 1]; ++a) {
      const int32_t w = tree_.neighbours[a];
      if (number[w] >= 0) continue;
      number[w] = static_cast<int32_t>(order_.size());
      parent_[w] = v;
      depth_[w] = depth_[v] + 1;
      order_.push_back(w);
    }
  }
}

void RadialTree::SubtreeWeights() {
  for (int32_t v : order_) weight_[v] = disc_[v] / depth_[v];
  std::vector<double> childSum(g_, 0.0);
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const int32_t v = *it;
    weight_[v] = std::max(weight_[v], childSum[v]);
    if (parent_[v] >= 0) childSum[parent_[v]] += weight_[v];
  }
}

void RadialTree::OrderChildren() {
  std::vector<int32_t> childCount(g_, 0);
  for (int32_t v : order_) {
    if (parent_[v] >= 0) ++childCount[parent_[v]];
  }
  for (int32_t v = 0; v < g_; ++v) children_[v].assign(childCount[v], -1);
  // The heaviest child in the middle, the next ones alternately right and left of it.
  std::vector<int32_t> slot(g_), step(g_, 1);
  for (int32_t v = 0; v < g_; ++v) slot[v] = (childCount[v] - 1) / 2;
  std::vector<double> keys(weight_);
  std::vector<int32_t> byWeight(g_);
  SortIndexByDoubleDesc(keys.data(), byWeight.data(), g_);
  for (int32_t c : byWeight) {
    const int32_t p = parent_[c];
    if (p < 0) continue;
    children_[p][slot[p]] = c;
    slot[p] += step[p] % 2 == 1 ? step[p] : -step[p];
    ++step[p];
  }
}

int32_t RadialTree::PlaceInRing(int32_t block, int32_t group) const {
  const std::vector<int32_t>& ring = rings_[block];
  return static_cast<int32_t>(std::find(ring.begin(), ring.end(), group) - ring.begin());
}

// The cut vertices round a block follow its ring on from the cut vertex the block hangs on.
void RadialTree::KeepBlockCycles() {
  for (int32_t v = 0; v < g_; ++v) {
    std::vector<int32_t>& kids = children_[v];
    const auto size = static_cast<int32_t>(rings_[v].size());
    if (size == 0 || kids.empty()) continue;
    const int32_t from = parent_[v] >= 0 ? PlaceInRing(v, parent_[v]) : 0;
    std::vector<std::pair<int32_t, int32_t>> placed;
    for (const int32_t c : kids) placed.emplace_back((PlaceInRing(v, c) - from + size) % size, c);
    std::sort(placed.begin(), placed.end());
    for (size_t k = 0; k < kids.size(); ++k) kids[k] = placed[k].second;
  }
}

// Each child's part of its parent's sector: by weight; round a block, by the stretch of ring
// between the child's neighbours there, so that each cut vertex stands near its place in the ring
// and its lines to the block stay short.
std::vector<double> RadialTree::Shares(int32_t v) const {
  const std::vector<int32_t>& kids = children_[v];
  std::vector<double> shares(kids.size(), 1.0 / static_cast<double>(kids.size()));
  const auto size = static_cast<int32_t>(rings_[v].size());
  if (size == 0) {
    double total = 0;
    for (const int32_t c : kids) total += weight_[c];
    for (size_t k = 0; k < kids.size() && total > 0; ++k) shares[k] = weight_[kids[k]] / total;
    return shares;
  }
  std::vector<int32_t> around;  // ring places of the children, and of the parent when there is one
  for (const int32_t c : kids) around.push_back(PlaceInRing(v, c));
  if (parent_[v] >= 0) around.push_back(PlaceInRing(v, parent_[v]));
  std::vector<double> stretch(kids.size());
  double total = 0;
  for (size_t k = 0; k < kids.size(); ++k) {
    const size_t before = (k + around.size() - 1) % around.size(), after = (k + 1) % around.size();
    const int32_t span = (around[after] - around[before] + size) % size;
    stretch[k] = span == 0 ? size : span;
    total += stretch[k];
  }
  for (size_t k = 0; k < kids.size(); ++k) shares[k] = stretch[k] / total;
  return shares;
}

void RadialTree::AssignSectors() {
  const int32_t root = order_.front();
  start_[root] = 0;
  end_[root] = 2 * std::numbers::pi;
  for (int32_t v : order_) {
    angle_[v] = (start_[v] + end_[v]) / 2;
    const std::vector<double> shares = Shares(v);
    double from = start_[v];
    for (size_t k = 0; k < children_[v].size(); ++k) {
      const int32_t c = children_[v][k];
      start_[c] = from;
      from += shares[k] * (end_[v] - start_[v]);
      end_[c] = from;
    }
  }
}

double RadialTree::RingDistance(int32_t v) const {
  double a = gap_ + dist_[v];
  const std::vector<int32_t>& kids = children_[v];
  for (size_t k = 0; k < kids.size(); ++k) {
    const int32_t c = kids[k];
    const double m = std::abs(angle_[v] - angle_[c]);
    const double o = dist_[v] * std::sin(m);
    const double t = disc_[v] + disc_[c] + gap_;
    if (o < t) a = std::max(a, std::sqrt(t * t - o * o) + dist_[v] * std::cos(m));
    if (k > 0) {
      double apart = std::abs(angle_[c] - angle_[kids[k - 1]]);
      if (apart > std::numbers::pi) apart = 2 * std::numbers::pi - apart;
      // Children of no weight share one angle; the overlap removal parts them.
      if (std::sin(apart / 2) > 0) a = std::max(a, (disc_[c] + disc_[kids[k - 1]] + gap_) / 2 / std::sin(apart / 2));
    }
    for (const double bound : {k == 0 ? start_[v] : -1.0, k + 1 == kids.size() ? end_[v] : -1.0}) {
      if (bound < 0) continue;
      const double toBound = std::abs(angle_[c] - bound);
      if (toBound > 0 && toBound < std::numbers::pi / 2) a = std::max(a, (disc_[c] + gap_ / 2) / std::sin(toBound));
    }
  }
  return a;
}

void RadialTree::AssignRadii() {
  dist_[order_.front()] = 0;
  for (int32_t v : order_) {
    if (children_[v].empty()) continue;
    const double a = RingDistance(v);
    for (int32_t c : children_[v]) dist_[c] = a;
  }
}

void RadialTree::Layout(std::vector<int32_t>& cx, std::vector<int32_t>& cy) {
  Orient(Centre());
  SubtreeWeights();
  OrderChildren();
  KeepBlockCycles();
  AssignSectors();
  AssignRadii();
  cx.resize(g_);
  cy.resize(g_);
  for (int32_t v = 0; v < g_; ++v) {
    cx[v] = RoundedCoordinate(dist_[v] * std::cos(angle_[v]));
    cy[v] = RoundedCoordinate(dist_[v] * std::sin(angle_[v]));
  }
}

}  // namespace

void RadialTreeLayout(int32_t gap, int32_t g, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                      const std::vector<double>& disc, const std::vector<std::vector<int32_t>>& rings,
                      std::vector<int32_t>& cx, std::vector<int32_t>& cy) {
  RadialTree(gap, g, first, second, disc, rings).Layout(cx, cy);
}
