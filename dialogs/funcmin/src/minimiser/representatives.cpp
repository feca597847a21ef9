/*
 * Rewrites a problem in place so that tied variables act as one, and copies solved values back out
 * to them; both steps need the same rep.
 */
#include "minimiser/representatives.h"

namespace funcmin {

namespace {

// Follows a single step, so a representative must have a negative entry of its own.
int32_t representative(const int32_t* rep, int32_t k) { return rep[k] >= 0 ? rep[k] : k; }

}  // namespace

int32_t foldRepresented(int32_t n, const int32_t* rep, int32_t c, int32_t* cFirst,
                        int32_t* cSecond, double* q, double* r, int32_t m, int32_t* iFirst,
                        int32_t* iSecond, double* iBound) {
  for (int32_t k = 0; k < n; ++k) {
    if (rep[k] < 0) continue;
    q[rep[k]] += q[k];
    r[rep[k]] += r[k];
    q[k] = r[k] = 0.0;
  }
  for (int32_t t = 0; t < c; ++t) {
    cFirst[t] = representative(rep, cFirst[t]);
    cSecond[t] = representative(rep, cSecond[t]);
  }
  int32_t kept = 0;
  for (int32_t k = 0; k < m; ++k) {
    const int32_t first = representative(rep, iFirst[k]);
    const int32_t second = representative(rep, iSecond[k]);
    if (first == second) continue;
    // kept never runs ahead of k, so no inequality is overwritten before it is read.
    iFirst[kept] = first;
    iSecond[kept] = second;
    iBound[kept] = iBound[k];
    ++kept;
  }
  return kept;
}

void spreadRepresented(int32_t n, const int32_t* rep, double* x) {
  for (int32_t k = 0; k < n; ++k) {
    if (rep[k] >= 0) x[k] = x[rep[k]];
  }
}

}  // namespace funcmin
