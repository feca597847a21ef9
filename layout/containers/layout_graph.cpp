/*
 * Stores a direction per arc and a weight per edge, and numbers the connected groups of vertices.
 * Both public numberings share one search over a stack and differ in whether arcs of direction 0
 * are followed. Components overwrites the directions first, so DirectedComponents has to run
 * before it to see the codes that were added.
 */
#include "containers/layout_graph.h"

#include <algorithm>

TLayoutGraph::TLayoutGraph(int32_t vertexCount, int32_t arcCapacity)
    : graph(vertexCount, arcCapacity) {
  directions.reserve(static_cast<size_t>(std::max(arcCapacity, 0)));
  weights.reserve(static_cast<size_t>(std::max(arcCapacity, 0) / 2));
}

void TLayoutGraph::AddEdge(int32_t u, int32_t v, signed char direction, int32_t weight) {
  graph.addEdge(u, v);
  directions.push_back(direction);
  directions.push_back(static_cast<signed char>(-direction));
  weights.push_back(weight);
}

int32_t TLayoutGraph::DirectedComponents(int32_t* component) const { return Number(component, true); }

int32_t TLayoutGraph::Components(int32_t* component) {
  std::fill(directions.begin(), directions.end(), static_cast<signed char>(2));
  return Number(component, false);
}

int32_t TLayoutGraph::Number(int32_t* component, bool directedOnly) const {
  const int32_t n = VertexCount();
  std::fill(component, component + n, -1);
  std::vector<int32_t> stack;
  int32_t count = 0;
  for (int32_t start = 0; start < n; ++start) {
    if (component[start] >= 0) continue;
    component[start] = count;
    stack.push_back(start);
    while (!stack.empty()) {
      const int32_t v = stack.back();
      stack.pop_back();
      ForEachArc(v, [&](int32_t arc, int32_t w) {
        // The reverse arc holds the negated code, also non-zero, so a group is joined from either
        // end.
        if (directedOnly && directions[static_cast<size_t>(arc)] == 0) return;
        if (component[w] >= 0) return;
        // Numbered when pushed, so no vertex is stacked twice.
        component[w] = count;
        stack.push_back(w);
      });
    }
    ++count;
  }
  return count;
}
