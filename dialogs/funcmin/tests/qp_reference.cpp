/*
 * Gives the tests a second way to solve small quadratic problems, independent of Funcmin.
 * SmallProblem holds the terms and constraints as parallel arrays, hands them to Funcmin, and can
 * evaluate a point by its objective and its worst constraint violation. referenceOptimum reads the
 * same arrays, builds one linear system for each set of active inequalities, solves it with
 * solveLinear and keeps the best point that passes the checks.
 */
#include "qp_reference.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "funcmin/funcmin.h"

namespace funcmin::testing {

namespace {

using Matrix = std::vector<std::vector<double>>;

// Solves a x = b by Gaussian elimination with partial pivoting; nothing when singular.
std::optional<std::vector<double>> solveLinear(Matrix a, std::vector<double> b) {
  const size_t n = b.size();
  for (size_t col = 0; col < n; ++col) {
    size_t pivot = col;
    for (size_t row = col + 1; row < n; ++row) {
      if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
    }
    // The limit is absolute, not relative to the size of the entries, so it suits problems with
    // coefficients of ordinary size.
    if (std::fabs(a[pivot][col]) < 1e-10) return std::nullopt;
    std::swap(a[pivot], a[col]);
    std::swap(b[pivot], b[col]);
    for (size_t row = col + 1; row < n; ++row) {
      const double factor = a[row][col] / a[col][col];
      for (size_t k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
      b[row] -= factor * b[col];
    }
  }
  std::vector<double> x(n);
  // The index is unsigned, so the test comes before the decrement: the body sees n-1 down to 0 and
  // n = 0 skips it.
  for (size_t row = n; row-- > 0;) {
    double sum = b[row];
    for (size_t k = row + 1; k < n; ++k) sum -= a[row][k] * x[k];
    x[row] = sum / a[row][row];
  }
  return x;
}

// One constraint taken as an equality: x[second] - x[first] = value.
struct Row {
  int32_t first;
  int32_t second;
  double value;
};

}  // namespace

void SmallProblem::addInequality(int32_t first, int32_t second, double bound) {
  iFirst.push_back(first);
  iSecond.push_back(second);
  iBound.push_back(bound);
}

// Expands the square into w on both diagonal terms and -2w on the product; w = 1.5 adds 1.5 twice
// and a cross weight of -3. With a == b the parts cancel.
void SmallProblem::addSquaredDifference(int32_t a, int32_t b, double w) {
  q[static_cast<size_t>(a)] += w;
  q[static_cast<size_t>(b)] += w;
  cFirst.push_back(a);
  cSecond.push_back(b);
  cWeight.push_back(-2 * w);
}

void SmallProblem::minimise(double tolerance, bool findStart) {
  Funcmin minimiser(size(), static_cast<int32_t>(iBound.size()), static_cast<int32_t>(cWeight.size()));
  minimiseWith(minimiser, tolerance, findStart);
}

void SmallProblem::minimiseWith(Funcmin& minimiser, double tolerance, bool findStart) {
  // Funcmin gets copies of the index and bound arrays, while x is passed directly and receives the
  // result. The equality arrays are not passed on; they count only in worstViolation and
  // referenceOptimum.
  std::vector<int32_t> first = iFirst;
  std::vector<int32_t> second = iSecond;
  std::vector<double> bound = iBound;
  std::vector<int32_t> crossFirst = cFirst;
  std::vector<int32_t> crossSecond = cSecond;
  const auto m = static_cast<int32_t>(bound.size());
  const auto c = static_cast<int32_t>(cWeight.size());
  minimiser.resize(size(), m, c);
  minimiser.minimise(size(), nullptr, x.data(), c, crossFirst.data(), crossSecond.data(),
                     cWeight.data(), q.data(), r.data(), m, first.data(), second.data(),
                     bound.data(), tolerance, tolerance, findStart);
}

double SmallProblem::objective(const std::vector<double>& at) const {
  double f = 0.0;
  for (size_t k = 0; k < q.size(); ++k) f += q[k] * at[k] * at[k] + r[k] * at[k];
  for (size_t t = 0; t < cWeight.size(); ++t) {
    f += cWeight[t] * at[static_cast<size_t>(cFirst[t])] * at[static_cast<size_t>(cSecond[t])];
  }
  return f;
}

double SmallProblem::worstViolation(const std::vector<double>& at) const {
  double worst = 0.0;
  for (size_t k = 0; k < iBound.size(); ++k) {
    const double reached = at[static_cast<size_t>(iSecond[k])] - at[static_cast<size_t>(iFirst[k])];
    // A satisfied inequality gives a negative or zero difference, so worst stays at 0 for a
    // feasible point.
    worst = std::max(worst, iBound[k] - reached);
  }
  for (size_t k = 0; k < eValue.size(); ++k) {
    const double reached = at[static_cast<size_t>(eSecond[k])] - at[static_cast<size_t>(eFirst[k])];
    worst = std::max(worst, std::fabs(eValue[k] - reached));
  }
  return worst;
}

std::optional<std::vector<double>> referenceOptimum(const SmallProblem& problem) {
  const auto n = static_cast<size_t>(problem.size());
  Matrix hessian(n, std::vector<double>(n, 0.0));
  // The objective has no factor of one half, so q x^2 contributes 2q to the second derivative.
  for (size_t k = 0; k < n; ++k) hessian[k][k] = 2 * problem.q[k];
  for (size_t t = 0; t < problem.cWeight.size(); ++t) {
    const auto a = static_cast<size_t>(problem.cFirst[t]);
    const auto b = static_cast<size_t>(problem.cSecond[t]);
    hessian[a][b] += problem.cWeight[t];
    hessian[b][a] += problem.cWeight[t];
  }
  const size_t m = problem.iBound.size();
  std::optional<std::vector<double>> best;
  double bestObjective = std::numeric_limits<double>::infinity();
  // Each bit of activeSet selects one inequality, so the work doubles with each one added, and m
  // must stay below 32 for the shift.
  for (uint32_t activeSet = 0; activeSet < (1u << m); ++activeSet) {
    std::vector<Row> rows;
    for (size_t k = 0; k < problem.eValue.size(); ++k) {
      rows.push_back({problem.eFirst[k], problem.eSecond[k], problem.eValue[k]});
    }
    // Equalities fill the first rows. The sign check below starts after them, as their multipliers
    // may have either sign.
    const size_t equalityRows = rows.size();
    for (size_t k = 0; k < m; ++k) {
      if (activeSet & (1u << k)) rows.push_back({problem.iFirst[k], problem.iSecond[k], problem.iBound[k]});
    }
    // [H  -A^T] [x]      [-r]
    // [A   0  ] [lambda] = [b ]
    const size_t size = n + rows.size();
    Matrix kkt(size, std::vector<double>(size, 0.0));
    std::vector<double> rhs(size, 0.0);
    for (size_t i = 0; i < n; ++i) {
      std::copy(hessian[i].begin(), hessian[i].end(), kkt[i].begin());
      rhs[i] = -problem.r[i];
    }
    for (size_t j = 0; j < rows.size(); ++j) {
      const auto first = static_cast<size_t>(rows[j].first);
      const auto second = static_cast<size_t>(rows[j].second);
      kkt[n + j][second] += 1;
      kkt[n + j][first] -= 1;
      kkt[second][n + j] -= 1;
      kkt[first][n + j] += 1;
      rhs[n + j] = rows[j].value;
    }
    const std::optional<std::vector<double>> solution = solveLinear(kkt, rhs);
    // Dependent rows, such as the same pair active twice, make the system singular. Another subset
    // with independent rows yields the same point.
    if (!solution) continue;
    std::vector<double> x(solution->begin(), solution->begin() + static_cast<std::ptrdiff_t>(n));
    bool multipliersValid = true;
    // A negative multiplier means the inequality holds the point back from a better one, so it
    // should not be active.
    for (size_t j = equalityRows; j < rows.size(); ++j) multipliersValid &= (*solution)[n + j] >= -1e-7;
    if (!multipliersValid || problem.worstViolation(x) > 1e-7) continue;
    const double f = problem.objective(x);
    if (f < bestObjective) {
      bestObjective = f;
      best = x;
    }
  }
  return best;
}

}  // namespace funcmin::testing
