#pragma once

#include <cstdint>

#include "containers/linked_list.h"

namespace funcmin {

// One constraint x[p] - x[q] >= separation, kept as the edge p -> q asking
// x[q] <= x[p] + weight. The weight starts at minus the preferred separation and may rise
// as far as minus the minimum separation.
struct ConstraintEdge {
  int32_t to;
  double weight;
  double maxWeight;  // minus the minimum
  double minWeight;  // minus the preferred value
};

struct IncomingEdge {
  int32_t from;
  ConstraintEdge* edge;
};

using OutEdgeList = linked_list<ConstraintEdge>;
using OutEdgePosition = OutEdgeList::temporary_iterator;

}  // namespace funcmin
