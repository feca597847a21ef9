#include "clusters/cluster_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engines/input_checks.h"
#include "graphs/max_flow.h"

namespace {

constexpr int kPasses = 120;
// Up to this many lines the search also starts the way whole discs allow; the relaxed start then
// wins only with crossings below this share of the other's, since the rings it keeps show the
// clusters better.
constexpr int kBothStarts = 200;
constexpr double kClearlyFewer = 0.95;

}  // namespace

clusterLayout::clusterLayout(int n, int m) : n_(n), m_(m) {}
clusterLayout::~clusterLayout() = default;

void clusterLayout::Layout(int gap, int* x, int* y, int* w, int* h, int* first, int* second) {
  if (n_ <= 0) return;
  const int32_t* sizes[] = {w, h};
  CheckLayoutInput(n_, m_, first, second, sizes, 2);
  CheckGap(gap);
  if (n_ == 1) {
    x[0] = 0;
    y[0] = 0;
    return;
  }
  width_ = w;
  height_ = h;
  buildHierarchy(first, second, gap, w, h);
  clusters_.assign(nodeCount_, Cluster{});
  clusterParent_.assign(nodeCount_, -1);
  relativeX_.assign(nodeCount_, 0);
  relativeY_.assign(nodeCount_, 0);
  span_.assign(nodeCount_, 0);
  buildRings(root());
  orderRings(first, second);
  addAttraction(first, second);
  blend_ = 0;
  settleBottomUp(root());
  for (int k = 0; k < kPasses; ++k) {
    blend_ = static_cast<double>(k) / kPasses + 0.01;
    settleTopDown(root());
  }
  untangle(first, second);
  for (int v = 0; v < n_; ++v) {
    x[v] = static_cast<int>(std::floor(absoluteX(v) + 0.5 - w[v] / 2.0));
    y[v] = static_cast<int>(std::floor(absoluteY(v) + 0.5 - h[v] / 2.0));
  }
}

// The closing passes turn every cluster with all its pulls; the searches that follow start from
// there. On a large drawing the turned rings cross many lines, which a relaxation untangles
// before the search. A small drawing, where the search costs little, is also searched the way
// whole discs allow, before and after the closing passes, and the start that ends with clearly
// fewer crossings is kept; there the relaxed start is also shaken loose where its search stuck.
// The rings of a small drawing, at even angles, and the places the search tries in even
// directions around them line vertices up, so its crossings are counted where the boxes will be
// drawn; the relaxation's places, which a large drawing starts from, seldom line up.
void clusterLayout::untangle(const int* first, const int* second) {
  countOnWholeUnits_ = m_ <= kBothStarts;
  if (m_ > kBothStarts) {
    searchFromRelaxed(first, second, false);
    return;
  }
  const std::vector<double> settledX = relativeX_;
  const std::vector<double> settledY = relativeY_;
  const int fromTurned = searchFromTurned(first, second);
  if (fromTurned == 0) return;
  std::vector<double> keptX = std::exchange(relativeX_, settledX);
  std::vector<double> keptY = std::exchange(relativeY_, settledY);
  if (searchFromRelaxed(first, second, true) < fromTurned * kClearlyFewer) return;
  relativeX_ = std::move(keptX);
  relativeY_ = std::move(keptY);
}

// The closing passes aim the outer members at their neighbours again after the first search,
// which the second search then takes as its start.
int clusterLayout::searchFromTurned(const int* first, const int* second) {
  reduceCrossings(first, second, true);
  turnAll();
  return reduceCrossings(first, second, false);
}

// Rings that cross nothing after the closing passes stay as they are.
int clusterLayout::searchFromRelaxed(const int* first, const int* second, bool shaken) {
  turnAll();
  const int turned = countCrossings(first, second);
  if (turned <= 0) return turned;
  relaxInDiscs(first, second);
  const int searched = reduceCrossings(first, second, false);
  return shaken ? shakeAndSearch(first, second, searched) : searched;
}

void clusterLayout::turnAll() {
  for (int k = 0; k < kPasses; ++k) {
    for (int c = n_; c < nodeCount_; ++c) {
      if (real_[c]) turnAndSpread(c, {attractA_.get(), attractB_.get(), attractC_.get()});
    }
  }
}

// Cut tree edges by falling weight join the roots of their ends; equal weights keep the order
// of their vertex numbers.
void clusterLayout::buildHierarchy(const int* first, const int* second, int gap, const int* w, const int* h) {
  std::vector<int> parent(n_), cut(n_);
  GomoryHuTree(n_, m_, first, second, parent.data(), cut.data());
  const int total = 2 * n_ - 1;
  hierarchyParent_.assign(total, -1);
  mergeWeight_.assign(total, 0);
  real_.assign(total, 0);
  radius_.assign(total, 0);
  weight_.assign(total, 0);
  for (int v = 0; v < n_; ++v) radius_[v] = std::sqrt(double(w[v]) * w[v] + double(h[v]) * h[v]) / 2 + gap;
  for (int e = 0; e < m_; ++e) {
    if (first[e] == second[e]) continue;
    weight_[first[e]] += 1;
    weight_[second[e]] += 1;
  }
  treeWeight_.assign(n_ - 1, 0);
  for (int i = 1; i < n_; ++i) treeWeight_[i - 1] = cut[i] * 1000.0;
  treeOrder_.resize(n_ - 1);
  std::iota(treeOrder_.begin(), treeOrder_.end(), 0);
  std::stable_sort(treeOrder_.begin(), treeOrder_.end(),
                   [this](int a, int b) { return treeWeight_[a] > treeWeight_[b]; });
  hierarchy_ = std::make_unique<funcmin::TGraph>(total, 2 * total);
  nodeCount_ = n_;
  for (int e : treeOrder_) joinRoots(e + 1, parent[e + 1], treeWeight_[e]);
  real_[root()] = 1;
}

void clusterLayout::joinRoots(int a, int b, double weight) {
  const auto rootOf = [this](int v) {
    while (hierarchyParent_[v] >= 0) v = hierarchyParent_[v];
    return v;
  };
  const int merged = nodeCount_++;
  mergeWeight_[merged] = weight;
  for (int r : {rootOf(a), rootOf(b)}) {
    if (r >= n_ && mergeWeight_[r] > weight + 1) real_[r] = 1;
    hierarchyParent_[r] = merged;
    hierarchy_->addArc(merged, r);
  }
}

void clusterLayout::buildRings(int cluster) {
  std::vector<int> members;
  collectMembers(cluster, cluster, members);
  for (int member : members) {
    if (member >= n_) buildRings(member);
  }
  buildCluster(cluster, members);
  if (cluster == root()) {
    relativeX_[cluster] = 0;
    relativeY_[cluster] = 0;
  }
}

// The vertices and real clusters below `node`, through transparent merge nodes.
void clusterLayout::collectMembers(int cluster, int node, std::vector<int>& members) {
  std::vector<int> sons;
  for (int a = hierarchy_->head[node]; a >= 0; a = hierarchy_->arcs[a].next) sons.push_back(hierarchy_->arcs[a].to);
  std::sort(sons.rbegin(), sons.rend());
  for (int son : sons) {
    if (son < n_ || real_[son]) {
      members.push_back(son);
    } else {
      collectMembers(cluster, son, members);
    }
  }
}

void clusterLayout::buildCluster(int cluster, const std::vector<int>& members) {
  std::vector<int> inner, outer;
  double largestCluster = -1;
  for (int member : members) {
    if (member >= n_) largestCluster = std::max(largestCluster, radius_[member]);
  }
  if (largestCluster >= 0) {
    for (int member : members) (radius_[member] == largestCluster ? inner : outer).push_back(member);
  } else {
    int hub = -1;
    bool shared = false;
    for (int member : members) {
      if (hub < 0 || weight_[member] > weight_[hub]) {
        hub = member;
        shared = false;
      } else if (weight_[member] == weight_[hub]) {
        shared = true;
      }
    }
    for (int member : members) (member == hub && !shared ? inner : outer).push_back(member);
  }
  Cluster& record = clusters_[cluster];
  for (int member : inner) record.inner.Add(member);
  for (int member : outer) record.outer.Add(member);
  for (int member : members) clusterParent_[member] = cluster;
  const double innerExtent = placeOnRing(inner, 0, record.innerRadius);
  radius_[cluster] = innerExtent;
  if (!outer.empty()) radius_[cluster] = placeOnRing(outer, innerExtent, record.outerRadius);
}

namespace {

double halfAngle(double r, double distance) { return distance > 0 ? std::asin(std::min(1.0, r / distance)) : 0; }

}  // namespace

// Lays the members around the cluster's centre at the smallest radius on which they fit, but
// outside `offset`; returns the ring's outer extent.
double clusterLayout::placeOnRing(const std::vector<int>& members, double offset, double& ringRadius) {
  ringRadius = 0;
  if (members.empty()) return 0;
  double largest = 0;
  double sum = 0;
  for (int member : members) {
    largest = std::max(largest, radius_[member]);
    sum += radius_[member];
  }
  double tight = 0;
  if (members.size() > 1) {
    double lower = largest;
    double upper = sum;
    while (upper - lower > 0.1) {
      const double middle = (lower + upper) / 2;
      double angle = 0;
      for (int member : members) angle += halfAngle(radius_[member], middle);
      (angle > M_PI ? lower : upper) = middle;
    }
    tight = upper;
  }
  const double ring = offset > 0 ? std::max(tight, largest + offset) : std::max(tight, offset);
  // The angle the bisection leaves over is shared out evenly: members left a little off their
  // even places would turn toward neighbours that pull from both sides and fold the ring.
  double leftOver = 2 * M_PI;
  for (int member : members) leftOver -= 2 * halfAngle(radius_[member], tight);
  const double share = members.size() > 1 ? std::max(leftOver, 0.0) / static_cast<double>(members.size()) : 0;
  double angle = 0;
  for (int member : members) {
    const double taken = 2 * halfAngle(radius_[member], tight) + share;
    relativeX_[member] = ring * std::cos(angle + taken / 2);
    relativeY_[member] = ring * std::sin(angle + taken / 2);
    angle += taken;
    span_[member] = 2 * halfAngle(radius_[member], 3 * tight >= ring ? tight : ring);
  }
  ringRadius = ring;
  return largest + ring;
}

// The members of a ring go round in the order of the lines between them, so that a cycle is not
// drawn folded: depth first from the ring's first member, the unreached ones after it.
void clusterLayout::orderRings(const int* first, const int* second) {
  std::vector<std::vector<int>> joined(nodeCount_);
  for (int e = 0; e < m_; ++e) {
    if (first[e] == second[e]) continue;
    const int c = lowestCommonCluster(first[e], second[e]);
    const int a = memberOf(c, first[e]);
    const int b = memberOf(c, second[e]);
    joined[a].push_back(b);
    joined[b].push_back(a);
  }
  for (std::vector<int>& list : joined) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  std::vector<char> seen(nodeCount_, 0);
  for (int c = n_; c < nodeCount_; ++c) {
    Cluster& record = clusters_[c];
    if (!real_[c] || record.inner.Count() + record.outer.Count() < 4) continue;
    const std::vector<int> inner = cycleOrder(record.inner, joined, seen);
    const std::vector<int> outer = cycleOrder(record.outer, joined, seen);
    record.inner = ArrayList<int>{};
    record.outer = ArrayList<int>{};
    for (int member : inner) record.inner.Add(member);
    for (int member : outer) record.outer.Add(member);
    const double innerExtent = placeOnRing(inner, 0, record.innerRadius);
    if (!outer.empty()) placeOnRing(outer, innerExtent, record.outerRadius);
  }
}

// `seen` is all 0 on entry and on return.
std::vector<int> clusterLayout::cycleOrder(const ArrayList<int>& ring, const std::vector<std::vector<int>>& joined,
                                           std::vector<char>& seen) {
  std::vector<int> order;
  std::vector<int> stack;
  const int count = ring.Count();
  for (int i = 0; i < count; ++i) seen[ring.Get(i)] = 2;  // on this ring, not reached yet
  for (int i = 0; i < count; ++i) {
    if (seen[ring.Get(i)] != 2) continue;
    stack.push_back(ring.Get(i));
    while (!stack.empty()) {
      const int v = stack.back();
      stack.pop_back();
      if (seen[v] != 2) continue;
      seen[v] = 1;
      order.push_back(v);
      for (auto it = joined[v].rbegin(); it != joined[v].rend(); ++it) {
        if (seen[*it] == 2) stack.push_back(*it);
      }
    }
  }
  for (int v : order) seen[v] = 0;
  return order;
}
