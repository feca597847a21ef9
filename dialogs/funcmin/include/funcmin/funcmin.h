#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "funcmin/tgraph.h"

namespace funcmin {

struct MinimiserBuffers;

// Minimises sum q[k] x[k]^2 + r[k] x[k] + sum w x[a] x[b] subject to difference inequalities
// x[iSecond] - x[iFirst] >= iBound, by coordinate descent over groups of variables held
// together by tight inequalities, until the tight inequalities hold every force at the point
// reached. One object serves one problem size at a time; its work arrays are kept from one
// minimisation to the next.
class Funcmin {
 public:
  // Sized for n variables, m inequalities and c cross terms.
  Funcmin(int32_t n, int32_t m, int32_t c);
  ~Funcmin();
  Funcmin(const Funcmin&) = delete;
  Funcmin& operator=(const Funcmin&) = delete;

  // Sized for another problem; the room taken so far is kept.
  void resize(int32_t n, int32_t m, int32_t c);

  // Whether each relaxation of the descent also counts against the steps a minimisation may
  // take, a step for every variable, inequality and cross term it passes over; off at first. A
  // problem that takes many relaxations, each moving little, then ends at the point reached
  // after work in proportion to its size, as the steps alone end one that takes many steps.
  void countRelaxations(bool count) { countRelaxations_ = count; }

  // Minimises in place from the start x (n at most the count the object was sized for).
  // With findStart the start is first made feasible (SolverError "Funcmin: graph not acyclic"
  // when the inequalities form a cycle) and the result is made exactly feasible again at the
  // end. With a representative map (rep[k] >= 0: variable k is variable rep[k]) q, r, the
  // cross ends and the inequality arrays are rewritten in place (inequalities compacted) and
  // x[k] receives x[rep[k]] at the end. tolV: slack within which an inequality counts as
  // tight; tolM: smallest move that wakes the neighbours of a group. A problem whose optimum
  // is out of reach, so that the groups never stop moving, ends after a generous number of
  // steps with the point reached.
  void minimise(int32_t n, const int32_t* rep, double* x, int32_t c, int32_t* cFirst,
                int32_t* cSecond, const double* cWeight, double* q, double* r, int32_t m,
                int32_t* iFirst, int32_t* iSecond, double* iBound, double tolV, double tolM,
                bool findStart);

 private:
  TGraph inequalityGraph_;       // over variables; edge k is inequality k
  TGraph groupInequalityGraph_;  // over groups; edge k is inequality k
  TGraph groupCrossGraph_;       // over groups; one edge per cross term between groups
  std::vector<double> point_;
  std::unique_ptr<MinimiserBuffers> buffers_;
  bool countRelaxations_ = false;
};

}  // namespace funcmin
