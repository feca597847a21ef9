#include "minimiser/start_search.h"

#include <algorithm>

#include "funcmin/solver_error.h"

namespace funcmin {

namespace {

// Visits the variables in topological order of the arcs of one parity: a variable is taken
// once every arc of that parity leading into it has been followed. Answers whether every
// variable was taken. `follow` (arc, from, to) is called for every followed arc.
template <typename Follow>
bool sweep(const TGraph& graph, int32_t n, int parity, SweepBuffers& buffers, Follow follow) {
  std::vector<int32_t>& waiting = buffers.waiting;
  waiting.assign(at(n), 0);
  for (int32_t k = 0; k < graph.arcCount; ++k) {
    if ((k & 1) == parity) ++waiting[at(graph.arcs[at(k)].to)];
  }
  std::vector<int32_t>& queue = buffers.queue;
  queue.clear();
  queue.reserve(at(n));
  for (int32_t v = 0; v < n; ++v) {
    if (waiting[at(v)] == 0) queue.push_back(v);
  }
  for (size_t taken = 0; taken < queue.size(); ++taken) {
    const int32_t v = queue[taken];
    for (int32_t a = graph.head[at(v)]; a >= 0; a = graph.arcs[at(a)].next) {
      if ((a & 1) != parity) continue;
      const int32_t w = graph.arcs[at(a)].to;
      if (--waiting[at(w)] == 0) queue.push_back(w);
      follow(a, v, w);
    }
  }
  return queue.size() == at(n);
}

}  // namespace

void searchStart(const MinimisationProblem& problem, const TGraph& graph, std::vector<double>& x,
                 SweepBuffers& buffers) {
  // Odd arcs lead from the second variable to the first; the first sweep counts, per
  // variable, the inequalities in which it is the first.
  // A positive bound pulls by half, making room for the second sweep; a negative bound pulls
  // by all of it, so that an inequality that already holds never moves a variable.
  const bool acyclic = sweep(graph, problem.n, 1, buffers, [&](int32_t a, int32_t v, int32_t w) {
    const double bound = problem.iBound[at(a >> 1)];
    x[at(w)] = std::min(x[at(w)], x[at(v)] - std::min(bound, bound / 2));
  });
  if (!acyclic) throw SolverError("Funcmin: graph not acyclic");
  sweep(graph, problem.n, 0, buffers, [&](int32_t a, int32_t v, int32_t w) {
    x[at(w)] = std::max(x[at(w)], x[at(v)] + problem.iBound[at(a >> 1)]);
  });
}

}  // namespace funcmin
