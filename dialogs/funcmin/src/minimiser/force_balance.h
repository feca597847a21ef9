#pragma once

#include <cstdint>
#include <vector>

#include "minimiser/problem.h"

namespace funcmin {

// Whether the forces at a point (the objective's negative gradient) are held by the tight
// inequalities, each pushing its first variable down and its second up by a multiplier of
// its own: then the point is a minimiser. The release test judges one spanning forest of the
// tight inequalities at a time; where more of them hold the same variables than a forest
// keeps (two fixing one distance, several meeting at one variable) it may release and take
// back one forest edge after another without ever moving. This test weighs all of them at
// once.
//
// Held forces are a flow: every tight inequality carries force from its first variable to
// its second without limit, a variable pushed upwards supplies its force and one pushed
// downwards takes its share. The forces are held when the flow carries all of them.
//
// Variables that tight inequalities hold in a cycle (the two ends of a fixed distance, a box
// and its content held at both sides) pass any force among themselves: each such set is
// weighed as one variable. The tight inequalities then mostly form trees and long chains (a row
// packed against its neighbours): these are settled directly, variable by variable, and the
// flow over what is left is found by pushing each variable's surplus towards the nearest takers
// rather than along whole paths, whose lengths would grow one at a time.
class ForceBalance {
 public:
  // The inequalities within tolV of their bound count as tight. Up to `slack` may be left
  // over, both in each set of variables joined by tight inequalities and by the flow.
  bool holds(const MinimisationProblem& problem, const std::vector<double>& x,
             const std::vector<double>& force, double slack);

 private:
  struct Arc {
    int32_t to;
    int32_t next;
    double room;
  };

  struct Tight {
    int32_t first;
    int32_t second;
  };

  // A variable on the depth-first path of the cycle search, with its next inequality to follow.
  struct PathStep {
    int32_t vertex;
    int32_t next;
  };

  void findTight(const MinimisationProblem& problem, const std::vector<double>& x);
  bool sameAsWeighed(int32_t n, const std::vector<double>& force, double slack) const;
  bool weigh(int32_t n, const std::vector<double>& force, double slack);
  void joinCycles(int32_t n);
  void listOutgoing(int32_t n);
  void searchFrom(int32_t root);
  void enter(int32_t v);
  void closeCycle(int32_t v);
  double settleTreesAndChains(int32_t n);
  double settleLeaf(int32_t v);
  void bypass(int32_t v);
  void settle(int32_t v);
  void loosen(int32_t v, int32_t lost);
  int32_t holdingInequalities(int32_t v, int32_t* found, int32_t most);
  void build(int32_t n);
  bool componentsBalanced(int32_t n, const std::vector<double>& force, double slack);
  int32_t representative(int32_t v);
  void addArc(int32_t from, int32_t to, double room);
  double carried();
  void labelFromSink();
  void discharge(int32_t v);
  void push(int32_t v, int32_t a);
  void relabel(int32_t v);

  std::vector<Tight> tight_;
  std::vector<double> held_;
  std::vector<int32_t> degree_;
  std::vector<int32_t> incidentStart_;
  std::vector<int32_t> incident_;
  std::vector<int32_t> filled_;
  // The cycle search: each variable's tight inequalities pointing out, its place in the search
  // order and the earliest place it reaches, the variable standing for its cycle (or -1 while
  // open), the open variables and the search path.
  std::vector<int32_t> outStart_;
  std::vector<int32_t> outTo_;
  std::vector<int32_t> found_;
  std::vector<int32_t> reach_;
  std::vector<int32_t> cycleOf_;
  std::vector<int32_t> open_;
  std::vector<PathStep> path_;
  int32_t searched_ = 0;
  std::vector<char> pruned_;
  std::vector<int32_t> mergedInto_;  // an inequality joined into another, or -1
  std::vector<char> settled_;
  int32_t source_ = 0;
  int32_t sink_ = 0;
  double supply_ = 0.0;
  std::vector<int32_t> head_;
  std::vector<Arc> arcs_;
  int32_t unreachable_ = 0;
  size_t relabelWork_ = 0;
  std::vector<int32_t> label_;
  std::vector<int32_t> current_;
  std::vector<double> excess_;
  std::vector<int32_t> active_;
  std::vector<int32_t> pending_;  // variables to settle
  std::vector<int32_t> queue_;
  std::vector<int32_t> joined_;
  std::vector<double> sum_;
  // The tight inequalities and forces of the last weighing, and its answer.
  std::vector<Tight> weighedTight_;
  std::vector<double> weighedForce_;
  double weighedSlack_ = 0.0;
  bool weighed_ = false;
  bool answer_ = false;
};

}  // namespace funcmin
