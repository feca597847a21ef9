// The box phase of the grid placement: nodes of different sizes cover several cells, edges
// pull between their ports, and rows and columns are compacted by the nodes' extents.
#include <algorithm>
#include <climits>
#include <cmath>

#include "compaction/solve.h"
#include "engines/grid_layout.h"
#include "engines/input_checks.h"

namespace {

// Rounds up so that the node fits its cells: size 25 with unit 10 takes 3. The unit must be
// positive.
int32_t cellsFor(int32_t size, int32_t unit) { return static_cast<int32_t>(std::ceil(double(size) / unit)); }

}  // namespace

// Measures in cells from the left or upper edge of the node's block to the port. A node is centred
// in its block, so half the slack is added: size 25, unit 10 and port 5 give 0.5 + 0.25 = 0.75.
// Without ports the middle of the block serves. Call it again whenever the cell counts of the axis
// change.
void TGridLay::SetPortOffsets(int32_t axis, int32_t unit) {
  const std::vector<int32_t>& size = axis == 0 ? width_px_ : height_px_;
  const std::vector<int32_t>& cells = axis == 0 ? cellW_ : cellH_;
  const int32_t* firstPorts = ports_[axis];
  const int32_t* secondPorts = ports_[2 + axis];
  portA_[axis].resize(edges_.size());
  portB_[axis].resize(edges_.size());
  auto offset = [&](const int32_t* ports, int32_t edge, int32_t node) {
    if (ports == nullptr) return cells[node] * 0.5;
    return double(ports[edge]) / unit + (cells[node] - double(size[node]) / unit) * 0.5;
  };
  for (size_t k = 0; k < edges_.size(); ++k) {
    const PlacedEdge& e = edges_[k];
    // Ports are looked up by the edge's own number and sizes by node, while the result is stored
    // by position in edges_.
    portA_[axis][k] = offset(firstPorts, e.edge, order_[e.a]);
    portB_[axis][k] = offset(secondPorts, e.edge, order_[e.b]);
  }
}

// Right and bottom are exclusive. At least one node must be placed, or the starting extremes come
// back.
TGridLay::Area TGridLay::AreasBounds() const {
  Area bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t i = 0; i < placed_; ++i) {
    bounds.left = std::min(bounds.left, px_[i]);
    bounds.top = std::min(bounds.top, py_[i]);
    bounds.right = std::max(bounds.right, px_[i] + cellW_[order_[i]]);
    bounds.bottom = std::max(bounds.bottom, py_[i] + cellH_[order_[i]]);
  }
  return bounds;
}

// Doubles the distances between corners but not the boxes, which opens gaps for relocation. Boxes
// 2 wide at 0 and 2 move to 3 and 7, leaving two free columns between them, with a margin of 3
// cells around the whole.
void TGridLay::BoxRegrid() {
  const Area b = AreasBounds();
  ResetGrid(2 * (b.right - b.left) + 6, 2 * (b.bottom - b.top) + 6);
  for (int32_t i = 0; i < placed_; ++i) {
    px_[i] = (px_[i] - b.left) * 2 + 3;
    py_[i] = (py_[i] - b.top) * 2 + 3;
    Occupy(i, i);
  }
}

void TGridLay::TightRegrid() {
  const Area b = AreasBounds();
  ResetGrid(b.right - b.left, b.bottom - b.top);
  for (int32_t i = 0; i < placed_; ++i) {
    px_[i] -= b.left;
    py_[i] -= b.top;
    Occupy(i, i);
  }
}

// Does no range check; the caller keeps the rectangle inside the grid. A negative cell is free.
bool TGridLay::AreaFree(int32_t c, int32_t r, int32_t w, int32_t h) const {
  for (int32_t y = r; y < r + h; ++y) {
    for (int32_t x = c; x < c + w; ++x) {
      if (At(x, y) >= 0) return false;
    }
  }
  return true;
}

// Aims at the weighted mean of the neighbours' ports and tries the corners up to two cells away in
// each direction. The cheapest free one wins by weighted squared port distance, the first found on
// a tie.
TGridLay::Cell TGridLay::BestFreeArea(int32_t i) {
  struct Pull {
    double weight;
    double ownX, ownY;  // i's port offset
    double toX, toY;    // the neighbour's port
  };
  std::vector<Pull> pulls;
  double s = 0, sx = 0, sy = 0;
  for (int32_t a = placedGraph_.head[i]; a >= 0; a = placedGraph_.arcs[a].next) {
    // Both arcs of an edge share the number that remains after halving.
    const size_t k = static_cast<size_t>(a >> 1);
    const int32_t other = placedGraph_.arcs[a].to;
    const bool first = edges_[k].a == i;
    const double w = edges_[k].weight;
    const Pull pull{w,
                    first ? portA_[0][k] : portB_[0][k],
                    first ? portA_[1][k] : portB_[1][k],
                    px_[other] + (first ? portB_[0][k] : portA_[0][k]),
                    py_[other] + (first ? portB_[1][k] : portA_[1][k])};
    pulls.push_back(pull);
    s += w;
    sx += w * pull.toX;
    sy += w * pull.toY;
  }
  const Cell own{px_[i], py_[i]};
  // Subtracting the node's mean port turns the target for the port into one for the corner: 7.4 -
  // 1.5 = 5.9 rounds to 6. Without pull the node aims at its own place.
  const int32_t p = s == 0 ? own.x : static_cast<int32_t>(std::floor(sx / s - meanPort_[0][i] + 0.5));
  const int32_t q = s == 0 ? own.y : static_cast<int32_t>(std::floor(sy / s - meanPort_[1][i] + 0.5));
  const int32_t w = cellW_[order_[i]], h = cellH_[order_[i]];
  double best = 1e11;
  Cell found = own;
  for (int32_t r = std::max(q - 2, 0); r < std::min(q + 3, height_ - h); ++r) {
    for (int32_t c = std::max(p - 2, 0); c < std::min(p + 3, width_ - w); ++c) {
      if (!AreaFree(c, r, w, h)) continue;
      double cost = 0;
      for (const Pull& pull : pulls) {
        const double dx = c + pull.ownX - pull.toX, dy = r + pull.ownY - pull.toY;
        cost += pull.weight * (dx * dx + dy * dy);
      }
      if (cost < best) {
        best = cost;
        found = {c, r};
      }
    }
  }
  // The start value of 1e11 survives if no area was free, and the node then stays where it is.
  return best >= 1e10 ? own : found;
}

void TGridLay::RelocateAll() { RelocateEach(&TGridLay::BestFreeArea); }

// Solving changes the coordinates only, so the grid is rebuilt to match them.
void TGridLay::CompactBoxes(int32_t axis) {
  const std::vector<int32_t> placed =
      RoundedPositions(Solve(axis, LinePairs(axis, true), true), static_cast<size_t>(placed_));
  std::copy(placed.begin(), placed.end(), (axis == 0 ? px_ : py_).begin());
  TightRegrid();
}

double TGridLay::BoxCost() const {
  double cost = 0;
  for (size_t k = 0; k < edges_.size(); ++k) {
    const PlacedEdge& e = edges_[k];
    const double dx = px_[e.a] + portA_[0][k] - px_[e.b] - portB_[0][k];
    const double dy = py_[e.a] + portA_[1][k] - py_[e.b] - portB_[1][k];
    cost += e.weight * (dx * dx + dy * dy);
  }
  return cost;
}

void TGridLay::KeepBestBoxes() {
  const double cost = BoxCost();
  // An equal cost replaces the best layout and resets stale_, too.
  if (cost > double(bestCost_)) {
    ++stale_;
    return;
  }
  // The cap keeps the value within 64 bits. Fractions are cut off: 10.7 is kept as 10, so the next
  // layout must cost at most 10 to replace it.
  bestCost_ = static_cast<int64_t>(std::min(cost, 9e18));
  bestX_.assign(px_.begin(), px_.begin() + placed_);
  bestY_.assign(py_.begin(), py_.begin() + placed_);
  stale_ = 0;
}

void TGridLay::RefineBoxes() {
  RelocateAllWhileFalling();
  // The longer side of the grid is compacted first.
  const int32_t first = height_ < width_ ? 0 : 1;
  CompactBoxes(first);
  CompactBoxes(1 - first);
  WhileFalling(
      [this] {
        CompactBoxes(0);
        CompactBoxes(1);
        RelocateAll();
      },
      true);
  RelocateAllWhileFalling();
}

// Needs at least one node, because the units are averages. It first turns the placement into
// boxes, then searches in rounds, refines the best result and converts it to pixels.
void TGridLay::PlaceBoxes(int32_t* x, int32_t* y) {
  int64_t sumW = 0, sumH = 0;
  for (int32_t v = 0; v < n_; ++v) {
    // Sizes of at least 1 keep both units at 1 or more, so the divisions by them are defined.
    if (width_px_[v] < 2) width_px_[v] = 1;
    if (height_px_[v] < 2) height_px_[v] = 1;
    sumW += width_px_[v];
    sumH += height_px_[v];
  }
  // The average size is one cell: widths 10, 20 and 35 give unit 21 and take 1, 1 and 2 cells.
  const auto unitX = static_cast<int32_t>(sumW / n_), unitY = static_cast<int32_t>(sumH / n_);
  Regrid(2);
  boxes_ = true;
  cellW_.resize(n_);
  // Every node is one row high while the columns are compacted; the real heights follow once the
  // widths have settled.
  cellH_.assign(n_, 1);
  for (int32_t v = 0; v < n_; ++v) cellW_[v] = cellsFor(width_px_[v], unitX);
  SetPortOffsets(0, unitX);
  CompactBoxes(0);
  for (int32_t v = 0; v < n_; ++v) cellH_[v] = cellsFor(height_px_[v], unitY);
  SetPortOffsets(1, unitY);
  CompactBoxes(1);
  bestCost_ = INT32_MAX;
  // Runs after both calls of SetPortOffsets, whose results it averages for BestFreeArea. A node
  // without edges gets 0.
  for (int32_t axis = 0; axis < 2; ++axis) {
    std::vector<double> sum(n_, 0.0), count(n_, 0.0);
    for (size_t k = 0; k < edges_.size(); ++k) {
      sum[edges_[k].a] += portA_[axis][k];
      sum[edges_[k].b] += portB_[axis][k];
      ++count[edges_[k].a];
      ++count[edges_[k].b];
    }
    meanPort_[axis].assign(n_, 0.0);
    for (int32_t i = 0; i < n_; ++i) meanPort_[axis][i] = count[i] > 0 ? sum[i] / count[i] : 0.0;
  }
  // Each round spreads the boxes, moves them, and compacts both axes in random order, so that
  // successive rounds can reach different layouts.
  for (int32_t round = 0; round < std::min(n_, 20); ++round) {
    BoxRegrid();
    RelocateAll();
    const int32_t first = random_.NextBit16() ? 0 : 1;
    CompactBoxes(first);
    CompactBoxes(1 - first);
    KeepBestBoxes();
  }
  RestoreBest();
  // Spread again, since relocation in RefineBoxes needs free cells.
  BoxRegrid();
  RefineBoxes();
  for (int32_t i = 0; i < n_; ++i) {
    const int32_t v = order_[i];
    // The pitch includes the gap, and each node is centred in its cells. Gap 10 and unit 20 give
    // pitch 30; a node 35 wide on 2 cells from column 2 starts at 60 + 25 / 2 = 72. The products
    // are 64 bits wide so that they do not overflow before rounding.
    const int64_t pitchX = int64_t{gap_} + unitX, pitchY = int64_t{gap_} + unitY;
    x[v] = RoundedCoordinate(double(pitchX * px_[i] + (pitchX * cellW_[v] - width_px_[v]) / 2));
    y[v] = RoundedCoordinate(double(pitchY * py_[i] + (pitchY * cellH_[v] - height_px_[v]) / 2));
  }
}
