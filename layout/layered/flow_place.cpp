// The layered placements on plain arrays: supports are sorted into bars and buses, stage 1
// layers the nodes, the supports take the layer above their nearest target, stage 2 gives x.
// The caller's arrays are written only once everything has been solved.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "darvik/error.h"
#include "engines/input_checks.h"
#include "layered/assign_layers.h"
#include "layered/layered_layout.h"
#include "layered/place_in_layers.h"
#include "model/sorting.h"

namespace {

struct Problem {
  int32_t delta;
  int32_t n;
  int32_t s;
  int32_t m;
  std::vector<int32_t> begin;  // edges without those between two supports
  std::vector<int32_t> end;
  std::vector<int32_t> input;  // per edge, its number among the given ones
  const GRectangle* rects;
  const int32_t* flags;
};

// Per support: its source, its sorted distinct targets, and its vertex in stage 2 (-1 for a
// support with neither, which stays where it is).
struct Supports {
  std::vector<int32_t> source;
  OffsetLists targets;
  std::vector<int32_t> vertex;
  std::vector<int32_t> nearest;  // nearest target, -1 when none
};

Problem readProblem(int32_t delta, int32_t n, int32_t s, int32_t m, const GRectangle* rects, const int32_t* flags,
                    const int32_t* edges) {
  if (n < 0 || s < 0 || m < 0) throw GLayoutError("layout: negative object or edge count");
  Problem p{delta, n, s, m, {}, {}, {}, rects, flags};
  std::vector<int32_t> begins(m), ends(m), widths(n), heights(n);
  for (int32_t k = 0; k < m; ++k) {
    begins[k] = edges[2 * k];
    ends[k] = edges[2 * k + 1];
  }
  for (int32_t v = 0; v < n; ++v) {
    widths[v] = rects[v].l;
    heights[v] = rects[v].h;
  }
  const int32_t* sizes[] = {widths.data(), heights.data()};
  CheckLayoutInput(n, 0, nullptr, nullptr, sizes, 2);
  CheckLayoutInput(n + s, m, begins.data(), ends.data(), nullptr, 0);
  CheckGap(delta);
  for (int32_t k = 0; k < m; ++k) {
    if (begins[k] >= n && ends[k] >= n) continue;
    p.begin.push_back(begins[k]);
    p.end.push_back(ends[k]);
    p.input.push_back(k);
  }
  return p;
}

bool isBus(const Problem& p, int32_t support) { return p.flags[support] != 0; }

Supports findSupports(const Problem& p) {
  Supports sup;
  sup.source.assign(p.s, -1);
  std::vector<int32_t> owners, targets;
  for (size_t k = 0; k < p.begin.size(); ++k) {
    if (p.end[k] >= p.n) sup.source[p.end[k] - p.n] = p.begin[k];
    if (p.begin[k] >= p.n) {
      owners.push_back(p.begin[k] - p.n);
      targets.push_back(p.end[k]);
    }
  }
  const OffsetLists collected = OffsetLists::Build(p.s, owners, targets);
  std::vector<int32_t> distinct;
  std::vector<int32_t> owner;
  for (int32_t j = 0; j < p.s; ++j) {
    std::vector<int32_t> list(collected.Begin(j), collected.End(j));
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    distinct.insert(distinct.end(), list.begin(), list.end());
    owner.insert(owner.end(), list.size(), j);
  }
  sup.targets = OffsetLists::Build(p.s, owner, distinct);
  return sup;
}

// Bars first, buses after, each in input order; supports without any edge take no part.
void numberSupports(const Problem& p, Supports& sup) {
  sup.vertex.assign(p.s, -1);
  int32_t next = p.n;
  for (bool bus : {false, true}) {
    for (int32_t j = 0; j < p.s; ++j) {
      const bool active = sup.source[j] >= 0 || sup.targets.Count(j) > 0;
      if (isBus(p, j) == bus && active) sup.vertex[j] = next++;
    }
  }
}

// The target lists of one kind of supports, in input order; only those in stage 2 when asked.
OffsetLists kindTargets(const Problem& p, const Supports& sup, bool bus, bool activeOnly) {
  std::vector<int32_t> owners, items;
  int32_t count = 0;
  for (int32_t j = 0; j < p.s; ++j) {
    if (isBus(p, j) != bus || (activeOnly && sup.vertex[j] < 0)) continue;
    for (const int32_t* t = sup.targets.Begin(j); t != sup.targets.End(j); ++t) {
      owners.push_back(count);
      items.push_back(*t);
    }
    ++count;
  }
  return OffsetLists::Build(count, owners, items);
}

Layers layerNodes(const Problem& p, const Supports& sup) {
  std::vector<int32_t> heights(p.n);
  for (int32_t v = 0; v < p.n; ++v) heights[v] = p.rects[v].h;
  const OffsetLists bars = kindTargets(p, sup, false, false);
  const OffsetLists buses = kindTargets(p, sup, true, false);
  LayerInput input{p.n, p.delta, heights.data(), {}, {}, &bars, &buses};
  for (size_t k = 0; k < p.begin.size(); ++k) {
    const int32_t b = p.begin[k], e = p.end[k];
    if (e >= p.n) continue;
    if (b < p.n) {
      input.edgeBegin.push_back(b);
      input.edgeEnd.push_back(e);
    } else if (sup.source[b - p.n] >= 0) {
      input.edgeBegin.push_back(sup.source[b - p.n]);
      input.edgeEnd.push_back(e);
    }
  }
  return AssignLayers(input);
}

SupportSet supportSet(const Problem& p, const Supports& sup, bool bus, const std::vector<int32_t>& rank) {
  SupportSet set;
  set.targets = kindTargets(p, sup, bus, true);
  for (int32_t j = 0; j < p.s; ++j) {
    if (isBus(p, j) != bus || sup.vertex[j] < 0) continue;
    set.vertex.push_back(sup.vertex[j]);
    set.source.push_back(sup.source[j]);
  }
  if (bus) {
    for (int32_t k = 0; k < set.Count(); ++k) SortIndexByKey(set.targets.Count(k), set.targets.Begin(k), rank.data());
  }
  return set;
}

// A support stands one layer above its nearest target, or one below its source.
void rankSupports(FlowContext& c, const std::vector<int32_t>& supportOf, std::vector<int32_t>& nearest) {
  bool negative = false;
  for (const SupportSet* set : {&c.bars, &c.buses}) {
    for (int32_t k = 0; k < set->Count(); ++k) {
      const int32_t v = set->vertex[k];
      const int32_t* t = set->targets.Begin(k);
      const int32_t* closest = std::min_element(t, set->targets.End(k), [&](int32_t a, int32_t b) {
        return c.rank[a] < c.rank[b];
      });
      nearest[supportOf[v]] = closest == set->targets.End(k) ? -1 : *closest;
      c.rank[v] = nearest[supportOf[v]] >= 0 ? c.rank[*closest] - 1 : c.rank[set->source[k]] + 1;
      negative = negative || c.rank[v] < 0;
    }
  }
  if (negative) {
    for (int32_t& r : c.rank) ++r;
  }
}

// A flow line between nodes more than one layer apart passes each layer between through a point
// of its own, as wide as a line's room on both sides, which is ordered and spread among the nodes
// there: the order then counts the crossings the line makes on its way down, and every layer keeps
// a gap open where it passes. The points go to `passing` from the upper end down.
void addPassingPoints(FlowContext& c, int32_t from, int32_t to, std::vector<int32_t>& passing) {
  if (c.rank[to] < c.rank[from]) std::swap(from, to);
  int32_t previous = from;
  for (int32_t rank = c.rank[from] + 2; rank < c.rank[to]; rank += 2) {
    const int32_t point = c.vertexCount++;
    passing.push_back(point);
    c.rank.push_back(rank);
    c.width.push_back(2 * c.delta);
    c.begin.push_back(previous);
    c.end.push_back(point);
    previous = point;
  }
  c.begin.push_back(previous);
  c.end.push_back(to);
}

// Per edge, its passing points; filled for the flow's edges between nodes.
void addEdges(const Problem& p, const Supports& sup, FlowContext& c, std::vector<std::vector<int32_t>>& passing) {
  auto vertexOf = [&](int32_t v) { return v < p.n ? v : sup.vertex[v - p.n]; };
  c.firstPassing = c.vertexCount;
  passing.assign(p.begin.size(), {});
  for (size_t k = 0; k < p.begin.size(); ++k) {
    const int32_t from = vertexOf(p.begin[k]), to = vertexOf(p.end[k]);
    // The matrix places its columns from the nodes alone.
    if (!c.matrix && from < p.n && to < p.n) {
      addPassingPoints(c, from, to, passing[k]);
    } else {
      c.begin.push_back(from);
      c.end.push_back(to);
    }
  }
  for (int32_t k = 0; k < c.buses.Count(); ++k) {
    int32_t previous = c.buses.vertex[k];
    for (const int32_t* t = c.buses.targets.Begin(k); t != c.buses.targets.End(k); ++t) {
      c.begin.push_back(previous);
      c.end.push_back(*t);
      previous = *t;
    }
  }
}

struct Placement {
  std::vector<GRectangle> rects;
  std::vector<GPoint> points;
  PassingGates gates;
};

// Where each passing point ended up among the nodes of its layer: the layers are walked by x,
// and the passing points between two nodes share that gap in this order.
PassingGates gatesOf(const Problem& p, int32_t firstPassing, const std::vector<int32_t>& rank,
                     const std::vector<int32_t>& width, const std::vector<int32_t>& x,
                     const std::vector<std::vector<int32_t>>& passing) {
  std::vector<int32_t> order(x.size());
  for (size_t v = 0; v < order.size(); ++v) order[v] = static_cast<int32_t>(v);
  std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return rank[a] != rank[b] ? rank[a] < rank[b] : x[a] < x[b];
  });
  std::vector<PassingGate> gateOf(x.size(), PassingGate{-1, -1, 0, 0});
  std::vector<int32_t> waiting;
  int32_t left = -1;
  auto close = [&](int32_t right) {
    const int32_t from = left < 0 ? 0 : x[left] + p.rects[left].l, to = right < 0 ? 0 : x[right];
    for (size_t i = 0; i < waiting.size(); ++i) {
      const int32_t at = x[waiting[i]] + width[waiting[i]] / 2;
      const double along = left >= 0 && right >= 0 && to > from ? static_cast<double>(at - from) / (to - from) : -1;
      gateOf[waiting[i]] = {left, right, static_cast<int32_t>(i), static_cast<int32_t>(waiting.size()),
                            std::clamp(along, -1.0, 1.0)};
    }
    waiting.clear();
    left = right;
  };
  for (size_t i = 0; i < order.size(); ++i) {
    const int32_t v = order[i];
    if (i > 0 && rank[order[i - 1]] != rank[v]) close(-1);
    if (v < p.n) {
      close(v);
    } else if (v >= firstPassing) {
      waiting.push_back(v);
    }
  }
  close(-1);
  PassingGates gates(static_cast<size_t>(p.m));
  for (size_t k = 0; k < passing.size(); ++k) {
    for (int32_t point : passing[k]) gates[p.input[k]].push_back(gateOf[point]);
  }
  return gates;
}

Placement place(const Problem& p, const GPoint* oldPoints, bool matrix) {
  Supports sup = findSupports(p);
  numberSupports(p, sup);
  const Layers layers = layerNodes(p, sup);
  FlowContext c;
  c.nodeCount = p.n;
  c.delta = p.delta;
  c.matrix = matrix;
  c.rank.assign(p.n, 0);
  for (int32_t v = 0; v < p.n; ++v) c.rank[v] = 2 * layers.rank[v];
  c.bars = supportSet(p, sup, false, c.rank);
  c.buses = supportSet(p, sup, true, c.rank);
  c.vertexCount = p.n + c.bars.Count() + c.buses.Count();
  c.rank.resize(c.vertexCount, 0);
  c.width.assign(c.vertexCount, 0);
  for (int32_t v = 0; v < p.n; ++v) c.width[v] = p.rects[v].l;
  std::vector<int32_t> supportOf(c.vertexCount, -1);
  for (int32_t j = 0; j < p.s; ++j) {
    if (sup.vertex[j] >= 0) supportOf[sup.vertex[j]] = j;
  }
  sup.nearest.assign(p.s, -1);
  rankSupports(c, supportOf, sup.nearest);
  std::vector<std::vector<int32_t>> passing;
  addEdges(p, sup, c, passing);
  const int32_t firstPassing = c.firstPassing;
  const std::vector<int32_t> rank = c.rank;
  const std::vector<int32_t> width = c.width;
  const std::vector<int32_t> x = PlaceInLayers(std::move(c));

  Placement result{std::vector<GRectangle>(p.rects, p.rects + p.n), std::vector<GPoint>(oldPoints, oldPoints + p.s),
                   gatesOf(p, firstPassing, rank, width, x, passing)};
  for (int32_t v = 0; v < p.n; ++v) {
    result.rects[v].x = x[v];
    result.rects[v].y = layers.y[v];
  }
  for (int32_t j = 0; j < p.s; ++j) {
    if (sup.vertex[j] < 0) continue;
    const int32_t target = sup.nearest[j], source = sup.source[j];
    const int32_t y = target >= 0 ? layers.y[target] - p.delta : layers.y[source] + layers.layerHeight[source] + p.delta;
    result.points[j] = {x[sup.vertex[j]], y};
  }
  return result;
}

void layeredPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points, int32_t* flags,
                  int32_t* edges, bool matrix, PassingGates* gates) {
  if (n == 0) return;
  const Problem p = readProblem(delta, n, s, m, rects, flags, edges);
  Placement result = place(p, points, matrix);
  std::copy(result.rects.begin(), result.rects.end(), rects);
  std::copy(result.points.begin(), result.points.end(), points);
  if (gates != nullptr) *gates = std::move(result.gates);
}

}  // namespace

void FlowPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points, int32_t* flags,
               int32_t* edges, PassingGates* gates) {
  layeredPlace(delta, n, s, m, rects, points, flags, edges, false, gates);
}

void MatrixPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points, int32_t* flags,
                 int32_t* edges) {
  layeredPlace(delta, n, s, m, rects, points, flags, edges, true, nullptr);
}
