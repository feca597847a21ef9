/*
 * Remembers one problem and its solution per phase, so that an identical problem need not be
 * solved again. A lookup compares the whole problem, and keeping a new one replaces the phase's
 * previous entry.
 */
#include "solve/kept_solutions.h"

#include <utility>

namespace formara::layout {

namespace {

// Everything that the solve reads; the solver is deterministic, so the same problem has the same
// solution.
bool sameProblem(const funcmin::QuadraticOptimizationInput& a, const funcmin::QuadraticOptimizationInput& b) {
  // Numbers are compared exactly, so the slightest change means a new solve.
  return a.variableCount == b.variableCount && a.tolerance == b.tolerance && a.startGiven == b.startGiven &&
         a.quadratic == b.quadratic && a.linear == b.linear && a.startPoint == b.startPoint &&
         a.crossTerms == b.crossTerms && a.inequalities == b.inequalities && a.equalities == b.equalities;
}

}  // namespace

// The pointer leads into the store and holds only until the phase is kept again or forgetAll runs.
const std::vector<double>* KeptSolutions::find(std::size_t phase,
                                               const funcmin::QuadraticOptimizationInput& problem) const {
  const std::optional<Kept>& kept = kept_.at(phase);
  return kept && sameProblem(kept->problem, problem) ? &kept->solution : nullptr;
}

void KeptSolutions::keep(std::size_t phase, funcmin::QuadraticOptimizationInput problem,
                         std::vector<double> solution) {
  kept_.at(phase).emplace(Kept{std::move(problem), std::move(solution)});
}

void KeptSolutions::forgetAll() {
  for (std::optional<Kept>& kept : kept_) kept.reset();
}

// One store per thread, so no locking is needed.
KeptSolutions& keptSolutions() {
  thread_local KeptSolutions solutions;
  return solutions;
}

}  // namespace formara::layout
