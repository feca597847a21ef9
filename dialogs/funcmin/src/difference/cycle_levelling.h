#pragma once

#include <vector>

#include "difference/constraint_edge.h"

namespace funcmin {

struct CycleEdge {
  ConstraintEdge* edge;  // null in the sentinel entry
  double dw;             // room left: maxWeight - weight
};

// Raises the weights of a negative cycle's edges until the cycle weighs 0, taking first from
// the edges with the most room: an edge joins once the leaders' remaining room has come down
// to its own, and all taking part end with equal room. `entries` holds the cycle's edges and
// one sentinel {null, 0}. Answers false, changing nothing, when the rooms do not cover the
// deficit.
bool levelCycle(std::vector<CycleEdge>& entries, double cycleWeight, double epsilon);

}  // namespace funcmin
