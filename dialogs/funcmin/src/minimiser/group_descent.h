#pragma once

#include <cstdint>
#include <vector>

#include "funcmin/tgraph.h"
#include "minimiser/force_balance.h"
#include "minimiser/problem.h"
#include "minimiser/rackok.h"

namespace funcmin {

// The work arrays of the group descent, kept by the minimiser from one minimisation to the
// next so that their room is taken once.
struct DescentBuffers {
  // Sizes every array for the problem, each filled with its starting value.
  void prepare(const MinimisationProblem& problem);

  std::vector<int32_t> groupOf;
  std::vector<int32_t> queue;
  std::vector<double> groupQuadratic;
  std::vector<double> groupLinear;
  std::vector<double> shift;
  std::vector<double> groupBound;
  std::vector<double> groupWeight;
  std::vector<uint8_t> inQueue;
  std::vector<uint8_t> activeFlags;
  std::vector<double> scratch;
  std::vector<int32_t> firstArcTo;
  std::vector<double> force;
  std::vector<uint8_t> mark;
  std::vector<int32_t> mergeParent;
  std::vector<double> mergeOffset;
  std::vector<int32_t> stack;
  std::vector<int32_t> released;
  std::vector<int32_t> lastReleased;
  rackok tree{0, 0};
  ForceBalance balance;
};

// The active-set iteration of one minimisation. Variables joined by active inequalities form
// groups that move as a whole; relax() runs coordinate descent over the groups, merging a
// group into the one whose inequality stops it, and releaseTest() drops the active
// inequalities whose Lagrange multiplier has the wrong sign. The work arrays are the caller's,
// prepared here for the problem.
//
// A degenerate problem can make the descent take up again, without moving, exactly what the last
// release test dropped; the test would then drop it again for ever. The release test sees that
// cycle and ends the iteration at the point reached.
class GroupDescent {
 public:
  GroupDescent(const MinimisationProblem& problem, TGraph& inequalityGraph,
               TGraph& groupInequalityGraph, TGraph& groupCrossGraph, std::vector<double>& x,
               DescentBuffers& buffers);

  void activateTightInequalities();
  void relax();
  bool releaseTest();
  // Whether the last relaxation stalled where the tight inequalities hold every force: nothing
  // is left to release.
  bool atMinimum();
  // Whether the descent ran out of steps: a problem so badly scaled that the groups keep
  // moving by more than the tolerance without end. The point reached is kept.
  bool exhausted() const { return stepsLeft_ <= 0; }
  // Counts the last relaxation, with the test that follows it, against the steps: it passed over
  // every variable, inequality and cross term, a step each.
  void chargeRelaxation() { stepsLeft_ -= int64_t{p_.n} + p_.m + p_.c; }

 private:
  void formGroups();
  void sumGroupTerms();
  void buildGroupCrossGraph();
  void mergeParallelCrossArcs(int32_t group);
  void buildGroupInequalityGraph();
  void descend();
  void enqueue(int32_t group);
  int32_t step(int32_t group);
  void merge(int32_t group, int32_t into);
  void moveCrossArcs(int32_t group, int32_t into, double offset);
  void moveInequalityArcs(int32_t group, int32_t into, double offset);
  void resolveShifts();
  void sumForces();
  double& crossWeight(int32_t arc) { return groupWeight_[at(arc >> 1)]; }

  const MinimisationProblem& p_;
  TGraph& inequalities_;
  TGraph& groupInequalities_;
  TGraph& groupCross_;
  std::vector<double>& x_;
  int32_t groupCount_ = 0;
  int64_t stepsLeft_;
  double largestShift_ = 0.0;

  size_t queueFront_ = 0;
  size_t queueBack_ = 0;
  std::vector<int32_t>& groupOf_;
  std::vector<int32_t>& queue_;
  std::vector<double>& groupQuadratic_;
  std::vector<double>& groupLinear_;
  std::vector<double>& shift_;
  std::vector<double>& groupBound_;
  std::vector<double>& groupWeight_;
  std::vector<uint8_t>& inQueue_;
  std::vector<uint8_t>& activeFlags_;
  std::vector<double>& scratch_;
  std::vector<int32_t>& firstArcTo_;
  std::vector<double>& force_;
  std::vector<uint8_t>& mark_;
  std::vector<int32_t>& mergeParent_;
  std::vector<double>& mergeOffset_;
  std::vector<int32_t>& stack_;
  std::vector<int32_t>& released_;
  std::vector<int32_t>& lastReleased_;
  rackok& tree_;
  ForceBalance& balance_;
};

}  // namespace funcmin
