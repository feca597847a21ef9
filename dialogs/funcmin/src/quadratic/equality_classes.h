#pragma once

#include <cstdint>
#include <vector>

#include "containers/index.h"

namespace funcmin {

// Variables tied by equalities, as a union-find with offsets: x[k] = x[root(k)] +
// offsetToRoot(k).
class EqualityClasses {
 public:
  explicit EqualityClasses(int32_t variableCount);

  // Ties x[v] - x[u] = c. Throws SolverError "Funcmin: equalities cannot be satisfied" when
  // u and v are already tied with an offset that differs by more than 0.0001.
  void addEquality(int32_t u, int32_t v, double c);
  // Points every variable straight at its root.
  void flatten();

  int32_t root(int32_t k) const;
  double offsetToRoot(int32_t k);
  bool isRoot(int32_t k) const { return parent_[at(k)] == -1; }
  int32_t parent(int32_t k) const { return parent_[at(k)]; }
  // After flatten(): the offset to the root, 0 for a root.
  double offset(int32_t k) const { return offset_[at(k)]; }

 private:
  std::vector<int32_t> parent_;
  std::vector<double> offset_;
  std::vector<int32_t> path_;
};

}  // namespace funcmin
