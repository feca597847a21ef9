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

  void build(const MinimisationProblem& problem, const std::vector<double>& x,
             const std::vector<double>& force);
  bool sameAsWeighed(int32_t n, const std::vector<double>& force, double slack) const;
  bool weigh(int32_t n, const std::vector<double>& force, double slack);
  bool componentsBalanced(int32_t n, const std::vector<double>& force, double slack);
  int32_t representative(int32_t v);
  void addArc(int32_t from, int32_t to, double room);
  bool levelled();
  double augment();

  int32_t source_ = 0;
  int32_t sink_ = 0;
  double supply_ = 0.0;
  std::vector<int32_t> head_;
  std::vector<Arc> arcs_;
  std::vector<int32_t> level_;
  std::vector<int32_t> current_;
  std::vector<int32_t> queue_;
  std::vector<int32_t> path_;
  std::vector<int32_t> joined_;
  std::vector<double> sum_;
  // The network and forces of the last weighing, and its answer.
  std::vector<Arc> weighedArcs_;
  std::vector<int32_t> weighedHead_;
  std::vector<double> weighedForce_;
  double weighedSlack_ = 0.0;
  bool weighed_ = false;
  bool held_ = false;
};

}  // namespace funcmin
