#pragma once
// The solutions of the phases last solved. A dialog is laid out again on every resize and every
// refresh, mostly with the same tree, and its first two phases do not depend on the size asked
// for: a phase whose problem has not changed takes its last solution again.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "funcmin/quadratic_optimization.h"

namespace formara::layout {

class KeptSolutions {
 public:
  static constexpr std::size_t kPhaseCount = 4;

  // The solution last kept for the phase, when its problem is the same as the given one.
  const std::vector<double>* find(std::size_t phase, const funcmin::QuadraticOptimizationInput& problem) const;
  // Keeps the problem as it was before it was solved, with the solution that it gave.
  void keep(std::size_t phase, funcmin::QuadraticOptimizationInput problem, std::vector<double> solution);
  // Drops every kept solution, so that what is laid out next is solved whatever came before.
  void forgetAll();

 private:
  struct Kept {
    funcmin::QuadraticOptimizationInput problem;
    std::vector<double> solution;
  };
  std::array<std::optional<Kept>, kPhaseCount> kept_;
};

// The kept solutions of the calling thread.
KeptSolutions& keptSolutions();

}  // namespace formara::layout
