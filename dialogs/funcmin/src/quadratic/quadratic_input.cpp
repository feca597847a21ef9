/*
 * Collects a quadratic objective and constraints on differences of variables. Objective terms
 * accumulate over repeated calls, while setStart() replaces the earlier value; indices must lie
 * below variableCount.
 */
#include "funcmin/quadratic_optimization.h"

#include "containers/index.h"

namespace funcmin {

QuadraticOptimizationInput::QuadraticOptimizationInput(int32_t variableCount)
    : quadratic(at(variableCount), 0.0),
      linear(at(variableCount), 0.0),
      startPoint(at(variableCount), 0.0),
      variableCount(variableCount) {}

void QuadraticOptimizationInput::setStart(int32_t u, double value) { startPoint[at(u)] = value; }

// w * (x[u] - x[v])^2 puts w on both squares and -2w on the product, so w = 3 adds 3, 3 and -6.
void QuadraticOptimizationInput::addSquaredDifference(int32_t u, int32_t v, double w) {
  quadratic[at(u)] += w;
  quadratic[at(v)] += w;
  addCrossTerm(u, v, -2 * w);
}

// Adds w * (x[v] - x[u]) to the objective.
void QuadraticOptimizationInput::addLinearDifference(int32_t u, int32_t v, double w) {
  linear[at(u)] -= w;
  linear[at(v)] += w;
}

void QuadraticOptimizationInput::addLinear(int32_t u, double w) { linear[at(u)] += w; }

void QuadraticOptimizationInput::addCrossTerm(int32_t u, int32_t v, double w) {
  crossTerms.push_back(CombinedTerm{u, v, w});
}

void QuadraticOptimizationInput::addInequality(int32_t u, int32_t v, double preferred, double hard) {
  inequalities.push_back(CombinedTerm{u, v, preferred, hard});
}

void QuadraticOptimizationInput::addHardInequality(int32_t u, int32_t v, double c) {
  addInequality(u, v, c, c);
}

void QuadraticOptimizationInput::addEquality(int32_t u, int32_t v, double c) {
  equalities.push_back(CombinedTerm{u, v, c});
}

void QuadraticOptimizationInput::setStartGiven(bool flag) { startGiven = flag; }

// One variable beyond the caller's m is added at index m, as the reference the solution is
// measured from.
ExtendedQuadraticOptimizationInput::ExtendedQuadraticOptimizationInput(int32_t m)
    : QuadraticOptimizationInput(m + 1), referenceVariable_(m) {}

}  // namespace funcmin
