// The tree of groups drawn radially: rooted at its centre, every subtree gets a sector in
// proportion to its weight (round a block, to its stretch of the block's ring; round the root
// block, to the room its subtree needs), and all children of one vertex share one ring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engines/input_checks.h"
#include "engines/radial_parts.h"
#include "model/sorting.h"
#include "search/sweep_sorting.h"

namespace {

// A ring of a few dozen places gives each an even step, and its cut vertices' subtrees the
// stretch of ring between their neighbours: there that is room enough. A longer root ring is
// spread by what its places must hold.
constexpr size_t kRimPlaces = 32;

class RadialTree {
 public:
  RadialTree(int32_t gap, int32_t g, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
             const std::vector<double>& disc, const BlockRings& blocks)
      : gap_(gap),
        g_(g),
        disc_(disc),
        blocks_(blocks),
        rings_(blocks.groups),
        children_(g),
        weight_(g),
        angle_(g),
        start_(g),
        end_(g),
        dist_(g),
        pinned_(g, false) {
    tree_.offsets.resize(g + 1);
    tree_.neighbours.resize(2 * first.size());
    BuildAdjacencyArrays(g, static_cast<int32_t>(first.size()), first.data(), second.data(), tree_.offsets.data(),
                         tree_.neighbours.data());
  }

  RootRim Layout(std::vector<int32_t>& cx, std::vector<int32_t>& cy);

 private:
  int32_t Farthest(int32_t from, std::vector<double>& length, std::vector<int32_t>& via) const;
  int32_t Centre() const;
  void Orient(int32_t root);
  void SubtreeWeights();
  void OrderChildren();
  void KeepBlockCycles();
  std::vector<double> SubtreeWidths() const;
  void SpreadRootRim();
  void RimSectors();
  std::vector<double> Shares(int32_t v) const;
  int32_t PlaceInRing(int32_t block, int32_t group) const;
  void AssignSectors();
  void AssignRadii();
  double BoundDistance(int32_t c, double bound) const;
  double RingDistance(int32_t v) const;

  int32_t gap_;
  int32_t g_;
  std::vector<double> disc_;  // the root block's shrinks to its band
  const BlockRings& blocks_;
  const std::vector<std::vector<int32_t>>& rings_;
  Adjacency tree_;
  std::vector<int32_t> order_;  // breadth-first from the root
  std::vector<int32_t> parent_;
  std::vector<int32_t> depth_;
  std::vector<std::vector<int32_t>> children_;
  std::vector<double> weight_, angle_, start_, end_, dist_;
  std::vector<bool> pinned_;  // an angle the root block's rim gave
  RootRim rim_;
};

// Distances from `from` along the tree, each edge as long as the discs at its ends and the gap;
// `via` leads back towards `from`. Returns the farthest vertex.
int32_t RadialTree::Farthest(int32_t from, std::vector<double>& length, std::vector<int32_t>& via) const {
  length.assign(g_, -1);
  via.assign(g_, -1);
  length[from] = 0;
  std::vector<int32_t> queue{from};
  int32_t farthest = from;
  for (size_t k = 0; k < queue.size(); ++k) {
    const int32_t v = queue[k];
    if (length[v] > length[farthest]) farthest = v;
    for (int32_t a = tree_.offsets[v]; a < tree_.offsets[v + 1]; ++a) {
      const int32_t w = tree_.neighbours[a];
      if (length[w] >= 0) continue;
      length[w] = length[v] + disc_[v] + disc_[w] + gap_;
      via[w] = v;
      queue.push_back(w);
    }
  }
  return farthest;
}

// The middle of the tree's longest path, measured by the room its groups take: a large block
// holds the centre rather than a cut vertex beside it, which would send the block and all that
// hangs on it round the outside.
int32_t RadialTree::Centre() const {
  std::vector<double> length;
  std::vector<int32_t> via;
  const int32_t end = Farthest(Farthest(0, length, via), length, via);
  const double half = length[end] / 2;
  int32_t centre = end;
  for (int32_t v = end; v >= 0; v = via[v]) {
    if (std::max(length[v], length[end] - length[v]) < std::max(length[centre], length[end] - length[centre])) {
      centre = v;
    }
    if (length[v] <= half) break;
  }
  return centre;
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
  if (rim_.block < 0) {
    start_[root] = 0;
    end_[root] = 2 * std::numbers::pi;
  }
  for (int32_t v : order_) {
    if (!pinned_[v]) angle_[v] = (start_[v] + end_[v]) / 2;
    if (v == rim_.block) continue;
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

// The distance at which c keeps clear of a bound of its parent's sector.
double RadialTree::BoundDistance(int32_t c, double bound) const {
  const double toBound = std::abs(angle_[c] - bound);
  if (toBound > 0 && toBound < std::numbers::pi / 2) return (disc_[c] + gap_ / 2) / std::sin(toBound);
  return 0;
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
    if (k == 0) a = std::max(a, BoundDistance(c, start_[v]));
    if (k + 1 == kids.size()) a = std::max(a, BoundDistance(c, end_[v]));
  }
  return a;
}

void RadialTree::AssignRadii() {
  dist_[order_.front()] = 0;
  for (int32_t v : order_) {
    if (children_[v].empty()) continue;
    const double a = v == rim_.block ? std::max(rim_.children, RingDistance(v)) : RingDistance(v);
    for (int32_t c : children_[v]) dist_[c] = a;
  }
}

// How wide a subtree is across its widest ring, at most: a vertex's own disc, or the sum of its
// children's widths.
std::vector<double> RadialTree::SubtreeWidths() const {
  std::vector<double> width(g_, 0.0);
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const int32_t v = *it;
    width[v] = std::max(width[v], 2 * disc_[v] + gap_);
    if (parent_[v] >= 0) width[parent_[v]] += width[v];
  }
  return width;
}

void RadialTree::SpreadRootRim() {
  const int32_t root = order_.front();
  if (rings_[root].size() < kRimPlaces) return;
  const std::vector<double> width = SubtreeWidths();
  RimPlaces places;
  places.group = rings_[root];
  places.size = blocks_.sizes[root];
  places.tracks = blocks_.tracks[root];
  for (const int32_t c : places.group) {
    places.width.push_back(c >= 0 ? width[c] : 0);
    places.disc.push_back(c >= 0 ? disc_[c] : 0);
  }
  rim_ = SpreadRim(gap_, places);
  rim_.block = root;
  disc_[root] = rim_.disc;
}

// The root block's children stand in the middle of their rooms; the sectors between them part
// halfway along the own members between their rooms.
void RadialTree::RimSectors() {
  const int32_t root = rim_.block;
  const std::vector<int32_t>& kids = children_[root];
  if (kids.empty()) return;
  std::vector<int32_t> at;
  for (const int32_t c : kids) at.push_back(PlaceInRing(root, c));
  const double turn = 2 * std::numbers::pi;
  std::vector<double> border(kids.size());
  for (size_t k = 0; k < kids.size(); ++k) {
    const size_t next = (k + 1) % kids.size();
    const double following = rim_.begin[at[next]] + (next == 0 ? turn : 0);
    border[k] = (rim_.end[at[k]] + following) / 2;
  }
  start_[root] = border.back() - turn;
  end_[root] = border.back();
  for (size_t k = 0; k < kids.size(); ++k) {
    const int32_t c = kids[k];
    start_[c] = k == 0 ? start_[root] : border[k - 1];
    end_[c] = border[k];
    angle_[c] = rim_.angle[at[k]];
    pinned_[c] = true;
  }
}

RootRim RadialTree::Layout(std::vector<int32_t>& cx, std::vector<int32_t>& cy) {
  Orient(Centre());
  SpreadRootRim();
  SubtreeWeights();
  OrderChildren();
  KeepBlockCycles();
  if (rim_.block >= 0) RimSectors();
  AssignSectors();
  AssignRadii();
  cx.resize(g_);
  cy.resize(g_);
  for (int32_t v = 0; v < g_; ++v) {
    cx[v] = RoundedCoordinate(dist_[v] * std::cos(angle_[v]));
    cy[v] = RoundedCoordinate(dist_[v] * std::sin(angle_[v]));
  }
  return rim_;
}

}  // namespace

RootRim RadialTreeLayout(int32_t gap, int32_t g, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                         const std::vector<double>& disc, const BlockRings& rings, std::vector<int32_t>& cx,
                         std::vector<int32_t>& cy) {
  return RadialTree(gap, g, first, second, disc, rings).Layout(cx, cy);
}
