#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "funcmin/funcmin.h"

namespace funcmin::testing {

// A small quadratic problem in the minimiser's array form, with an independent reference
// solution for checks.
struct SmallProblem {
  std::vector<double> x;  // start in, result out
  std::vector<double> q;
  std::vector<double> r;
  std::vector<int32_t> cFirst;
  std::vector<int32_t> cSecond;
  std::vector<double> cWeight;
  std::vector<int32_t> iFirst;  // x[iSecond] - x[iFirst] >= iBound
  std::vector<int32_t> iSecond;
  std::vector<double> iBound;
  std::vector<int32_t> eFirst;  // x[eSecond] - x[eFirst] == eValue
  std::vector<int32_t> eSecond;
  std::vector<double> eValue;

  int32_t size() const { return static_cast<int32_t>(q.size()); }
  void addInequality(int32_t first, int32_t second, double bound);
  // Adds w (x[a] - x[b])^2.
  void addSquaredDifference(int32_t a, int32_t b, double w);

  // Runs Funcmin in place on x (the inequality arrays are copied, the problem stays intact).
  void minimise(double tolerance, bool findStart);
  // The same with a minimiser that served other problems before, resized for this one.
  void minimiseWith(Funcmin& minimiser, double tolerance, bool findStart);

  double objective(const std::vector<double>& at) const;
  double worstViolation(const std::vector<double>& at) const;
};

// The optimum of a strictly convex problem found by trying every set of active inequalities
// and checking the Karush-Kuhn-Tucker conditions; nothing when the constraints are
// infeasible. Meant for a handful of variables and inequalities.
std::optional<std::vector<double>> referenceOptimum(const SmallProblem& problem);

}  // namespace funcmin::testing
