// The last x solve of stage 2: node widths and delta enter only here. The matrix variant keeps
// the keys unscaled and snaps the result into columns.
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engines/input_checks.h"
#include "layered/flow_context.h"
#include "layered/layered_solve.h"
#include "model/sorting.h"

namespace {

constexpr double kFinalTolerance = 0.1;

// The variable of a bus target stands for its left edge, that of any other vertex for its centre.
int32_t neighbourGap(const FlowContext& c, int32_t left, int32_t right) {
  const int32_t w1 = c.width[left], w2 = c.width[right];
  const bool leftBus = c.IsBusTarget(left), rightBus = c.IsBusTarget(right);
  const int32_t leftReach = leftBus ? w1 : w1 - w1 / 2;
  if (rightBus) return leftReach + 2 * c.delta;
  return leftReach + w2 / 2 + c.delta;
}

LayeredProblem finalProblem(const FlowContext& c, double scale) {
  LayeredProblem problem(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) problem.start[v] = c.key[v] * scale;
  problem.representatives = BusRepresentatives(c);
  AddEdgeLengths(c, problem, true);
  return problem;
}

template <typename Gap>
void addNeighbourGaps(const FlowContext& c, LayeredProblem& problem, Gap gap) {
  for (int32_t g = 0; g < c.layerCount; ++g) {
    const int32_t* order = c.layers.Begin(g);
    for (int32_t i = 1; i < c.layers.Count(g); ++i) problem.AddSeparation(order[i - 1], order[i], gap(order[i - 1], order[i]));
  }
}

// Raw columns (x - smallest x) / 10; a vertex that would share a column with its left neighbour
// in the layer takes a column of its own right after it, so the two cannot overlap.
std::vector<int32_t> columnsOf(FlowContext& c, const std::vector<int32_t>& x) {
  const int32_t smallest = *std::min_element(x.begin(), x.end());
  std::vector<std::pair<int32_t, int32_t>> raw(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) raw[v] = {(x[v] - smallest) / 10, 0};
  c.key = x;
  SortLayersByKey(c);
  for (int32_t g = 0; g < c.layerCount; ++g) {
    const int32_t* order = c.layers.Begin(g);
    for (int32_t i = 1; i < c.layers.Count(g); ++i) {
      const auto& previous = raw[order[i - 1]];
      if (raw[order[i]] <= previous) raw[order[i]] = {previous.first, previous.second + 1};
    }
  }
  std::map<std::pair<int32_t, int32_t>, int32_t> number;
  for (const auto& r : raw) number.emplace(r, 0);
  int32_t next = 0;
  for (auto& entry : number) entry.second = next++;
  std::vector<int32_t> column(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) column[v] = number[raw[v]];
  return column;
}

// The edges of a vertex's box when its variable stands at x.
int32_t leftEdge(const FlowContext& c, int32_t v, int32_t x) { return c.IsBusTarget(v) ? x : x - c.width[v] / 2; }
int32_t rightEdge(const FlowContext& c, int32_t v, int32_t x) { return leftEdge(c, v, x) + c.width[v]; }

// The last node of a row on one side, its place in the layer's order, and how many lines pass the
// row beyond it (supports between take no part, as the routes pass them by).
struct RowEnd {
  int32_t node = -1;
  int32_t place = -1;
  int32_t passing = 0;
};

RowEnd rowEnd(const FlowContext& c, int32_t layer, bool right) {
  const int32_t* order = c.layers.Begin(layer);
  const int32_t size = c.layers.Count(layer);
  RowEnd end;
  for (int32_t step = 0; step < size; ++step) {
    const int32_t i = right ? size - 1 - step : step;
    if (order[i] < c.nodeCount) return {order[i], i, end.passing};
    if (order[i] >= c.firstPassing) ++end.passing;
  }
  return end;
}

// How far the end's node reaches out on its side, counted outward.
int32_t reachOf(const FlowContext& c, const RowEnd& end, const std::vector<int32_t>& x, bool right) {
  const int32_t v = end.node;
  return right ? rightEdge(c, v, x[v]) : -leftEdge(c, v, x[v]);
}

bool onBus(const FlowContext& c, int32_t v) {
  return c.IsBusTarget(v) || std::find(c.buses.vertex.begin(), c.buses.vertex.end(), v) != c.buses.vertex.end();
}

// k lines passing the end of a row go round its last node one spacing apart, so they reach k
// spacings out; where that node is the outermost of the drawing, the lines leave the drawing by
// more than the spacing. The outermost node of the rows whose passing lines need no such room
// moves out, with what passes beyond it, until every row's lines end within one spacing of it:
// the drawing grows by the room its lines take anyway. Buses, whose targets stand on one line,
// stay where they are.
void reserveRowEnds(const FlowContext& c, std::vector<int32_t>& x, bool right) {
  RowEnd outermost;
  int32_t outerLayer = -1, freeReach = 0, needed = INT32_MIN;
  for (int32_t g = 0; g < c.layerCount; ++g) {
    const RowEnd end = rowEnd(c, g, right);
    if (end.node < 0) continue;
    const int32_t reach = reachOf(c, end, x, right);
    if (end.passing > 1) {
      needed = std::max(needed, reach + (end.passing - 1) * c.delta);
    } else if (outermost.node < 0 || reach > freeReach) {
      outermost = end;
      outerLayer = g;
      freeReach = reach;
    }
  }
  if (outermost.node < 0 || needed <= freeReach) return;
  const int32_t* order = c.layers.Begin(outerLayer);
  const int32_t* from = right ? order + outermost.place : order;
  const int32_t* to = right ? c.layers.End(outerLayer) : order + outermost.place + 1;
  if (std::any_of(from, to, [&](int32_t v) { return onBus(c, v); })) return;
  for (const int32_t* v = from; v != to; ++v) x[*v] += right ? needed - freeReach : freeReach - needed;
}

}  // namespace

std::vector<int32_t> SnapToColumns(FlowContext& c, const std::vector<int32_t>& x) {
  const std::vector<int32_t> column = columnsOf(c, x);
  const int32_t count = *std::max_element(column.begin(), column.end()) + 1;
  std::vector<int32_t> columnWidth(count, 0);
  for (int32_t v = 0; v < c.vertexCount; ++v) columnWidth[column[v]] = std::max(columnWidth[column[v]], c.width[v]);
  std::vector<int32_t> start(count, 0);
  // The columns line up without bound: a start beyond the engines' coordinates is refused.
  for (int32_t k = 1; k < count; ++k) {
    start[k] = RoundedCoordinate(double(start[k - 1]) + columnWidth[k - 1] + 3.0 * c.delta);
  }
  std::vector<int32_t> snapped(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) {
    snapped[v] = start[column[v]] + columnWidth[column[v]] / 2 - c.width[v] / 2;
  }
  for (int32_t support : c.buses.vertex) snapped[support] = start[column[support]] - 1;
  return snapped;
}

std::vector<int32_t> PlaceFinal(FlowContext& c) {
  int64_t widthSum = 0;
  for (int32_t v = 0; v < c.nodeCount; ++v) widthSum += c.width[v];
  LayeredProblem problem = finalProblem(c, static_cast<double>(widthSum) / (10.0 * c.nodeCount));
  addNeighbourGaps(c, problem, [&](int32_t left, int32_t right) { return neighbourGap(c, left, right); });
  AddBusSourceGaps(c, problem, c.delta);
  std::vector<int32_t> x = problem.SolveRounded(kFinalTolerance);
  for (bool right : {true, false}) reserveRowEnds(c, x, right);
  for (int32_t v = 0; v < c.vertexCount; ++v) x[v] = leftEdge(c, v, x[v]);
  for (int32_t support : c.buses.vertex) x[support] -= 1;
  return x;
}

std::vector<int32_t> PlaceFinalMatrix(FlowContext& c) {
  LayeredProblem problem = finalProblem(c, 1.0);
  addNeighbourGaps(c, problem, [](int32_t, int32_t) { return 10; });
  AddBusSourceGaps(c, problem, 1);
  return SnapToColumns(c, problem.SolveRounded(kFinalTolerance));
}
