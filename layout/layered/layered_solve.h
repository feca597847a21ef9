#pragma once
// The minimiser as the layered placements use it: start values, pulls and squared edge lengths,
// difference constraints, and merged variables; a solver failure becomes a GLayoutError.
#include <cstdint>
#include <vector>

#include "compaction/solve.h"

struct LayeredProblem {
  explicit LayeredProblem(size_t n) : quadratic(n), start(n, 0.0) {}
  // x[second] - x[first] >= bound
  void AddSeparation(int32_t first, int32_t second, double bound) { pairs.push_back({first, second, bound}); }
  // Solves with both tolerances at `tolerance` and rounds every value (floor of value + 0.5).
  std::vector<int32_t> SolveRounded(double tolerance);

  QuadraticProblem quadratic;
  std::vector<double> start;
  std::vector<int32_t> representatives;
  std::vector<GVconf::Pair> pairs;
};
