#pragma once
// The graph of one container level: edges between siblings, each with a direction code per arc
// (edge k is arc 2k with +code and arc 2k + 1 with -code) and a weight.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "funcmin/tgraph.h"

class TLayoutGraph {
 public:
  TLayoutGraph(int32_t vertexCount, int32_t arcCapacity);

  void AddEdge(int32_t u, int32_t v, signed char direction, int32_t weight);
  // Numbers the groups that arcs with a non-zero direction join; returns their count.
  int32_t DirectedComponents(int32_t* component) const;
  // Numbers the components over all arcs (every direction becomes 2); returns their count.
  int32_t Components(int32_t* component);

  int32_t VertexCount() const { return graph.vertexCount; }
  int32_t EdgeCount() const { return graph.arcCount / 2; }
  int32_t Tail(int32_t arc) const { return graph.arcs[static_cast<size_t>(arc ^ 1)].to; }
  int32_t Head(int32_t arc) const { return graph.arcs[static_cast<size_t>(arc)].to; }
  // Calls visit(arc, head) for every arc leaving v.
  template <typename Visit>
  void ForEachArc(int32_t v, Visit visit) const {
    for (int32_t k = graph.head[static_cast<size_t>(v)]; k >= 0; k = graph.arcs[static_cast<size_t>(k)].next) {
      visit(k, graph.arcs[static_cast<size_t>(k)].to);
    }
  }

  funcmin::TGraph graph;
  // Both grow with the arcs added, whatever capacity the graph was made with.
  std::vector<signed char> directions;  // per arc
  std::vector<int32_t> weights;         // per edge

 private:
  int32_t Number(int32_t* component, bool directedOnly) const;
};
