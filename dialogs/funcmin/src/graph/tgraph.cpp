/*
 * Stores a graph as linked arc lists in one array, where each vertex's head names its newest arc
 * and -1 ends a list. Clearing resets only the count and the heads, so the arc storage is reused.
 */
#include "funcmin/tgraph.h"

#include <cstdint>
#include <limits>
#include <new>

#include "containers/index.h"

namespace funcmin {

TGraph::TGraph(int32_t vertexCount, int32_t initialCapacity)
    : vertexCount(vertexCount),
      capacity(initialCapacity),
      growth(initialCapacity),
      head(at(vertexCount)),
      arcs(at(initialCapacity)) {
  clear();
}

void TGraph::clear() {
  arcCount = 0;
  head.assign(head.size(), -1);
}

void TGraph::reset(int32_t vertices) {
  vertexCount = vertices;
  head.resize(at(vertices));
  clear();
}

// Enlarging repeats because group descent also advances arcCount directly, past slots it leaves
// empty, and so may run beyond capacity by more than one step.
void TGraph::addArc(int32_t from, int32_t to) {
  while (arcCount >= capacity) enlarge();
  arcs[at(arcCount)] = Arc{to, head[at(from)]};
  head[at(from)] = arcCount;
  ++arcCount;
}

void TGraph::addEdge(int32_t a, int32_t b) {
  addArc(a, b);
  addArc(b, a);
}

void TGraph::enlarge() {
  // A graph built without room would never grow by its own step; it starts at one arc.
  if (growth <= 0) growth = 1;
  // Summed in 64 bits so that the limit check sees the true value. From 4 arcs the capacity runs
  // 8, 16, 32; from 0 it runs 1, 3, 7.
  const int64_t enlarged = int64_t{capacity} + growth;
  if (enlarged > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
  arcs.resize(at(enlarged));
  capacity = static_cast<int32_t>(enlarged);
  growth = growth > std::numeric_limits<int32_t>::max() / 2 ? std::numeric_limits<int32_t>::max()
                                                           : growth * 2;
}

}  // namespace funcmin
