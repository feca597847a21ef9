#pragma once

#include <vector>

#include "funcmin/tgraph.h"
#include "minimiser/problem.h"

namespace funcmin {

// Moves x in place so that every inequality holds exactly: a sweep against the inequalities'
// order pulls first variables down by half the bounds, a sweep along it pushes second
// variables up by the full bounds. Throws SolverError "Funcmin: graph not acyclic" when the
// inequalities form a cycle. `graph` holds inequality k as arcs 2k (first -> second) and
// 2k + 1.
// The work arrays of the sweeps, kept by the caller between searches.
struct SweepBuffers {
  std::vector<int32_t> waiting;
  std::vector<int32_t> queue;
};

void searchStart(const MinimisationProblem& problem, const TGraph& graph, std::vector<double>& x,
                 SweepBuffers& buffers);

}  // namespace funcmin
