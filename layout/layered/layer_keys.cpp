// The x keys of stage 2 before the buses are aligned: a breadth-first start, a global least-squares
// pass, and the averaging sweeps whose layers are spread and untangled one at a time.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engines/input_checks.h"
#include "layered/flow_context.h"
#include "layered/layered_solve.h"
#include "model/pooled_runs.h"
#include "model/sorting.h"

namespace {

constexpr double kStartTolerance = 1.0;
constexpr int32_t kKeyGap = 10;

void addLayerGaps(const FlowContext& c, int32_t layer, LayeredProblem& problem, const std::vector<int32_t>& variable) {
  const int32_t* order = c.layers.Begin(layer);
  for (int32_t i = 1; i < c.layers.Count(layer); ++i) {
    problem.AddSeparation(variable[order[i - 1]], variable[order[i]], kKeyGap);
  }
}

// The places nearest to the keys (least squares) in their order with neighbours `gap` apart:
// the keys less gap times their place, pooled so that they do not fall. Exact and linear, where a
// general solver would take many rounds per layer and sweep.
std::vector<int32_t> spreadInOrder(const int32_t* order, int32_t size, const std::vector<int32_t>& key, int32_t gap) {
  std::vector<PooledRun> runs;
  for (int32_t i = 0; i < size; ++i) {
    PoolNext(runs, static_cast<double>(key[order[i]]) - static_cast<double>(i) * gap, false);
  }
  std::vector<int32_t> spread;
  spread.reserve(static_cast<size_t>(size));
  for (const PooledRun& run : runs) {
    for (int32_t k = 0; k < run.count; ++k) {
      const auto place = static_cast<double>(spread.size());
      spread.push_back(RoundedCoordinate(run.mean + place * gap));
    }
  }
  return spread;
}

// The layer by key. A sweep moves few vertices past others, so the layer stands nearly in order
// and each vertex moves only past those it overtook. Equal keys change places, the later first:
// on the random layered graphs that crosses less than keeping their order.
void sortNearlySorted(int32_t* order, int32_t size, const std::vector<int32_t>& key) {
  for (int32_t i = 1; i < size; ++i) {
    const int32_t v = order[i];
    int32_t j = i;
    for (; j > 0 && key[order[j - 1]] > key[v]; --j) order[j] = order[j - 1];
    order[j] = v;
  }
  for (int32_t i = 0; i < size;) {
    int32_t j = i + 1;
    while (j < size && key[order[j]] == key[order[i]]) ++j;
    std::reverse(order + i, order + j);
    i = j;
  }
}

int32_t averaged(const FlowContext& c, int32_t ownKey, const OffsetLists& neighbours, int32_t v) {
  int64_t sum = ownKey;
  for (const int32_t* w = neighbours.Begin(v); w != neighbours.End(v); ++w) sum += c.key[*w];
  const int64_t k = 1 + neighbours.Count(v);
  return static_cast<int32_t>(c.matrix ? (2 * sum + k) / (2 * k) : sum / k);
}

// Crossings of the edges of `left` with those of `right` when left stands left of right; the
// vertices of the layer itself are passed over.
int64_t crossings(const FlowContext& c, int32_t layerRank, const OffsetLists& lists, int32_t left, int32_t right) {
  const int32_t* l = lists.Begin(left);
  const int32_t* r = lists.Begin(right);
  const int32_t* lEnd = lists.End(left);
  const int32_t* rEnd = lists.End(right);
  int64_t count = lEnd - l;
  int64_t total = 0;
  while (l != lEnd && r != rEnd) {
    if (c.rank[*l] == layerRank) {
      ++l;
    } else if (c.rank[*r] == layerRank) {
      ++r;
    } else if (c.key[*r] < c.key[*l]) {
      total += count;
      ++r;
    } else {
      --count;
      ++l;
    }
  }
  return total;
}

// The crossings of two neighbours in a layer as they stand and when exchanged.
struct PairCrossings {
  int64_t standing = 0;
  int64_t exchanged = 0;
};

// Most pairs are points where long lines pass, with one neighbour on each side: their two edges
// cross one way or the other, or not at all, without a walk.
void addCrossings(const FlowContext& c, int32_t layerRank, const OffsetLists& lists, int32_t left, int32_t right,
                  PairCrossings& pair) {
  if (lists.Count(left) == 1 && lists.Count(right) == 1) {
    const int32_t l = *lists.Begin(left), r = *lists.Begin(right);
    if (c.rank[l] == layerRank || c.rank[r] == layerRank) return;
    pair.standing += c.key[r] < c.key[l] ? 1 : 0;
    pair.exchanged += c.key[l] < c.key[r] ? 1 : 0;
    return;
  }
  pair.standing += crossings(c, layerRank, lists, left, right);
  pair.exchanged += crossings(c, layerRank, lists, right, left);
}

PairCrossings pairCrossings(const FlowContext& c, int32_t layer, int32_t left, int32_t right) {
  PairCrossings pair;
  addCrossings(c, layer, c.in, left, right, pair);
  addCrossings(c, layer, c.out, left, right, pair);
  return pair;
}

// Every exchange lowers the layer's total crossing count, so the passes end. A pair's count
// depends on the two vertices alone (the other layers stand still), so a pair that stayed
// where it was since it was last weighed is passed over.
void exchangeNeighbours(FlowContext& c, int32_t layer) {
  int32_t* order = c.layers.Begin(layer);
  const int32_t size = c.layers.Count(layer);
  for (int32_t i = 0; i < size; ++i) {
    for (OffsetLists* lists : {&c.in, &c.out}) {
      if (lists->Count(order[i]) > 1) SortIndexByKey(lists->Count(order[i]), lists->Begin(order[i]), c.key.data());
    }
  }
  std::vector<uint8_t> settled(static_cast<size_t>(std::max(size, 1)), 0);
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int32_t i = 0; i + 1 < size; ++i) {
      if (settled[static_cast<size_t>(i)] != 0) continue;
      settled[static_cast<size_t>(i)] = 1;
      const int32_t u = order[i], v = order[i + 1];
      const PairCrossings pair = pairCrossings(c, layer, u, v);
      if (pair.exchanged < pair.standing) {
        std::swap(order[i], order[i + 1]);
        std::swap(c.key[u], c.key[v]);
        if (i > 0) settled[static_cast<size_t>(i - 1)] = 0;
        settled[static_cast<size_t>(i + 1)] = 0;
        exchanged = true;
      }
    }
  }
}

}  // namespace

void InitialKeys(FlowContext& c) {
  const bool fromSources = c.sourceCount < c.sinkCount;
  const OffsetLists& next = fromSources ? c.out : c.in;
  std::vector<int32_t> queue;
  std::vector<int32_t> position(c.vertexCount, -1);
  std::vector<int32_t> freeInLayer(c.layerCount, 0);
  auto reach = [&](int32_t v) {
    if (position[v] >= 0) return;
    position[v] = freeInLayer[c.rank[v]]++;
    queue.push_back(v);
  };
  for (int32_t v = 0; v < c.vertexCount; ++v) {
    if ((fromSources ? c.in : c.out).Count(v) == 0) reach(v);
  }
  for (size_t head = 0; head < queue.size(); ++head) {
    for (const int32_t* w = next.Begin(queue[head]); w != next.End(queue[head]); ++w) reach(*w);
  }
  for (int32_t v = 0; v < c.vertexCount; ++v) c.key[v] = position[v] * 50;
}

void GlobalKeys(FlowContext& c) {
  SortLayersByKey(c);
  LayeredProblem problem(c.vertexCount);
  std::vector<int32_t> variable(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) {
    problem.start[v] = c.key[v];
    variable[v] = v;
  }
  AddEdgeLengths(c, problem, false);
  for (int32_t g = 0; g < c.layerCount; ++g) addLayerGaps(c, g, problem, variable);
  // These keys are only where the sweeps start, and are rounded to whole units: a solve to within
  // a unit takes half as long on large graphs as one to within a tenth.
  c.key = problem.SolveRounded(kStartTolerance);
}

void Sweep(FlowContext& c, bool downward) {
  const OffsetLists& neighbours = downward ? c.in : c.out;
  for (int32_t step = 0; step < c.layerCount; ++step) {
    const int32_t g = downward ? step : c.layerCount - 1 - step;
    for (const int32_t* v = c.layers.Begin(g); v != c.layers.End(g); ++v) {
      c.key[*v] = averaged(c, c.key[*v], neighbours, *v);
    }
    SpreadLayer(c, g);
  }
}

void SpreadLayer(FlowContext& c, int32_t layer) {
  const int32_t size = c.layers.Count(layer);
  int32_t* order = c.layers.Begin(layer);
  sortNearlySorted(order, size, c.key);
  const std::vector<int32_t> spread = spreadInOrder(order, size, c.key, kKeyGap);
  for (int32_t i = 0; i < size; ++i) c.key[order[i]] = spread[i];
  exchangeNeighbours(c, layer);
}
