/*
 * Keeps variables tied by fixed differences in trees, each offset being relative to the parent;
 * offsetToRoot() shortens the path it walks, and flatten() does so for every variable.
 */
#include "quadratic/equality_classes.h"

#include <cmath>

#include "funcmin/solver_error.h"
#include "containers/index.h"

namespace funcmin {

namespace {

constexpr double kEqualityTolerance = 0.0001;

}  // namespace

EqualityClasses::EqualityClasses(int32_t variableCount)
    : parent_(at(variableCount), -1), offset_(at(variableCount), 0.0) {}

int32_t EqualityClasses::root(int32_t k) const {
  while (parent_[at(k)] != -1) k = parent_[at(k)];
  return k;
}

double EqualityClasses::offsetToRoot(int32_t k) {
  path_.clear();
  for (int32_t t = k; parent_[at(t)] != -1; t = parent_[at(t)]) path_.push_back(t);
  if (path_.empty()) return 0.0;
  const int32_t top = parent_[at(path_.back())];
  // From the root downward, so that each offset adds to the already summed one above it.
  double sum = 0.0;
  for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
    sum += offset_[at(*it)];
    offset_[at(*it)] = sum;
    parent_[at(*it)] = top;
  }
  return sum;
}

void EqualityClasses::addEquality(int32_t u, int32_t v, double c) {
  const double ov = offsetToRoot(v);
  const int32_t rv = root(v);
  const int32_t ru = root(u);
  if (ru == rv) {
    // The earlier ties give x[v] - x[u] = ov - offsetToRoot(u), which has to agree with c.
    if (std::fabs(c + offsetToRoot(u) - ov) > kEqualityTolerance) {
      throw SolverError("Funcmin: equalities cannot be satisfied");
    }
    return;
  }
  parent_[at(rv)] = u;
  // x[rv] = x[v] - ov and x[v] = x[u] + c, so with c = 5 and ov = 2 the old root sits 3 above u.
  offset_[at(rv)] = c - ov;
}

void EqualityClasses::flatten() {
  for (int32_t k = 0; k < static_cast<int32_t>(parent_.size()); ++k) offsetToRoot(k);
}

}  // namespace funcmin
