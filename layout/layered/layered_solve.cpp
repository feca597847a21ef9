/*
 * Passes the collected quadratic, start values and pairs to the separation solver, turns its
 * failure into a GLayoutError with the same text, and rounds the solution to integers.
 */
#include "layered/layered_solve.h"

#include "darvik/error.h"
#include "engines/input_checks.h"
#include "funcmin/solver_error.h"

std::vector<int32_t> LayeredProblem::SolveRounded(double tolerance) {
  std::vector<double> solution;
  try {
    solution = SolveSeparation(quadratic, start, representatives, pairs, tolerance);
  } catch (const funcmin::SolverError& e) {
    throw GLayoutError(e.what());
  }
  std::vector<int32_t> rounded(solution.size());
  for (size_t i = 0; i < solution.size(); ++i) rounded[i] = RoundedCoordinate(solution[i]);
  return rounded;
}
