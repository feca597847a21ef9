// Preparation of stage 2 and the objective pieces that several of its steps share.
#include "layered/flow_context.h"

#include <algorithm>

#include "layered/layered_solve.h"
#include "model/sorting.h"

namespace {

// Swaps the ends in place, so afterwards rank[begin] <= rank[end] for each edge; an edge within
// one rank keeps its direction. The adjacency then has upper neighbours in `in` and lower ones in
// `out`, and buildTree can test for a rank difference of +2 alone.
void turnUpwardEdges(FlowContext& c) {
  for (size_t k = 0; k < c.begin.size(); ++k) {
    if (c.rank[c.end[k]] < c.rank[c.begin[k]]) std::swap(c.begin[k], c.end[k]);
  }
}

void buildLayers(FlowContext& c) {
  // The maximum of an empty range must not be read, hence the zero case. Ranks count from 0, so
  // ranks 0, 2 and 3 give four layers, of which layer 1 is empty.
  c.layerCount = c.vertexCount == 0 ? 0 : *std::max_element(c.rank.begin(), c.rank.end()) + 1;
  std::vector<int32_t> vertices(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) vertices[v] = v;
  c.layers = OffsetLists::Build(c.layerCount, c.rank, vertices);
}

void buildAdjacency(FlowContext& c) {
  std::vector<int32_t> outOwner, inOwner;
  std::vector<int32_t> targets, sources;
  for (size_t k = 0; k < c.begin.size(); ++k) {
    // A self-loop would make its vertex a neighbour of itself and keep it from counting as a
    // source or a sink, where InitialKeys starts its walk.
    if (c.begin[k] == c.end[k]) continue;
    outOwner.push_back(c.begin[k]);
    targets.push_back(c.end[k]);
    inOwner.push_back(c.end[k]);
    sources.push_back(c.begin[k]);
  }
  c.out = OffsetLists::Build(c.vertexCount, outOwner, targets);
  c.in = OffsetLists::Build(c.vertexCount, inOwner, sources);
  c.sourceCount = 0;
  c.sinkCount = 0;
  for (int32_t v = 0; v < c.vertexCount; ++v) {
    if (c.in.Count(v) == 0) ++c.sourceCount;
    if (c.out.Count(v) == 0) ++c.sinkCount;
  }
}

// Later supports take a target over; every support owns itself.
std::vector<int32_t> owners(const FlowContext& c, const SupportSet& set) {
  std::vector<int32_t> owner(c.vertexCount, -1);
  for (int32_t s = 0; s < set.Count(); ++s) {
    for (const int32_t* t = set.targets.Begin(s); t != set.targets.End(s); ++t) owner[*t] = set.vertex[s];
    // With the support owning itself, Bus() gives the same number for a support and its owned
    // targets, which AddEdgeLengths compares.
    owner[set.vertex[s]] = set.vertex[s];
  }
  return owner;
}

// Tree edges from a support to the targets it owns and from its source to it, where they run downward.
void addSupportTreeEdges(const FlowContext& c, const SupportSet& set, const std::vector<int32_t>& owner,
                         bool skipBusTargets, std::vector<int32_t>& begins, std::vector<int32_t>& ends) {
  for (int32_t s = 0; s < set.Count(); ++s) {
    const int32_t support = set.vertex[s];
    for (const int32_t* t = set.targets.Begin(s); t != set.targets.End(s); ++t) {
      // Only the owner links a target, so a target listed by two supports gets one edge from this
      // set. Bars leave bus targets to the pass over the buses.
      if (owner[*t] != support || (skipBusTargets && c.IsBusTarget(*t))) continue;
      if (c.rank[support] < c.rank[*t]) {
        begins.push_back(support);
        ends.push_back(*t);
      }
    }
    const int32_t source = set.source[s];
    // A source of -1 must be ruled out before it indexes the ranks.
    if (source >= 0 && c.rank[source] < c.rank[support]) {
      begins.push_back(source);
      ends.push_back(support);
    }
  }
}

void buildTree(FlowContext& c) {
  std::vector<int32_t> begins, ends;
  for (size_t k = 0; k < c.begin.size(); ++k) {
    const int32_t b = c.begin[k], e = c.end[k];
    // Nodes stand two ranks apart, with supports between: ranks 2 and 4 give a tree edge, 2 and 6
    // do not.
    if (b < c.nodeCount && e < c.nodeCount && !c.IsBusTarget(e) && c.rank[e] == c.rank[b] + 2) {
      begins.push_back(b);
      ends.push_back(e);
    }
  }
  addSupportTreeEdges(c, c.bars, c.barOwner, true, begins, ends);
  addSupportTreeEdges(c, c.buses, c.busOwner, false, begins, ends);
  c.tree = OffsetLists::Build(c.vertexCount, begins, ends);
}

}  // namespace

// The order matters: layers and tree rely on the turned edges and final ranks, and buildTree reads
// both owner lists.
void PrepareContext(FlowContext& c) {
  turnUpwardEdges(c);
  buildLayers(c);
  buildAdjacency(c);
  c.barOwner = owners(c, c.bars);
  c.busOwner = owners(c, c.buses);
  buildTree(c);
  c.key.assign(c.vertexCount, -1);
}

// A long line's pieces between two passing points pull hardest and those to its ends harder than
// other lines, so that it runs straight down through the layers it passes and bends, if at all,
// next to its ends.
void AddEdgeLengths(const FlowContext& c, LayeredProblem& problem, bool skipBusInner) {
  constexpr double kPull[] = {1.0, 2.0, 8.0};
  for (size_t k = 0; k < c.begin.size(); ++k) {
    const int32_t b = c.begin[k], e = c.end[k];
    if (b == e) continue;
    // Without the test for >= 0, two vertices outside any bus would both give -1 and pass for
    // members of one bus.
    if (skipBusInner && c.Bus(b) >= 0 && c.Bus(b) == c.Bus(e)) continue;
    // Counts the passing ends as index into kPull: node to node 1, node to point 2, point to point
    // 8.
    const int passing = (b >= c.firstPassing ? 1 : 0) + (e >= c.firstPassing ? 1 : 0);
    problem.quadratic.AddSquaredDifference(b, e, kPull[passing]);
  }
}

void AddBusSourceGaps(const FlowContext& c, LayeredProblem& problem, double gap) {
  for (int32_t s = 0; s < c.buses.Count(); ++s) {
    const int32_t support = c.buses.vertex[s], source = c.buses.source[s];
    if (source >= 0 && c.rank[source] < c.rank[support]) problem.AddSeparation(source, support, gap);
  }
}

std::vector<int32_t> BusRepresentatives(const FlowContext& c) {
  std::vector<int32_t> representative(c.vertexCount, -1);
  for (int32_t v = 0; v < c.nodeCount; ++v) {
    // Bus supports lie beyond nodeCount and so keep -1, although busOwner names them as their own
    // owner.
    if (c.IsBusTarget(v)) representative[v] = c.busOwner[v];
  }
  return representative;
}

void SortLayersByKey(FlowContext& c) {
  // Only the order lists change. After new keys this must run again before gaps between layer
  // neighbours are added.
  for (int32_t g = 0; g < c.layerCount; ++g) SortIndexByKey(c.layers.Count(g), c.layers.Begin(g), c.key.data());
}
