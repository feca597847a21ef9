// The grid placement while nodes are points: the order of placement, the free-cell search, the
// compaction of rows and columns and the swaps of neighbours.
#include <algorithm>
#include <climits>
#include <cmath>

#include "compaction/solve.h"
#include "darvik/error.h"
#include "engines/grid_layout.h"
#include "search/priority_queue.h"

namespace {

// A gigabyte of cells; sizes far apart from each other could otherwise ask for more.
constexpr int64_t kLargestGrid = int64_t{1} << 28;

}  // namespace

// Lists the vertices component by component, each reached from one already listed, so that in
// InitialPlacement a node other than the first of its component has a placed neighbour.
void TGridLay::PriorityOrder(const funcmin::TGraph& graph) {
  const int32_t n = graph.vertexCount;
  std::vector<int32_t> degree(n, 0);
  int32_t greatest = 0;
  for (int32_t v = 0; v < n; ++v) {
    for (int32_t a = graph.head[v]; a >= 0; a = graph.arcs[a].next) ++degree[v];
    greatest = std::max(greatest, degree[v]);
  }
  std::vector<bool> marked(n, false);
  KeyedQueue<int64_t> queue(n);
  order_.clear();
  // The first component starts at the lowest-numbered vertex of greatest degree; later ones start
  // at the lowest-numbered vertex still unmarked, whatever its degree.
  int32_t start = static_cast<int32_t>(std::find(degree.begin(), degree.end(), greatest) - degree.begin());
  while (start < n) {
    // Higher degree first among the vertices found so far, ties in order of discovery.
    queue.Push(0, start);
    marked[start] = true;
    int64_t counter = 1;
    int64_t key = 0;
    int32_t v = 0;
    while (queue.Pop(key, v)) {
      order_.push_back(v);
      for (int32_t a = graph.head[v]; a >= 0; a = graph.arcs[a].next) {
        const int32_t w = graph.arcs[a].to;
        if (marked[w]) continue;
        // Marked when queued, not when popped, so a vertex reached over several arcs enters the
        // queue once.
        marked[w] = true;
        // counter stays below n, so it only breaks ties between equal degrees. With greatest = 5
        // and n = 10, a vertex of degree 3 found second gets 2 * 10 + 2 = 22, behind any vertex of
        // degree 4, whose key is at most 19.
        queue.Push(int64_t{greatest - degree[w]} * n + counter++, w);
      }
    }
    start = static_cast<int32_t>(std::find(marked.begin(), marked.end(), false) - marked.begin());
  }
}

// Leaves all cells free, marked -1. Positions are not touched, so the caller has to enter the
// nodes again with Occupy.
void TGridLay::ResetGrid(int32_t width, int32_t height) {
  if (int64_t{width} * height > kLargestGrid) throw GLayoutError("layout: grid too large");
  width_ = width;
  height_ = height;
  cells_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), -1);
}

// Writes value over the cells of i at its present position: -1 frees them, i takes them. It checks
// neither bounds nor former contents. Sizes are kept per node, hence the lookup through order_.
void TGridLay::Occupy(int32_t i, int32_t value) {
  const int32_t w = boxes_ ? cellW_[order_[i]] : 1;
  const int32_t h = boxes_ ? cellH_[order_[i]] : 1;
  for (int32_t r = py_[i]; r < py_[i] + h; ++r) {
    for (int32_t c = px_[i]; c < px_[i] + w; ++c) At(c, r) = value;
  }
}

void TGridLay::Regrid(int32_t scale) {
  const auto [minX, maxX] = std::minmax_element(px_.begin(), px_.begin() + placed_);
  const auto [minY, maxY] = std::minmax_element(py_.begin(), py_.begin() + placed_);
  // Copies, because the iterators point into the arrays that the loop below overwrites.
  const int32_t left = *minX, top = *minY;
  // At scale 2, columns 5 to 9 give 2 * 4 + 6 = 14 columns: 5 moves to 3 and 9 to 11, which leaves
  // three free columns on the left and two on the right.
  ResetGrid(scale * (*maxX - left) + 6, scale * (*maxY - top) + 6);
  for (int32_t i = 0; i < placed_; ++i) {
    px_[i] = (px_[i] - left) * scale + 3;
    py_[i] = (py_[i] - top) * scale + 3;
    Occupy(i, i);
  }
}

// The weighted squared distance from a supposed position of v to its placed neighbours. Edges to
// `except` are left out; -1 leaves out none.
int64_t TGridLay::Pull(int32_t v, Cell at, int32_t except) const {
  int64_t sum = 0;
  for (int32_t a = placedGraph_.head[v]; a >= 0; a = placedGraph_.arcs[a].next) {
    const int32_t k = placedGraph_.arcs[a].to;
    if (k == except) continue;
    const int64_t dx = at.x - px_[k], dy = at.y - py_[k];
    sum += edges_[a >> 1].weight * (dx * dx + dy * dy);
  }
  return sum;
}

int64_t TGridLay::PointCost() const {
  int64_t cost = 0;
  for (const PlacedEdge& e : edges_) {
    const int64_t dx = px_[e.a] - px_[e.b], dy = py_[e.a] - py_[e.b];
    cost += e.weight * (dx * dx + dy * dy);
  }
  return cost;
}

// Sums over the neighbours once, then prices cells from the sums alone. It searches the 5 x 5
// window around the weighted mean, then random cells farther out, then the whole grid. The node's
// own cell must be freed beforehand if it is to be a candidate.
TGridLay::Cell TGridLay::BestFreeCell(int32_t i) {
  int64_t s = 0, sx = 0, sy = 0, sq = 0;
  for (int32_t a = placedGraph_.head[i]; a >= 0; a = placedGraph_.arcs[a].next) {
    const int32_t k = placedGraph_.arcs[a].to;
    const int64_t w = edges_[a >> 1].weight;
    s += w;
    sx += w * px_[k];
    sy += w * py_[k];
    sq += w * (int64_t{px_[k]} * px_[k] + int64_t{py_[k]} * py_[k]);
  }
  // Half of s is added to round to the nearest cell: neighbours of weight 1 in columns 3 and 6
  // give (9 + 1) / 2 = 5.
  const auto p = static_cast<int32_t>(s == 0 ? px_[i] : (sx + s / 2) / s);
  const auto q = static_cast<int32_t>(s == 0 ? py_[i] : (sy + s / 2) / s);
  bool found = false;
  Cell best{p, q};
  int64_t bestCost = 0;
  for (int32_t r = std::max(q - 2, 0); r < std::min(q + 3, height_); ++r) {
    for (int32_t c = std::max(p - 2, 0); c < std::min(p + 3, width_); ++c) {
      if (At(c, r) >= 0) continue;
      // The sum of w * ((c - x)^2 + (r - y)^2), multiplied out. For those two neighbours, columns
      // alone, c = 4 gives (2 * 4 - 18) * 4 + 45 = 5, which is 1 + 4.
      const int64_t cost = (s * c - 2 * sx) * c + (s * r - 2 * sy) * r + sq;
      // A random bit is drawn only on a tie. A change in the scan order or in the number of draws
      // shifts the generator for everything that follows. Without weighted neighbours all costs
      // are 0, so these draws choose the cell.
      if (!found || cost < bestCost || (cost == bestCost && random_.NextBit16())) {
        found = true;
        best = {c, r};
        bestCost = cost;
      }
    }
  }
  if (found) return best;
  Cell probe{};
  if (ProbeRings(i, p, q, probe)) return probe;
  return ScanForFree({std::clamp(p, 0, width_ - 1), std::clamp(q, 0, height_ - 1)});
}

// Tries 4 * k random cells for each distance k, from 3 on because the window covered the nearer
// ones. False does not mean the grid is full: if the longer side is below 8, nothing is probed at
// all.
bool TGridLay::ProbeRings(int32_t i, int32_t p, int32_t q, Cell& found) {
  for (int32_t k = 3; k < std::max(width_, height_) / 2; ++k) {
    for (int32_t probe = 0; probe < 4 * k; ++probe) {
      const int32_t t = random_.NextHigh() % (2 * k + 1) - k;
      Cell at{};
      switch (random_.NextHigh() & 3) {
        case 0: at = {p - k, q + t}; break;
        case 1: at = {p + k, q + t}; break;
        case 2: at = {p + t, q + k}; break;
        default: at = {p + t, q - k}; break;
      }
      if (at.x < 0 || at.y < 0 || at.x >= width_ || at.y >= height_ || At(at.x, at.y) >= 0) continue;
      const Cell own{px_[i], py_[i]};
      const bool ownFree = own.x >= 0 && own.y >= 0 && own.x < width_ && own.y < height_ && At(own.x, own.y) < 0;
      // The first free cell found is taken unless the node's own cell is free and strictly
      // cheaper, so a random probe does not worsen a better position.
      found = ownFree && Pull(i, own, -1) < Pull(i, at, -1) ? own : at;
      return true;
    }
  }
  return false;
}

// Walks the cells row by row from the given one and wraps around at the end, so any free cell is
// found. On a full grid it returns the start cell, taken as it is.
TGridLay::Cell TGridLay::ScanForFree(Cell from) const {
  const int64_t total = int64_t{width_} * height_;
  const int64_t start = int64_t{from.y} * width_ + from.x;
  for (int64_t step = 0; step < total; ++step) {
    const int64_t k = (start + step) % total;
    if (cells_[k] < 0) return {static_cast<int32_t>(k % width_), static_cast<int32_t>(k / width_)};
  }
  return from;
}

void TGridLay::RelocateEach(Cell (TGridLay::*best)(int32_t)) {
  for (int32_t i = 0; i < placed_; ++i) {
    // Freed while px_ and py_ still hold the old position, since Occupy reads them; this also lets
    // the search choose the same cell again.
    Occupy(i, -1);
    const Cell to = (this->*best)(i);
    px_[i] = to.x;
    py_[i] = to.y;
    Occupy(i, i);
  }
}

void TGridLay::RelocatePoints() { RelocateEach(&TGridLay::BestFreeCell); }

// Each row (axis 0) or column (axis 1) yields a chain that keeps its nodes in order: one holding
// nodes 4 and 7 gives low-4, 4-7 and 7-high. low and high are two extra variables that bracket all
// nodes. An empty line yields nothing.
std::vector<GVconf::Pair> TGridLay::LinePairs(int32_t axis, bool boxes) const {
  const int32_t low = placed_, high = placed_ + 1;
  const int32_t lines = axis == 0 ? height_ : width_;
  const int32_t length = axis == 0 ? width_ : height_;
  const std::vector<int32_t>& size = axis == 0 ? cellW_ : cellH_;
  auto distanceAfter = [&](int32_t v) {
    // Slightly more than one cell, so that a small error in the solved positions does not bring
    // neighbours closer than a cell before rounding.
    if (!boxes) return 1.00001;
    return v == low ? 1.0001 : size[order_[v]] + 0.0001;
  };
  std::vector<GVconf::Pair> pairs;
  for (int32_t line = 0; line < lines; ++line) {
    int32_t previous = low;
    for (int32_t along = 0; along < length; ++along) {
      const int32_t v = axis == 0 ? At(along, line) : At(line, along);
      // A box covers several cells of a line in a row; only the first one counts.
      if (v < 0 || v == previous) continue;
      pairs.push_back({previous, v, distanceAfter(previous)});
      previous = v;
    }
    if (previous != low) pairs.push_back({previous, high, distanceAfter(previous)});
  }
  if (boxes) {
    // An area spans several lines; one constraint per pair of nodes is enough.
    std::sort(pairs.begin(), pairs.end(), [](const GVconf::Pair& l, const GVconf::Pair& r) {
      return l.a != r.a ? l.a < r.a : l.b < r.b;
    });
    // Pairs with the same ends have the same distance, which depends on the first end alone, so it
    // does not matter which one stays.
    pairs.erase(std::unique(pairs.begin(), pairs.end(),
                            [](const GVconf::Pair& l, const GVconf::Pair& r) { return l.a == r.a && l.b == r.b; }),
                pairs.end());
  }
  return pairs;
}

std::vector<double> TGridLay::Solve(int32_t axis, const std::vector<GVconf::Pair>& pairs, bool boxes) const {
  const int32_t low = placed_, high = placed_ + 1;
  QuadraticProblem problem(static_cast<size_t>(placed_) + 2);
  const std::vector<int32_t>& position = axis == 0 ? px_ : py_;
  for (size_t k = 0; k < edges_.size(); ++k) {
    const PlacedEdge& e = edges_[k];
    problem.AddSquaredDifference(e.a, e.b, e.weight);
    if (boxes) {
      // With ports pa and pb the squared length w * ((a + pa) - (b + pb))^2 exceeds w * (a - b)^2
      // by pull * (a - b) and a constant, which does not affect the minimum.
      const double pull = 2 * (portA_[axis][k] - portB_[axis][k]) * e.weight;
      problem.l[e.a] += pull;
      problem.l[e.b] -= pull;
    }
  }
  // A weak pull between the two bounds draws the whole extent together, including nodes that no
  // edge holds.
  problem.AddSquaredDifference(low, high, 0.125);
  std::vector<double> start(position.begin(), position.begin() + placed_);
  start.push_back(0);
  start.push_back(0);
  std::vector<double> solved = SolveSeparation(problem, start, {}, pairs);
  // The objective does not change when everything shifts, so the minimiser may leave the
  // nodes anywhere; taken from the low bound, a gap of 1.0001 cannot round to two cells.
  const double origin = solved[low];
  for (double& value : solved) value -= origin;
  return solved;
}

// Moves the nodes along one axis only, keeping their order within each line, then rebuilds the
// grid and tries swaps. The pairs must be read before ResetGrid clears the cells.
void TGridLay::CompactCells(int32_t axis) {
  const std::vector<GVconf::Pair> pairs = LinePairs(axis, false);
  const std::vector<int32_t> placed = RoundedPositions(Solve(axis, pairs, false), static_cast<size_t>(placed_));
  const int32_t smallest = *std::min_element(placed.begin(), placed.end());
  std::vector<int32_t>& position = axis == 0 ? px_ : py_;
  int32_t largest = 0;
  for (int32_t i = 0; i < placed_; ++i) {
    position[i] = placed[i] - smallest;
    largest = std::max(largest, position[i]);
  }
  // The grid may widen here but does not shrink; the next Regrid fits it to the nodes again.
  ResetGrid(axis == 0 ? std::max(width_, largest + 1) : width_, axis == 0 ? height_ : std::max(height_, largest + 1));
  for (int32_t i = 0; i < placed_; ++i) Occupy(i, i);
  TrySwaps(pairs);
}

// Exchanges neighbours on a line where this raises the cost by no more than threshold_. Positions
// are read afresh for each pair, as an earlier swap may have moved either node.
void TGridLay::TrySwaps(const std::vector<GVconf::Pair>& pairs) {
  for (const GVconf::Pair& pair : pairs) {
    const int32_t a = pair.a, b = pair.b;
    // Pairs with low or high have no node to swap.
    if (a >= placed_ || b >= placed_) continue;
    const Cell atA{px_[a], py_[a]}, atB{px_[b], py_[b]};
    // Edges between a and b are left out because a swap keeps their length, while Pull would see
    // the partner at its old cell. With 12 before and 14 after, the pair is swapped at threshold_
    // 3 and left alone at 0; equal costs swap too.
    if (Pull(a, atB, b) + Pull(b, atA, a) > Pull(b, atB, a) + Pull(a, atA, b) + threshold_) continue;
    std::swap(px_[a], px_[b]);
    std::swap(py_[a], py_[b]);
    // Both cells were taken and stay taken, so none has to be freed.
    Occupy(a, a);
    Occupy(b, b);
  }
}
