#pragma once

#include <cstdint>
#include <vector>

#include "difference/constraint_edge.h"

namespace funcmin {

struct ComponentOrder {
  // In topological order: an edge between two components leads from an earlier to a later
  // one. Each lists its vertices in the order they were completed.
  std::vector<std::vector<int32_t>> components;
  // Per vertex its first edge to another component (end of the list when none).
  std::vector<OutEdgePosition> split;
};

// Finds the strongly connected components of the edge graph and reorders every out-list so
// that the edges inside the vertex's own component come first.
ComponentOrder findComponents(std::vector<OutEdgeList>& outEdges);

}  // namespace funcmin
