#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "containers/index.h"
#include "difference/constraint_edge.h"
#include "difference/vertex_lists.h"

namespace funcmin {

// Finds values x for n variables that satisfy constraints x[p] - x[q] >= minimum and, as far
// as they can, x[p] - x[q] >= preferred. The values are shortest-path labels kept with a
// shortest-path tree; every vertex hangs at 0 from an implicit root. A negative cycle gives
// up preferred separations around it, the edges with the most room first; when that is not
// enough the system is infeasible and solve() answers null.
class DifferenceConstraints {
 public:
  using adj = ConstraintEdge;
  using in_adj = IncomingEdge;

  explicit DifferenceConstraints(int32_t vertexCount);
  DifferenceConstraints(const DifferenceConstraints&) = delete;
  DifferenceConstraints& operator=(const DifferenceConstraints&) = delete;

  // 0 <= p, q < n is the caller's duty.
  void addConstraint(int32_t p, int32_t q, double minimum, double preferred);

  // The n values, owned by the solver and valid until it is destroyed or a later solve
  // succeeds; null when the constraints are infeasible. A failed later solve restores the
  // state of the last successful one, dropping the constraints added since.
  const double* solve();

  // Read access for checks of the edge order and weights.
  OutEdgeList& outEdges(int32_t v) { return outEdges_[at(v)]; }

  static constexpr double epsilon = 0.0001;

 private:
  const double* firstSolve();
  const double* laterSolve();
  bool valuesUsable();
  bool scanActive(const std::vector<OutEdgePosition>& limit);
  bool settleViolatedEdges();
  void relax(int32_t u, adj& e);
  void setParent(int32_t u, int32_t v, adj& e);
  bool closesCycle(int32_t v, int32_t r);
  void gatherSubtree(int32_t r);
  void unlinkSubtree();
  bool fixNegativeCycle(int32_t v, int32_t r, adj& e);
  void recomputeSubtree(int32_t r);
  void commit();
  void reset();
  void rebuildChildren();
  void rollBackEdges();
  std::vector<OutEdgePosition> listEnds();

  int32_t vertexCount_;
  std::unique_ptr<double[]> potential_;
  std::vector<OutEdgeList> outEdges_;
  std::vector<std::vector<in_adj>> inEdges_;
  ActiveVertices activeVertices_;
  std::vector<int32_t> parent_;
  std::vector<adj*> parentEdge_;
  std::vector<int32_t> depth_;
  TreeChildren children_;
  std::vector<OutEdgePosition> outMark_;
  std::vector<size_t> inMark_;
  std::vector<int32_t> subtree_;
};

}  // namespace funcmin
