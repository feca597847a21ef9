#pragma once

#include <cstdint>
#include <vector>

namespace funcmin {

// The most that the separations of a problem's inequalities and equalities (hard and preferred
// bounds alike, by their larger magnitude) may total: beyond it the difference-constraint
// solver could no longer resolve its tolerance, and it finds no solution.
inline constexpr double kLargestSeparationTotal = 1e10;

// One term or constraint of a quadratic problem:
// - cross term: coefficient x x[first] x x[second];
// - inequality: x[second] - x[first] >= hardBound always, and >= coefficient if it can be had;
// - equality: x[second] - x[first] = coefficient.
struct CombinedTerm {
  int32_t first = 0;
  int32_t second = 0;
  double coefficient = 0.0;
  double hardBound = -12345678.0;

  bool operator==(const CombinedTerm&) const = default;
};

// A convex quadratic problem over n variables: sum quadratic[k] x[k]^2 + linear[k] x[k] plus
// the cross terms, under difference inequalities and equalities.
class QuadraticOptimizationInput {
 public:
  explicit QuadraticOptimizationInput(int32_t variableCount);
  virtual ~QuadraticOptimizationInput() = default;
  // Declared because the destructor is: a problem kept with its solution is moved, not copied.
  QuadraticOptimizationInput(const QuadraticOptimizationInput&) = default;
  QuadraticOptimizationInput(QuadraticOptimizationInput&&) noexcept = default;
  QuadraticOptimizationInput& operator=(const QuadraticOptimizationInput&) = default;
  QuadraticOptimizationInput& operator=(QuadraticOptimizationInput&&) noexcept = default;

  void setStart(int32_t u, double value);
  // Adds w x (x[u] - x[v])^2.
  void addSquaredDifference(int32_t u, int32_t v, double w);
  // Adds w x (x[v] - x[u]).
  void addLinearDifference(int32_t u, int32_t v, double w);
  void addLinear(int32_t u, double w);
  void addCrossTerm(int32_t u, int32_t v, double w);
  void addInequality(int32_t u, int32_t v, double preferred, double hard);
  void addHardInequality(int32_t u, int32_t v, double c);
  void addEquality(int32_t u, int32_t v, double c);
  void setStartGiven(bool flag);

  std::vector<double> quadratic;
  std::vector<double> linear;
  std::vector<double> startPoint;
  std::vector<CombinedTerm> crossTerms;
  std::vector<CombinedTerm> inequalities;
  std::vector<CombinedTerm> equalities;
  int32_t variableCount;
  double tolerance = 0.1;
  bool startGiven = false;
};

// A problem of m variables plus a reference variable m; its solution is returned shifted so
// that the reference is 0.
class ExtendedQuadraticOptimizationInput : public QuadraticOptimizationInput {
 public:
  explicit ExtendedQuadraticOptimizationInput(int32_t m);

  int32_t referenceVariable() const { return referenceVariable_; }

 private:
  int32_t referenceVariable_;
};

// Finds a feasible start with the difference-constraint solver, folds the equalities away
// and minimises. Answers variableCount values, or throws SolverError with one of the texts
// "no solution", "Funcmin: there is no feasible starting position", "Funcmin: equalities
// cannot be satisfied". The input's start point and preferred bounds are updated on the way.
std::vector<double> solveQuadratic(QuadraticOptimizationInput& input);
std::vector<double> solveQuadratic(ExtendedQuadraticOptimizationInput& input);

}  // namespace funcmin
