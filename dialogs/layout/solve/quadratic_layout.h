#pragma once
// The quadratic problems of the solve phases, assembled from one constraint set.
#include <cstdint>

#include "constraints/constraint_set.h"
#include "funcmin/quadratic_optimization.h"

namespace formara::layout {

// Adds springs and ratios to the solver's terms; with d1 = x[v] - x[u] and d2 = x[q] - x[p].
class QuadraticSolverInput : public funcmin::ExtendedQuadraticOptimizationInput {
 public:
  using funcmin::ExtendedQuadraticOptimizationInput::ExtendedQuadraticOptimizationInput;

  // weight x (d1 - length)^2
  void addSpring(int32_t u, int32_t v, double length, double weight);
  // weight x ((a x d1 - b x d2) / (a + b))^2, least when d1 : d2 = b : a.
  void addRatio(int32_t u, int32_t v, double a, int32_t p, int32_t q, double b, double weight);
};

// The largest extent the solver can give a box of the set: every size, gap and requested size is
// bounded by it, and the bounds of a problem may only total so much. Never below the 9999 that
// stands for no limit, never above the largest size of a control.
double largestExtent(const ComponentTreeConstraints& constraints);

class ComponentTreeQuadraticSolverInput : public QuadraticSolverInput {
 public:
  explicit ComponentTreeQuadraticSolverInput(const ComponentTreeConstraints& constraints)
      : QuadraticSolverInput(constraints.variableCount),
        constraints_(constraints),
        unbounded_(largestExtent(constraints)) {}
  virtual ~ComponentTreeQuadraticSolverInput() = default;

  // The term groups; each reads the constraint set in ascending key order.
  void addOrderings();
  void addBounds();
  void addMinimumSprings();
  void addPreferredSprings();
  void addShrinkPush();
  void addRelativeRatios();
  void addAttractionsAndCentrings();
  void addContentPulls();
  void addRequestedSizes();

 private:
  const ComponentTreeConstraints& constraints_;
  double unbounded_;
};

}  // namespace formara::layout
