// Aligning the buses: the targets of a bus take their support's key, and every layer is
// reordered by a depth-first walk of the tree edges so that subtrees stay side by side.
#include <cstdint>
#include <vector>

#include "layered/flow_context.h"
#include "layered/layered_solve.h"
#include "model/sorting.h"

namespace {

void averageBusKeys(FlowContext& c) {
  for (int32_t s = 0; s < c.buses.Count(); ++s) {
    const int32_t support = c.buses.vertex[s];
    int64_t sum = c.key[support];
    int64_t count = 1;
    for (const int32_t* t = c.buses.targets.Begin(s); t != c.buses.targets.End(s); ++t) {
      if (c.busOwner[*t] != support) continue;
      sum += c.key[*t];
      ++count;
    }
    c.key[support] = static_cast<int32_t>(sum / count);
    for (const int32_t* t = c.buses.targets.Begin(s); t != c.buses.targets.End(s); ++t) {
      if (c.busOwner[*t] == support) c.key[*t] = c.key[support];
    }
  }
}

// Deeper vertices, and nodes with more tree parents among the nodes, come first among siblings.
void sortTreeChildren(FlowContext& c) {
  std::vector<int32_t> orderKey(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) orderKey[v] = -c.rank[v];
  for (int32_t b = 0; b < c.nodeCount; ++b) {
    for (const int32_t* e = c.tree.Begin(b); e != c.tree.End(b); ++e) {
      if (*e < c.nodeCount) --orderKey[*e];
    }
  }
  for (int32_t v = 0; v < c.vertexCount; ++v) {
    SortIndexByTwoKeys(c.tree.Count(v), c.tree.Begin(v), orderKey.data(), c.key.data());
  }
}

// Each vertex, when first visited, goes right of the vertices of its layer visited before.
void reorderLayersAlongTree(FlowContext& c) {
  std::vector<char> hasParent(c.vertexCount, 0);
  for (int32_t e : c.tree.items) hasParent[e] = 1;
  std::vector<int32_t> byKey(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) byKey[v] = v;
  SortIndexByKey(c.vertexCount, byKey.data(), c.key.data());
  std::vector<char> visited(c.vertexCount, 0);
  std::vector<int32_t> filled(c.layerCount, 0);
  std::vector<int32_t> stack;
  std::vector<int32_t> nextChild(c.vertexCount, 0);
  auto visit = [&](int32_t v) {
    visited[v] = 1;
    const int32_t g = c.rank[v];
    c.layers.Begin(g)[filled[g]++] = v;
    stack.push_back(v);
  };
  for (int32_t root : byKey) {
    if (hasParent[root] || visited[root]) continue;
    visit(root);
    while (!stack.empty()) {
      const int32_t v = stack.back();
      if (nextChild[v] == c.tree.Count(v)) {
        stack.pop_back();
        continue;
      }
      const int32_t child = c.tree.Begin(v)[nextChild[v]++];
      if (!visited[child]) visit(child);
    }
  }
}

}  // namespace

void AlignBuses(FlowContext& c) {
  averageBusKeys(c);
  sortTreeChildren(c);
  reorderLayersAlongTree(c);
  const double gap = c.matrix ? 1 : 10;
  LayeredProblem problem(c.vertexCount);
  for (int32_t v = 0; v < c.vertexCount; ++v) {
    problem.start[v] = c.key[v];
    problem.quadratic.AddPull(v, c.key[v], 1.0);
  }
  problem.representatives = BusRepresentatives(c);
  for (int32_t g = 0; g < c.layerCount; ++g) {
    const int32_t* order = c.layers.Begin(g);
    for (int32_t i = 1; i < c.layers.Count(g); ++i) problem.AddSeparation(order[i - 1], order[i], gap);
  }
  AddBusSourceGaps(c, problem, gap);
  c.key = problem.SolveRounded(0.1);
  SortLayersByKey(c);
}
