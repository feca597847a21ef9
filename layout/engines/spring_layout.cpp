// Annealing of the spring embedder: long runs of sweeps at a fixed temperature, then a cooler
// and shorter run, until the temperature reaches 1.
#include "engines/spring_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engines/input_checks.h"
#include "engines/overlap_removal.h"

// Treats each box as a disc in three dimensions, ties the discs together with springs along the
// edges and shakes them into place while a temperature falls. Layout turns boxes into discs and
// edges into merged springs, has strengths and start positions set, runs the sweeps, then rounds
// the discs back to box corners and removes overlaps. The third coordinate is pressed towards zero
// ever harder as cooling goes on, and only x and y are written back. The graph is filled twice,
// first to merge edges, then with one edge per spring, and the sweeps rely on that second
// numbering.
TSpringLay::TSpringLay(int32_t objectCount, int32_t edgeCount)
    : graph_(std::max(objectCount, 0), 2 * std::max(edgeCount, 0)),
      n_(std::max(objectCount, 0)),
      m_(std::max(edgeCount, 0)) {}

void TSpringLay::Layout(int32_t delta, int32_t* x, int32_t* y, int32_t* w, int32_t* h, int32_t* from, int32_t* to,
                        int32_t* weight, bool keepStart) {
  if (n_ <= 0) return;
  // Without keepStart, x and y are output only, so their contents are not handed over for
  // checking.
  const int32_t* arrays[] = {keepStart ? x : nullptr, keepStart ? y : nullptr, w, h};
  CheckLayoutInput(n_, m_, from, to, arrays, 4);
  CheckGap(delta);
  if (n_ == 1) {
    x[0] = y[0] = 0;
    return;
  }
  keepStart_ = keepStart;
  // Every call starts afresh, with the generator as at construction.
  random_.Reset(kSeed);
  tree_ = std::make_unique<BHTree>();
  nodes_.assign(n_, SpringBody{});
  for (int32_t i = 0; i < n_; ++i) {
    // A disc never shrinks to nothing: rest lengths and repulsion divide by radii.
    nodes_[i].r = std::max(delta + 0.5 * std::sqrt(double(w[i]) * w[i] + double(h[i]) * h[i]), 0.5);
  }
  CollectSprings(from, to, weight, m_);
  if (keepStart) {
    for (int32_t i = 0; i < n_; ++i) {
      // From corner to centre; the random shift of up to 8 parts boxes that start on the same
      // spot.
      nodes_[i].x = random_.Unit() * 8.0 + x[i] + w[i] / 2 + delta;
      nodes_[i].y = random_.Unit() * 8.0 + y[i] + h[i] / 2 + delta;
    }
  }
  Init();
  Anneal();
  std::vector<int32_t> nx(n_), ny(n_);
  for (int32_t i = 0; i < n_; ++i) {
    // Undoes the shift from corner to centre, with the same integer half of w: at w 5 and delta 3
    // both ways move by 5. Clamping comes before the cast, which is undefined for a double out of
    // range.
    nx[i] = static_cast<int32_t>(std::clamp(std::floor(nodes_[i].x - w[i] / 2 - delta + 0.5),
                                            double(-kLargestCoordinate), double(kLargestCoordinate)));
    ny[i] = static_cast<int32_t>(std::clamp(std::floor(nodes_[i].y - h[i] / 2 - delta + 0.5),
                                            double(-kLargestCoordinate), double(kLargestCoordinate)));
  }
  RemoveOverlaps(delta, n_, nx.data(), w, ny.data(), h);
  std::copy(nx.begin(), nx.end(), x);
  std::copy(ny.begin(), ny.end(), y);
}

void TSpringLay::CollectSprings(const int32_t* from, const int32_t* to, const int32_t* weight, int32_t m) {
  graph_.clear();
  std::vector<int32_t> arcWeight;
  for (int32_t e = 0; e < m; ++e) {
    if (from[e] == to[e]) continue;
    graph_.addArc(std::min(from[e], to[e]), std::max(from[e], to[e]));
    // Pushed only for edges that become arcs, so that the index stays the arc's number although
    // loops are skipped.
    arcWeight.push_back(EdgeWeight(weight, e));
  }
  // Parallel arcs become one spring with the largest weight.
  std::vector<int32_t> springTo(n_, -1);
  springs_.clear();
  for (int32_t v = 0; v < n_; ++v) {
    for (int32_t a = graph_.head[v]; a >= 0; a = graph_.arcs[a].next) {
      const int32_t other = graph_.arcs[a].to;
      const int32_t existing = springTo[other];
      // springTo is not reset between vertices; an entry left by an earlier v is told by its
      // spring's first end. Edges 0-1 of weight 2 and 1-0 of weight 5 give one spring of weight 5.
      if (existing >= 0 && springs_[existing].first == v) {
        springs_[existing].k = std::max(springs_[existing].k, double(arcWeight[a]));
        continue;
      }
      springTo[other] = static_cast<int32_t>(springs_.size());
      springs_.push_back({v, other, double(arcWeight[a]), 0.0});
    }
  }
  graph_.clear();
}

void TSpringLay::Shuffle() {
  for (int32_t i = 0; i < n_; ++i) std::swap(permutation_[i], permutation_[i + random_.Below(n_ - i)]);
}

void TSpringLay::Init() {
  std::vector<int32_t> degree(n_, 0);
  for (const Spring& s : springs_) {
    graph_.addEdge(s.first, s.second);
    ++degree[s.first];
    ++degree[s.second];
  }
  for (int32_t v = 0; v < n_; ++v) {
    SpringBody& node = nodes_[v];
    node.stiffness = 0;
    int64_t around = 0;
    for (int32_t a = graph_.head[v]; a >= 0; a = graph_.arcs[a].next) around += degree[graph_.arcs[a].to];
    const float s = std::sqrt(static_cast<float>(around));
    // Discs with busy neighbours get more room: neighbour degrees summing to 36 give s = 6 and a
    // radius half as large again. This must precede the rest lengths, which add up the radii.
    if (s > 4) node.r += node.r * (s - 4) * 0.25;
  }
  double total = 0;
  for (Spring& s : springs_) {
    s.length = nodes_[s.first].r + nodes_[s.second].r;
    // Dividing by the length makes the force depend on the relative stretch: at weight 2, a spring
    // drawn to twice its length pulls with 60, however long it is.
    s.k = 30 * std::min(s.k, 100.0) / s.length;
    nodes_[s.first].stiffness += s.k;
    nodes_[s.second].stiffness += s.k;
    total += s.length;
  }
  // Nodes without any spring have no mean length to scale by.
  lengthUnit_ = springs_.empty() ? 1.0 : total / double(springs_.size()) * (1.0 / 30);
  // Without springs this is 0: all nodes then start at the centre, and the jitter parts them.
  const double startRadius = 0.2 * total;
  permutation_.resize(n_);
  for (int32_t i = 0; i < n_; ++i) permutation_[i] = i;
  Shuffle();
  for (int32_t i = 0; i < n_; ++i) {
    SpringBody& node = nodes_[i];
    if (!keepStart_) {
      const double angle = 2 * std::numbers::pi * permutation_[i] / n_;
      node.x = startRadius * std::cos(angle);
      node.y = startRadius * std::sin(angle);
    }
    node.z = random_.Unit();
    node.fx = node.fy = node.fz = 0;
    tree_->Insert(&node);
  }
}

void TSpringLay::Anneal() {
  // For 100 nodes b is 28: 56 sweeps at the start temperature, then runs set to 28, 21 and 16
  // steps as c grows.
  const auto b = static_cast<int32_t>(2 * std::sqrt(double(n_)) + 8);
  int32_t stepsLeft = 2 * b;
  int32_t c = 3;
  if (keepStart_) {
    temperature_ = 10 * lengthUnit_;
    q_ = 0.7;
  } else {
    temperature_ = (2 * std::sqrt(double(n_)) + 20) * lengthUnit_;
    q_ = 0.1;
  }
  while (temperature_ > 1) {
    if (stepsLeft > 0) {
      --stepsLeft;
    } else {
      stepsLeft = 3 * b / c;
      ++c;
      temperature_ = temperature_ * 2 / 3 - 0.5;
      // Flattening sets in once the temperature is below 20 length units: q_ goes from 0.1 to
      // 0.25, then 0.475. With keepStart it grows from the first cooling on.
      if (20 * lengthUnit_ > temperature_) q_ = 1.5 * q_ + 0.1;
    }
    Sweep();
  }
}

void TSpringLay::Sweep() {
  Shuffle();
  tree_->q = q_;
  for (int32_t i : permutation_) {
    const double oldX = nodes_[i].x;
    const double oldY = nodes_[i].y;
    MoveNode(i);
    // The node has already moved, so the tree needs the old position as well.
    tree_->Move(&nodes_[i], oldX, oldY);
  }
  tree_->Shrink();
}

double TSpringLay::Jitter() {
  // The draw grows with the temperature, and the cap keeps the cast within int32_t. At temperature
  // 100 the result lies between -25 and 25.
  const double bound = std::min(10 * temperature_ + 1, double(std::numeric_limits<int32_t>::max()));
  return random_.Below(static_cast<int32_t>(bound)) * 0.05 - 0.25 * temperature_;
}

void TSpringLay::MoveNode(int32_t i) {
  SpringBody& node = nodes_[i];
  // Part of the node's last force carries over, which smooths its path.
  double f[3] = {0.588 * node.fx, 0.588 * node.fy, 0.588 * node.fz};
  for (int32_t a = graph_.head[i]; a >= 0; a = graph_.arcs[a].next) {
    // Init added one edge per spring in order, so arcs 2k and 2k + 1 both belong to spring k.
    const Spring& s = springs_[a >> 1];
    const SpringBody& other = nodes_[graph_.arcs[a].to];
    const double dx = node.x - other.x, dy = node.y - other.y, dz = node.z - other.z;
    const double d = std::max(std::sqrt(dx * dx + dy * dy + dz * dz), 0.01);
    // Positive when the discs are closer than the rest length, pushing them apart; negative when
    // farther, drawing them together.
    const double pull = (s.length - d) * s.k / d;
    f[0] += pull * dx;
    f[1] += pull * dy;
    f[2] += pull * dz;
  }
  tree_->Force(&node, f[0], f[1], f[2]);
  const double flatten = 30 * q_ / node.r;
  f[2] -= node.z * flatten;
  // The force is kept before scaling and jitter, so the next visit carries over force, not step
  // length.
  node.fx = f[0];
  node.fy = f[1];
  node.fz = f[2];
  // Stiffly held nodes take smaller steps; the flattening term keeps the divisor above zero for a
  // node without springs.
  const double scale = 1 / (node.stiffness + flatten);
  for (double& component : f) component *= scale;
  const double d2 = f[0] * f[0] + f[1] * f[1] + f[2] * f[2];
  // A step shorter than the temperature is stretched to it: at temperature 10, (3, 4, 0) becomes
  // (6, 8, 0). Longer steps stay as they are, and a step near zero has no direction worth
  // stretching.
  if (d2 > 0.001 && d2 < temperature_ * temperature_) {
    const double toT = temperature_ / std::sqrt(d2);
    for (double& component : f) component *= toT;
  }
  const double jx = Jitter();
  const double jy = Jitter();
  const double jz = Jitter();
  const double nx = node.x + jx + f[0], ny = node.y + jy + f[1], nz = node.z + jz + f[2];
  // A position that is no longer a number would stall the tree; the node stays instead.
  if (!std::isfinite(nx) || !std::isfinite(ny) || !std::isfinite(nz)) return;
  node.x = nx;
  node.y = ny;
  node.z = nz;
}
