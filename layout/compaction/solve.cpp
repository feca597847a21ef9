// The minimiser of the dialog engine serves the layout with start search and tolerances 0.1.
#include "compaction/solve.h"

#include <cmath>
#include <limits>

#include "darvik/diagram.h"
#include "darvik/error.h"
#include "funcmin/funcmin.h"
#include "funcmin/solver_error.h"

namespace {

std::string& forcedFailure() {
  static std::string message;
  return message;
}

// One layout solves many problems, often a few hundred at a few hundred nodes: a minimiser
// made and dropped for each gave its work arrays back at once, and the heap was trimmed and
// grown again for every solve, which cost a mid-size diagram more time than the solves. The
// minimiser, and the room its arrays take, serve every solve of the thread.
funcmin::Funcmin& sharedMinimiser(int32_t n, int32_t m, int32_t c) {
  thread_local funcmin::Funcmin minimiser(0, 0, 0);
  minimiser.resize(n, m, c);
  return minimiser;
}

}  // namespace

void QuadraticProblem::AddCross(int32_t a, int32_t b, double weight) {
  u.push_back(a);
  v.push_back(b);
  w.push_back(weight);
}

void QuadraticProblem::AddSquaredDifference(int32_t a, int32_t b, double weight, double offset) {
  q[a] += weight;
  q[b] += weight;
  AddCross(a, b, -2 * weight);
  l[a] -= 2 * weight * offset;
  l[b] += 2 * weight * offset;
}

void QuadraticProblem::AddPull(int32_t a, double target, double weight) {
  q[a] += weight;
  l[a] -= 2 * weight * target;
}

std::vector<double> SolveSeparation(QuadraticProblem& problem, std::vector<double> start,
                                    std::vector<int32_t> representatives, const std::vector<GVconf::Pair>& pairs, double tolerance) {
  if (!forcedFailure().empty()) throw funcmin::SolverError(forcedFailure());
  const auto n = static_cast<int32_t>(start.size());
  const auto m = static_cast<int32_t>(pairs.size());
  const auto c = static_cast<int32_t>(problem.w.size());
  std::vector<int32_t> first(pairs.size());
  std::vector<int32_t> second(pairs.size());
  std::vector<double> bound(pairs.size());
  for (size_t k = 0; k < pairs.size(); ++k) {
    first[k] = pairs[k].a;
    second[k] = pairs[k].b;
    bound[k] = pairs[k].c;
  }
  representatives.resize(start.size(), -1);
  if (n == 0) return start;
  funcmin::Funcmin& solver = sharedMinimiser(n, m, c);
  solver.minimise(n, representatives.data(), start.data(), c, problem.u.data(), problem.v.data(), problem.w.data(),
                  problem.q.data(), problem.l.data(), m, first.data(), second.data(), bound.data(), tolerance,
                  tolerance, true);
  return start;
}

std::vector<int32_t> RoundedPositions(const std::vector<double>& values, size_t count) {
  std::vector<int32_t> rounded(count);
  for (size_t i = 0; i < count; ++i) {
    const double r = std::floor(values[i] + 0.5);
    if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) {
      throw GLayoutError("Funcmin: result out of range");
    }
    rounded[i] = static_cast<int32_t>(r);
  }
  return rounded;
}

void GuardedPass(GDiagram& diagram, const std::function<void()>& pass) {
  try {
    pass();
  } catch (const funcmin::SolverError& e) {
    diagram.lastLayoutError = e.what();
  } catch (const GLayoutError& e) {
    diagram.lastLayoutError = e.what();
  }
}

void ForceSolverFailure(std::string message) { forcedFailure() = std::move(message); }
