// Rounds of the grid placement: the initial placement in batches, randomised rounds that keep
// the best placement, and the refinement at the end.
#include "engines/grid_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "darvik/error.h"
#include "engines/input_checks.h"
#include "funcmin/solver_error.h"

namespace {

// Layout puts the generator back to this value on each call, so an object used again gives the
// same result for the same input.
constexpr uint32_t kSeed = 0xD64E6C14u;
// A bound on "until the cost stops falling" should the cost ever creep down without end.
constexpr int32_t kMostDescents = 1000;

}  // namespace

TGridLay::TGridLay() : placedGraph_(0, 0), random_(kSeed) {}

// Runs the step at least once and ends at the first one that does not lower the cost. The outcome
// of that last step stays in place even if it raised the cost; a caller that needs the best
// placement has to save it itself.
void TGridLay::WhileFalling(const std::function<void()>& step, bool boxes) {
  auto cost = [&] { return boxes ? BoxCost() : static_cast<double>(PointCost()); };
  double before = cost();
  for (int32_t k = 0; k < kMostDescents; ++k) {
    step();
    const double after = cost();
    // Written as a negation so that a cost that is not a number ends the loop as well.
    if (!(after < before)) return;
    before = after;
  }
}

void TGridLay::RelocatePointsWhileFalling() {
  WhileFalling([this] { RelocatePoints(); }, false);
}

void TGridLay::RelocateAllWhileFalling() {
  WhileFalling([this] { RelocateAll(); }, true);
}

// Places the nodes one by one in the order from PriorityOrder. From here on px_, py_ and edges_
// are indexed by placement index, which order_ maps back to the node. Needs n_ of at least 1.
void TGridLay::InitialPlacement() {
  funcmin::TGraph graph(n_, 2 * m_);
  for (int32_t e = 0; e < m_; ++e) graph.addEdge(from_[e], to_[e]);
  PriorityOrder(graph);
  std::vector<int32_t> indexOf(n_, -1);
  indexOf[order_[0]] = 0;
  placed_ = 1;
  px_[0] = py_[0] = 0;
  Regrid(2);
  auto batchSize = [this] {
    // With n_ = 100 the first term is 12, but the first grid is 6 x 6, so the batch is 36 / 4 = 9.
    // The cap keeps one batch from taking more than a quarter of the cells.
    return std::min(static_cast<int32_t>(std::sqrt(double(n_))) + 2, static_cast<int32_t>(cells_.size() / 4));
  };
  int32_t batch = batchSize();
  int32_t sinceRound = 0;
  for (int32_t k = 1; k < n_; ++k) {
    const int32_t node = order_[k];
    indexOf[node] = k;
    bool joined = false;
    for (int32_t a = graph.head[node]; a >= 0; a = graph.arcs[a].next) {
      const int32_t other = indexOf[graph.arcs[a].to];
      // An edge joins edges_ when its later end is placed, hence once. A self-loop finds other ==
      // k, because indexOf[node] was set just above, and is left out.
      if (other < 0 || other == k) continue;
      const int32_t e = a >> 1;
      // edges_ and placedGraph_ must grow together: arc a of placedGraph_ is looked up as edges_[a
      // >> 1].
      edges_.push_back({indexOf[from_[e]], indexOf[to_[e]], EdgeWeight(weights_, e), e});
      placedGraph_.addEdge(edges_.back().a, edges_.back().b);
      joined = true;
    }
    placed_ = k + 1;
    // A node with no weighted neighbour placed yet aims at its own position, so it needs a defined
    // one.
    px_[k] = py_[k] = 0;
    const Cell cell = BestFreeCell(k);
    px_[k] = cell.x;
    py_[k] = cell.y;
    Occupy(k, k);
    // A node without a placed neighbour, such as the first of a new component, gets its round at
    // once instead of waiting for the batch to fill.
    if (++sinceRound == batch || !joined) {
      Round();
      Regrid(2);
      batch = batchSize();
      sinceRound = 0;
    }
  }
  CompactCells(0);
  CompactCells(1);
}

// Doubling the distances opens free cells between the nodes, the relocation uses them, and the two
// compactions close the gaps again. Drawing the first axis at random varies the rounds.
void TGridLay::Round() {
  Regrid(2);
  RelocatePoints();
  const int32_t first = random_.NextBit16() ? 0 : 1;
  CompactCells(first);
  CompactCells(1 - first);
}

bool TGridLay::KeepBest() {
  const int64_t cost = PointCost();
  // A placement of equal cost replaces the saved one but does not count as lowered. With bestCost_
  // at 40, a cost of 40 is saved and returns false, 39 is saved and returns true.
  if (cost > bestCost_) {
    ++stale_;
    return false;
  }
  const bool lowered = cost < bestCost_;
  bestCost_ = cost;
  bestX_.assign(px_.begin(), px_.begin() + placed_);
  bestY_.assign(py_.begin(), py_.begin() + placed_);
  stale_ = 0;
  return lowered;
}

// Only the positions come back; cells_ still shows the later placement, so a Regrid must follow
// before the grid is read.
void TGridLay::RestoreBest() {
  std::copy(bestX_.begin(), bestX_.end(), px_.begin());
  std::copy(bestY_.begin(), bestY_.end(), py_.begin());
}

void TGridLay::Refine() {
  Regrid(2);
  bestCost_ = INT32_MAX;
  RelocatePointsWhileFalling();
  // The longer side is compacted first: a grid 20 wide and 12 high starts with axis 0.
  const int32_t first = height_ < width_ ? 0 : 1;
  CompactCells(first);
  CompactCells(1 - first);
  bool lowered = true;
  while (lowered) {
    // Saved before the next compaction and relocation, since these may raise the cost. The first
    // pass that brings no gain ends the loop.
    lowered = KeepBest();
    CompactCells(0);
    CompactCells(1);
    RelocatePoints();
  }
  RestoreBest();
  // Scale 1 keeps the distances and only renews the free margin, so the last relocation works on
  // the dense placement.
  Regrid(1);
  RelocatePointsWhileFalling();
  bestCost_ = PointCost();
}

// Each column is as wide as its widest node plus the gap, and nodes are centred in it. With a gap
// of 10, widths 30 and 50 in one column make it 60 wide and start the nodes 15 and 5 into it.
// Columns without nodes take no space.
void TGridLay::PlaceUniform(int32_t* x, int32_t* y) const {
  std::vector<int64_t> columnWidth(width_, 0), rowHeight(height_, 0);
  for (int32_t i = 0; i < n_; ++i) {
    const int32_t node = order_[i];
    columnWidth[px_[i]] = std::max(columnWidth[px_[i]], int64_t{gap_} + width_px_[node]);
    rowHeight[py_[i]] = std::max(rowHeight[py_[i]], int64_t{gap_} + height_px_[node]);
  }
  std::vector<int64_t> columnStart(width_ + 1, 0), rowStart(height_ + 1, 0);
  for (int32_t c = 0; c < width_; ++c) columnStart[c + 1] = columnStart[c] + columnWidth[c];
  for (int32_t r = 0; r < height_; ++r) rowStart[r + 1] = rowStart[r] + rowHeight[r];
  for (int32_t i = 0; i < n_; ++i) {
    const int32_t node = order_[i];
    x[node] = RoundedCoordinate(double(columnStart[px_[i]] + (columnWidth[px_[i]] - width_px_[node]) / 2));
    y[node] = RoundedCoordinate(double(rowStart[py_[i]] + (rowHeight[py_[i]] - height_px_[node]) / 2));
  }
}

void TGridLay::Layout(int32_t gap, int32_t n, int32_t m, int32_t* x, int32_t* y, int32_t* w, int32_t* h,
                      int32_t* from, int32_t* to, int32_t* weights, int32_t* fromPortX, int32_t* fromPortY,
                      int32_t* toPortX, int32_t* toPortY, bool uniform) {
  if (n <= 0) return;
  const int32_t* arrays[] = {w, h};
  CheckLayoutInput(n, m, from, to, arrays, 2);
  CheckGap(gap);
  n_ = n;
  m_ = m;
  gap_ = gap;
  from_ = from;
  to_ = to;
  weights_ = weights;
  // Ports count only when all four arrays are given; a single null one drops the others too.
  const bool withPorts = fromPortX != nullptr && fromPortY != nullptr && toPortX != nullptr && toPortY != nullptr;
  ports_[0] = withPorts ? fromPortX : nullptr;
  ports_[1] = withPorts ? fromPortY : nullptr;
  ports_[2] = withPorts ? toPortX : nullptr;
  ports_[3] = withPorts ? toPortY : nullptr;
  width_px_.assign(w, w + n);
  height_px_.assign(h, h + n);
  random_.Reset(kSeed);
  threshold_ = 0;
  bestCost_ = INT32_MAX;
  boxes_ = false;
  px_.assign(n, 0);
  py_.assign(n, 0);
  edges_.clear();
  placedGraph_ = funcmin::TGraph(n, 2 * m);
  // Results are gathered here and copied out after the last step that can throw, so a failure
  // leaves the caller's arrays as they were.
  std::vector<int32_t> nx(n), ny(n);
  try {
    InitialPlacement();
    const int32_t rounds = std::min(n, 60), spread = std::min(n, 4);
    for (int32_t i = 0; i < rounds; ++i) {
      // The extra cost a swap may bring falls to 0 over the rounds. For n = 100 it is 3 up to i =
      // 14, 2 up to 29, 1 up to 44, then 0, which also holds for the final Refine.
      threshold_ = spread * (rounds - i - 1) / rounds;
      if (i == rounds / 2 && rounds > 10) {
        RestoreBest();
        Refine();
        // The second half looks for its own best, so its rounds are not measured against the
        // refined cost.
        bestCost_ = INT32_MAX;
      }
      Round();
      KeepBest();
    }
    RestoreBest();
    Refine();
    if (uniform) {
      PlaceUniform(nx.data(), ny.data());
    } else {
      PlaceBoxes(nx.data(), ny.data());
    }
  } catch (const funcmin::SolverError& e) {
    throw GLayoutError(e.what());
  }
  std::copy(nx.begin(), nx.end(), x);
  std::copy(ny.begin(), ny.end(), y);
  if (!uniform) {
    std::copy(width_px_.begin(), width_px_.end(), w);
    std::copy(height_px_.begin(), height_px_.end(), h);
  }
}
