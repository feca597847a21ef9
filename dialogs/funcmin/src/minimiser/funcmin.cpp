/*
 * Minimises a sum of square, linear and cross terms under inequalities that keep x[second] -
 * x[first] at or above a bound. Represented variables are folded away first, then rounds of
 * relaxing and releasing tight inequalities move a working copy of the point, which is written
 * back to x at the end. The graphs and buffers persist between calls, and the graphs must have
 * been sized for at least n vertices.
 */
#include "funcmin/funcmin.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <new>
#include <vector>

#include "minimiser/group_descent.h"
#include "minimiser/representatives.h"
#include "minimiser/start_search.h"

namespace funcmin {

struct MinimiserBuffers {
  SweepBuffers sweeps;
  DescentBuffers descent;
};

namespace {

// Two arcs per edge, kept within the range of an arc number.
int32_t arcCapacity(int32_t edges) {
  // Doubled in 64 bits: 1073741823 edges still fit with 2147483646 arcs, one more edge is refused.
  const int64_t arcs = 2 * int64_t{std::max(edges, 0)};
  if (arcs > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
  return static_cast<int32_t>(arcs);
}

}  // namespace

Funcmin::Funcmin(int32_t n, int32_t m, int32_t c)
    : inequalityGraph_(n, arcCapacity(m)),
      groupInequalityGraph_(n, arcCapacity(m)),
      groupCrossGraph_(n, arcCapacity(c)),
      buffers_(std::make_unique<MinimiserBuffers>()) {}

Funcmin::~Funcmin() = default;

// Refuses what the constructor refuses; the arc lists grow as arcs are added.
void Funcmin::resize(int32_t n, int32_t m, int32_t c) {
  // Called only for the exception, before any graph is reset, so a refused size leaves all three
  // as they were.
  arcCapacity(m);
  arcCapacity(c);
  for (TGraph* graph : {&inequalityGraph_, &groupInequalityGraph_, &groupCrossGraph_}) graph->reset(n);
}

void Funcmin::minimise(int32_t n, const int32_t* rep, double* x, int32_t c, int32_t* cFirst,
                       int32_t* cSecond, const double* cWeight, double* q, double* r, int32_t m,
                       int32_t* iFirst, int32_t* iSecond, double* iBound, double tolV,
                       double tolM, bool findStart) {
  if (n <= 0) return;
  assert(n <= inequalityGraph_.vertexCount);
  if (rep != nullptr) m = foldRepresented(n, rep, c, cFirst, cSecond, q, r, m, iFirst, iSecond, iBound);
  inequalityGraph_.clear();
  // Starting from an empty graph, inequality k gets arcs 2k and 2k + 1. The descent relies on this
  // to find the inequality as arc >> 1: arcs 6 and 7 both give 3.
  for (int32_t k = 0; k < m; ++k) inequalityGraph_.addEdge(iFirst[k], iSecond[k]);

  const MinimisationProblem problem{n, q, r, c, cFirst, cSecond, cWeight, m, iFirst, iSecond,
                                    iBound, tolV, tolM};
  std::vector<double>& point = point_;
  point.assign(x, x + n);
  if (findStart) searchStart(problem, inequalityGraph_, point, buffers_->sweeps);
  GroupDescent descent(problem, inequalityGraph_, groupInequalityGraph_, groupCrossGraph_, point,
                       buffers_->descent);
  // Flags are set from the current point, so this has to follow the start search and precede the
  // first relaxation.
  descent.activateTightInequalities();
  for (int64_t relaxations = 1;; ++relaxations) {
    descent.relax();
    if (countRelaxations_) descent.chargeRelaxation();
    if (relaxations >= int64_t{n} + 1 || descent.exhausted()) break;
    // The release test drops inequalities from the active set, so it runs only when another
    // relaxation may follow.
    if (descent.atMinimum() || !descent.releaseTest()) break;
  }
  if (findStart) searchStart(problem, inequalityGraph_, point, buffers_->sweeps);
  std::copy(point.begin(), point.end(), x);
  if (rep != nullptr) spreadRepresented(n, rep, x);
}

}  // namespace funcmin
