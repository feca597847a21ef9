/*
 * Solves a quadratic objective under difference constraints. The coefficients are checked first,
 * then a start that meets the constraints is written into the input, and preferred bounds it
 * misses are relaxed. The problem is then copied into plain arrays, where variables tied by
 * equalities are folded into one root per class, and the minimiser moves a copy of the start.
 * Folded variables finally get their values back from their roots. Each stage relies on the one
 * before, and failures leave as SolverError.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "difference/difference_constraints.h"
#include "funcmin/funcmin.h"
#include "funcmin/quadratic_optimization.h"
#include "funcmin/solver_error.h"
#include "quadratic/equality_classes.h"
#include "containers/index.h"

namespace funcmin {

namespace {

// Far beyond the weights and sizes of any layout; larger coefficients put the optimum out of
// reach of the minimiser's steps.
constexpr double kLargestCoefficient = 1e12;

// A NaN fails this comparison as an infinity does, so both are refused without a test of their
// own.
bool usable(double value) { return std::fabs(value) <= kLargestCoefficient; }

bool allFinite(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Non-finite or huge coefficients leave no usable positions.
void checkObjectiveUsable(const QuadraticOptimizationInput& input) {
  const bool usableCross = std::all_of(input.crossTerms.begin(), input.crossTerms.end(),
                                       [](const CombinedTerm& t) { return usable(t.coefficient); });
  const bool usableTerms = std::all_of(input.quadratic.begin(), input.quadratic.end(), usable) &&
                           std::all_of(input.linear.begin(), input.linear.end(), usable);
  if (!usableCross || !usableTerms) throw SolverError("no solution");
}

void findFeasibleStart(QuadraticOptimizationInput& input) {
  DifferenceConstraints constraints(input.variableCount);
  for (const CombinedTerm& t : input.inequalities) {
    constraints.addConstraint(t.second, t.first, t.hardBound, t.coefficient);
  }
  // x[second] - x[first] = c is stated as two opposite lower bounds, c one way and -c the other.
  // Hard and preferred bounds are equal, so there is no room to give way.
  for (const CombinedTerm& t : input.equalities) {
    constraints.addConstraint(t.second, t.first, t.coefficient, t.coefficient);
    constraints.addConstraint(t.first, t.second, -t.coefficient, -t.coefficient);
  }
  const double* values = constraints.solve();
  if (values == nullptr) throw SolverError("no solution");
  std::copy_n(values, at(input.variableCount), input.startPoint.begin());
}

double reached(const QuadraticOptimizationInput& input, const CombinedTerm& t) {
  return input.startPoint[at(t.second)] - input.startPoint[at(t.first)];
}

// A preferred bound beyond what the start reached is lowered to it.
void lowerPreferredBounds(QuadraticOptimizationInput& input) {
  // With 10 preferred and 7 reached the bound becomes 7; with 12 reached it stays 10. Later steps
  // read only this bound and no longer the hard one.
  for (CombinedTerm& t : input.inequalities) t.coefficient = std::min(t.coefficient, reached(input, t));
}

void checkStartFeasible(const QuadraticOptimizationInput& input) {
  const double slack = input.tolerance * 0.5;
  const bool inequalityViolated =
      std::any_of(input.inequalities.begin(), input.inequalities.end(),
                  [&](const CombinedTerm& t) { return t.coefficient - slack > reached(input, t); });
  const bool equalityViolated =
      std::any_of(input.equalities.begin(), input.equalities.end(), [&](const CombinedTerm& t) {
        // Zero when x[second] - x[first] equals the coefficient exactly.
        return std::fabs(input.startPoint[at(t.first)] - input.startPoint[at(t.second)] + t.coefficient) >
               slack;
      });
  if (inequalityViolated || equalityViolated) {
    throw SolverError("Funcmin: there is no feasible starting position");
  }
}

// The problem as the minimiser takes it: plain arrays, equality classes folded into their
// roots.
struct ReducedProblem {
  // Works on copies, because fold() rewrites coefficients, ends and bounds while the input must
  // keep its own.
  explicit ReducedProblem(const QuadraticOptimizationInput& input)
      : quadratic(input.quadratic), linear(input.linear) {
    crossFirst.reserve(input.crossTerms.size());
    crossSecond.reserve(input.crossTerms.size());
    crossWeight.reserve(input.crossTerms.size());
    inequalityFirst.reserve(input.inequalities.size());
    inequalitySecond.reserve(input.inequalities.size());
    inequalityBound.reserve(input.inequalities.size());
    for (const CombinedTerm& t : input.crossTerms) {
      crossFirst.push_back(t.first);
      crossSecond.push_back(t.second);
      crossWeight.push_back(t.coefficient);
    }
    for (const CombinedTerm& t : input.inequalities) {
      inequalityFirst.push_back(t.first);
      inequalitySecond.push_back(t.second);
      inequalityBound.push_back(t.coefficient);
    }
  }

  void fold(EqualityClasses& classes);

  std::vector<double> quadratic;
  std::vector<double> linear;
  std::vector<int32_t> crossFirst;
  std::vector<int32_t> crossSecond;
  std::vector<double> crossWeight;
  std::vector<int32_t> inequalityFirst;
  std::vector<int32_t> inequalitySecond;
  std::vector<double> inequalityBound;
};

// Puts x[k] = x[root] + o into the objective and drops constants, which do not move the optimum.
// The classes must be flattened, so that parent and offset refer to the root. A variable with
// quadratic 3, linear 1 and o = 2 adds 3 to the root's quadratic and 2 * 3 * 2 + 1 = 13 to its
// linear coefficient.
void ReducedProblem::fold(EqualityClasses& classes) {
  for (int32_t k = 0; k < static_cast<int32_t>(quadratic.size()); ++k) {
    if (classes.isRoot(k)) continue;
    const size_t r = at(classes.parent(k));
    const double o = classes.offset(k);
    quadratic[r] += quadratic[at(k)];
    linear[r] += 2 * quadratic[at(k)] * o + linear[at(k)];
    quadratic[at(k)] = linear[at(k)] = 0.0;
  }
  for (size_t t = 0; t < crossWeight.size(); ++t) {
    const int32_t a = crossFirst[t];
    const int32_t b = crossSecond[t];
    crossFirst[t] = classes.root(a);
    crossSecond[t] = classes.root(b);
    // Multiplying out w * (xa + oa) * (xb + ob) leaves w * ob on a's root and w * oa on b's. With
    // w = -2 and ob = 3, a's root gains -6. If both ends share a root, it receives both parts and
    // the term stays with equal ends.
    linear[at(crossFirst[t])] += crossWeight[t] * classes.offset(b);
    linear[at(crossSecond[t])] += crossWeight[t] * classes.offset(a);
  }
  size_t kept = 0;
  for (size_t k = 0; k < inequalityBound.size(); ++k) {
    const int32_t a = inequalityFirst[k];
    const int32_t b = inequalitySecond[k];
    // The equalities fix the distance inside a class, so the minimiser could not change it.
    if (classes.root(a) == classes.root(b)) continue;
    inequalityFirst[kept] = classes.root(a);
    inequalitySecond[kept] = classes.root(b);
    // From (xb + ob) - (xa + oa) >= bound: a bound of 10 with offsets 2 at a and 5 at b becomes 7
    // between the roots.
    inequalityBound[kept] = inequalityBound[k] + classes.offset(a) - classes.offset(b);
    ++kept;
  }
  inequalityFirst.resize(kept);
  inequalitySecond.resize(kept);
  inequalityBound.resize(kept);
}

// A dialog's layout solves several problems on every resize: the minimiser, and the room its
// work arrays take, serve them all. A form is laid out while its user waits, so its problems
// end after work in proportion to their size, relaxations counted.
Funcmin& sharedMinimiser(int32_t n, int32_t m, int32_t c) {
  // Each thread has its own minimiser, and the next call on the same thread resizes the one
  // returned here.
  thread_local Funcmin minimiser(0, 0, 0);
  minimiser.resize(n, m, c);
  minimiser.countRelaxations(true);
  return minimiser;
}

std::vector<double> minimiseWithEqualities(const QuadraticOptimizationInput& input) {
  const int32_t count = input.variableCount;
  // The minimiser works in this copy, so input.startPoint keeps the feasible start.
  std::vector<double> result = input.startPoint;
  ReducedProblem problem(input);
  std::optional<EqualityClasses> classes;
  if (!input.equalities.empty()) {
    classes.emplace(count);
    for (const CombinedTerm& t : input.equalities) classes->addEquality(t.first, t.second, t.coefficient);
    classes->flatten();
    problem.fold(*classes);
  }
  const auto crossCount = static_cast<int32_t>(problem.crossWeight.size());
  const auto inequalityCount = static_cast<int32_t>(problem.inequalityBound.size());
  Funcmin& minimiser = sharedMinimiser(count, inequalityCount, crossCount);
  minimiser.minimise(count, nullptr, result.data(), crossCount, problem.crossFirst.data(),
                     problem.crossSecond.data(), problem.crossWeight.data(),
                     problem.quadratic.data(), problem.linear.data(), inequalityCount,
                     problem.inequalityFirst.data(), problem.inequalitySecond.data(),
                     problem.inequalityBound.data(), input.tolerance, input.tolerance,
                     !input.startGiven);
  if (classes) {
    for (int32_t k = 0; k < count; ++k) {
      // After flatten() the parent is a root, which this loop never writes, so the order of k does
      // not matter.
      if (!classes->isRoot(k)) result[at(k)] = result[at(classes->parent(k))] + classes->offset(k);
    }
  }
  return result;
}

}  // namespace

// Changes the caller's input: the start point is overwritten, preferred bounds may be lowered and
// startGiven is set. The start has to be found before the bounds are lowered, as they are compared
// with it.
std::vector<double> solveQuadratic(QuadraticOptimizationInput& input) {
  checkObjectiveUsable(input);
  findFeasibleStart(input);
  lowerPreferredBounds(input);
  checkStartFeasible(input);
  input.startGiven = true;
  std::vector<double> result = minimiseWithEqualities(input);
  // An objective that is not convex can still run off to infinity.
  if (!allFinite(result)) throw SolverError("no solution");
  return result;
}

std::vector<double> solveQuadratic(ExtendedQuadraticOptimizationInput& input) {
  // The cast selects the overload for the base type; without it this function would call itself.
  std::vector<double> result = solveQuadratic(static_cast<QuadraticOptimizationInput&>(input));
  const double reference = result[at(input.referenceVariable())];
  // With a reference at index 2, the result 5, 9, 4 becomes 1, 5, 0; differences between variables
  // are unchanged.
  for (double& v : result) v -= reference;
  return result;
}

}  // namespace funcmin
