#pragma once
// The quadratic problem of one pass, its solution with the minimiser, and the guard that keeps
// a failed solve from touching the diagram.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compaction/vconf.h"

class GDiagram;

// Sum q[i] x[i]^2 + l[i] x[i] + sum w[k] x[u[k]] x[v[k]] under the separation pairs.
struct QuadraticProblem {
  explicit QuadraticProblem(size_t n) : q(n, 0.0), l(n, 0.0) {}
  void AddCross(int32_t a, int32_t b, double weight);
  // weight (x[a] - x[b] - offset)^2
  void AddSquaredDifference(int32_t a, int32_t b, double weight, double offset = 0);
  // weight (x[a] - target)^2
  void AddPull(int32_t a, double target, double weight);

  std::vector<double> q;
  std::vector<double> l;
  std::vector<int32_t> u;
  std::vector<int32_t> v;
  std::vector<double> w;
};

// Minimises from the start values; representatives: -1 or the variable that stands for it.
// Both tolerances of the minimiser are `tolerance`. Throws funcmin::SolverError when it fails.
std::vector<double> SolveSeparation(QuadraticProblem& problem, std::vector<double> start,
                                    std::vector<int32_t> representatives, const std::vector<GVconf::Pair>& pairs,
                                    double tolerance = 0.1);

// Nearest whole units of the first count values; throws GLayoutError when one is not finite
// or beyond 32 bits.
std::vector<int32_t> RoundedPositions(const std::vector<double>& values, size_t count);

// Runs one pass; a solver failure leaves the diagram as the pass found it and is kept as the
// diagram's last layout error.
void GuardedPass(GDiagram& diagram, const std::function<void()>& pass);

// Test seam: while set, every solve fails with this text.
void ForceSolverFailure(std::string message);
