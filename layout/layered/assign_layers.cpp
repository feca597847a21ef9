// Ranks come from a linear problem over groups of nodes: bar targets form one group, so they
// share a layer, and the targets of one bus are chained so that they stack.
#include "layered/assign_layers.h"

#include <algorithm>
#include <cmath>

#include "engines/cycle_removal.h"
#include "engines/input_checks.h"
#include "layered/layered_solve.h"

namespace {

struct GroupEdges {
  std::vector<int32_t> begin;
  std::vector<int32_t> end;
  void Add(int32_t b, int32_t e) {
    begin.push_back(b);
    end.push_back(e);
  }
};

int32_t busCount(const LayerInput& input) { return static_cast<int32_t>(input.busTargets->offset.size()) - 1; }
int32_t barCount(const LayerInput& input) { return static_cast<int32_t>(input.barTargets->offset.size()) - 1; }
// Every bus support is a cluster, with or without targets, and so is every node.
int32_t clusterCount(const LayerInput& input) { return busCount(input) + input.n; }

// Bus supports own their targets (the highest-numbered wins); every other node is its own cluster.
std::vector<int32_t> busClusters(const LayerInput& input) {
  const int32_t buses = busCount(input);
  std::vector<int32_t> cluster(input.n);
  for (int32_t v = 0; v < input.n; ++v) cluster[v] = buses + v;
  for (int32_t b = 0; b < buses; ++b) {
    for (const int32_t* t = input.busTargets->Begin(b); t != input.busTargets->End(b); ++t) cluster[*t] = b;
  }
  return cluster;
}

// A bar support takes the first target of each cluster among its targets into its group.
std::vector<int32_t> barGroups(const LayerInput& input, const std::vector<int32_t>& cluster, int32_t& groupCount) {
  const int32_t bars = barCount(input);
  std::vector<int32_t> group(input.n, -1);
  std::vector<int32_t> seenBy(clusterCount(input), -1);
  for (int32_t b = 0; b < bars; ++b) {
    for (const int32_t* t = input.barTargets->Begin(b); t != input.barTargets->End(b); ++t) {
      if (seenBy[cluster[*t]] == b) continue;
      seenBy[cluster[*t]] = b;
      group[*t] = b;
    }
  }
  groupCount = bars;
  for (int32_t v = 0; v < input.n; ++v) {
    if (group[v] < 0) group[v] = groupCount++;
  }
  return group;
}

void turnBackwardEdges(GroupEdges& edges, int32_t groupCount) {
  std::vector<char> keep(edges.begin.size());
  GreedyCycleRemoval(groupCount, static_cast<int32_t>(keep.size()), edges.begin.data(), edges.end.data())
      .Run(keep.data());
  for (size_t k = 0; k < keep.size(); ++k) {
    if (keep[k] == 0) std::swap(edges.begin[k], edges.end[k]);
  }
}

// Least total edge length with every edge at least 10 long; ranks are tenths of the result.
std::vector<int32_t> solveRanks(const GroupEdges& edges, int32_t groupCount) {
  LayeredProblem problem(groupCount);
  for (size_t k = 0; k < edges.begin.size(); ++k) {
    problem.quadratic.l[edges.end[k]] += 1;
    problem.quadratic.l[edges.begin[k]] -= 1;
    problem.AddSeparation(edges.begin[k], edges.end[k], 10);
  }
  std::vector<int32_t> value = problem.SolveRounded(0.01);
  const int32_t smallest = value.empty() ? 0 : *std::min_element(value.begin(), value.end());
  for (int32_t& v : value) v = static_cast<int32_t>(std::floor((v - smallest) * 0.1 + 0.5));
  return value;
}

std::vector<int32_t> nodeRanks(const std::vector<int32_t>& group, const std::vector<int32_t>& groupRank) {
  std::vector<int32_t> rank(group.size());
  for (size_t v = 0; v < group.size(); ++v) rank[v] = groupRank[group[v]];
  return rank;
}

std::vector<int32_t> nodesByRank(const std::vector<int32_t>& rank) {
  const int32_t layers = rank.empty() ? 0 : *std::max_element(rank.begin(), rank.end()) + 1;
  std::vector<int32_t> nodes(rank.size());
  for (size_t v = 0; v < rank.size(); ++v) nodes[v] = static_cast<int32_t>(v);
  return OffsetLists::Build(layers, rank, nodes).items;
}

// Chains the nodes of each bus cluster in their current layer order.
void stackBusClusters(const std::vector<int32_t>& rank, const std::vector<int32_t>& cluster, int32_t clusters,
                      const std::vector<int32_t>& group, GroupEdges& edges) {
  std::vector<int32_t> previous(clusters, -1);
  for (int32_t v : nodesByRank(rank)) {
    const int32_t c = cluster[v];
    if (previous[c] >= 0 && group[previous[c]] != group[v]) edges.Add(group[previous[c]], group[v]);
    previous[c] = v;
  }
}

void placeLayers(const LayerInput& input, Layers& layers) {
  const int32_t count = input.n == 0 ? 0 : *std::max_element(layers.rank.begin(), layers.rank.end()) + 1;
  std::vector<int32_t> height(count, 0);
  for (int32_t v = 0; v < input.n; ++v) height[layers.rank[v]] = std::max(height[layers.rank[v]], input.heights[v]);
  std::vector<int32_t> top(count, 0);
  // The layers stack up without bound: a top beyond the engines' coordinates is refused.
  for (int32_t g = 1; g < count; ++g) {
    top[g] = RoundedCoordinate(double(top[g - 1]) + height[g - 1] + 3.0 * input.delta);
  }
  layers.y.resize(input.n);
  layers.layerHeight.resize(input.n);
  for (int32_t v = 0; v < input.n; ++v) {
    layers.y[v] = top[layers.rank[v]];
    layers.layerHeight[v] = height[layers.rank[v]];
  }
}

}  // namespace

Layers AssignLayers(const LayerInput& input) {
  const std::vector<int32_t> cluster = busClusters(input);
  int32_t groupCount = 0;
  const std::vector<int32_t> group = barGroups(input, cluster, groupCount);
  GroupEdges edges;
  for (size_t k = 0; k < input.edgeBegin.size(); ++k) {
    if (group[input.edgeBegin[k]] != group[input.edgeEnd[k]]) edges.Add(group[input.edgeBegin[k]], group[input.edgeEnd[k]]);
  }
  turnBackwardEdges(edges, groupCount);
  Layers layers;
  layers.rank = nodeRanks(group, solveRanks(edges, groupCount));
  const size_t rankedEdges = edges.begin.size();
  stackBusClusters(layers.rank, cluster, clusterCount(input), group, edges);
  // Turned once, the edges hold no cycle, so a second turning keeps them all: without a chain
  // for a bus they are the very problem just solved, and its ranks stand.
  if (edges.begin.size() != rankedEdges) {
    turnBackwardEdges(edges, groupCount);
    layers.rank = nodeRanks(group, solveRanks(edges, groupCount));
  }
  placeLayers(input, layers);
  return layers;
}
