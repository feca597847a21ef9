#include "minimiser/group_descent.h"

#include <algorithm>
#include <cmath>

namespace funcmin {

namespace {

constexpr double kEpsilon = 0.001;
// The move of a group with no quadratic weight when nothing stops it.
constexpr double kUnboundedMove = 1e20;
// Steps of the coordinate descent allowed per variable, inequality and cross term over a
// whole minimisation, and at least. Diagram and form layouts take up to five a term, small badly
// conditioned problems a few hundred in all. A problem whose optimum lies out of reach, or so far
// away along a nearly free direction that the groups creep there by steps just above the
// tolerance (a form whose components do not all hang together), ends at the limit: the time
// spent stays in proportion to the size of the problem.
constexpr int64_t kStepsPerTerm = 20;
constexpr int64_t kLeastSteps = 10000;

// Walks the arcs of v and unlinks every arc for which `remove` (arc) answers true.
template <typename Remove>
void unlinkArcs(TGraph& graph, int32_t v, Remove remove) {
  int32_t previous = -1;
  for (int32_t a = graph.head[at(v)]; a >= 0;) {
    const int32_t next = graph.arcs[at(a)].next;
    if (remove(a)) {
      (previous < 0 ? graph.head[at(v)] : graph.arcs[at(previous)].next) = next;
    } else {
      previous = a;
    }
    a = next;
  }
}

// Hands every arc of `from` to `into`, newest first, each put at the front of `into`'s
// list; arcs between the two are dropped. `moved` (arc) is called for every arc handed on.
template <typename Moved>
void handArcsOver(TGraph& graph, int32_t from, int32_t into, Moved moved) {
  for (int32_t a = graph.head[at(from)]; a >= 0;) {
    TGraph::Arc& arc = graph.arcs[at(a)];
    const int32_t next = arc.next;
    if (arc.to != into) {
      graph.arcs[at(a ^ 1)].to = into;
      moved(a);
      arc.next = graph.head[at(into)];
      graph.head[at(into)] = a;
    }
    a = next;
  }
  graph.head[at(from)] = -1;
}

}  // namespace

void DescentBuffers::prepare(const MinimisationProblem& problem) {
  const size_t n = at(problem.n);
  groupOf.assign(n, -1);
  queue.assign(n + 1, 0);
  groupQuadratic.assign(n, 0.0);
  groupLinear.assign(n, 0.0);
  shift.assign(n, 0.0);
  groupBound.assign(at(problem.m), 0.0);
  groupWeight.assign(at(problem.c), 0.0);
  inQueue.assign(n, 0);
  activeFlags.assign(at(problem.m), 0);
  scratch.assign(n, 0.0);
  firstArcTo.assign(n, -1);
  force.assign(n, 0.0);
  mark.assign(n, 0);
  mergeParent.assign(n, -1);
  mergeOffset.assign(n, 0.0);
  stack.clear();
  stack.reserve(n);
  released.clear();
  lastReleased.clear();
  tree.resize(problem.n);
}

GroupDescent::GroupDescent(const MinimisationProblem& problem, TGraph& inequalityGraph,
                           TGraph& groupInequalityGraph, TGraph& groupCrossGraph,
                           std::vector<double>& x, DescentBuffers& buffers)
    : p_(problem),
      inequalities_(inequalityGraph),
      groupInequalities_(groupInequalityGraph),
      groupCross_(groupCrossGraph),
      x_(x),
      stepsLeft_(kLeastSteps + kStepsPerTerm * (int64_t{problem.n} + problem.m + problem.c)),
      groupOf_(buffers.groupOf),
      queue_(buffers.queue),
      groupQuadratic_(buffers.groupQuadratic),
      groupLinear_(buffers.groupLinear),
      shift_(buffers.shift),
      groupBound_(buffers.groupBound),
      groupWeight_(buffers.groupWeight),
      inQueue_(buffers.inQueue),
      activeFlags_(buffers.activeFlags),
      scratch_(buffers.scratch),
      firstArcTo_(buffers.firstArcTo),
      force_(buffers.force),
      mark_(buffers.mark),
      mergeParent_(buffers.mergeParent),
      mergeOffset_(buffers.mergeOffset),
      stack_(buffers.stack),
      released_(buffers.released),
      lastReleased_(buffers.lastReleased),
      tree_(buffers.tree),
      balance_(buffers.balance) {
  buffers.prepare(problem);
}

void GroupDescent::activateTightInequalities() {
  for (int32_t k = 0; k < p_.m; ++k) {
    const double reached = x_[at(p_.iSecond[k])] - x_[at(p_.iFirst[k])];
    activeFlags_[at(k)] = p_.iBound[k] + p_.tolV >= reached ? 1 : 0;
  }
}

void GroupDescent::relax() {
  formGroups();
  sumGroupTerms();
  buildGroupCrossGraph();
  buildGroupInequalityGraph();
  descend();
  resolveShifts();
}

// Groups are the components of the active inequalities. Each flag keeps one bit per arc
// direction; an active inequality met again from a grouped variable loses the other
// direction's bit, so a tree edge keeps one bit and an edge closing a cycle loses both.
void GroupDescent::formGroups() {
  for (uint8_t& flag : activeFlags_) {
    if (flag != 0) flag = 3;
  }
  std::fill(groupOf_.begin(), groupOf_.end(), -1);
  groupCount_ = 0;
  for (int32_t start = 0; start < p_.n; ++start) {
    if (groupOf_[at(start)] != -1) continue;
    const int32_t group = groupCount_++;
    groupOf_[at(start)] = group;
    stack_.push_back(start);
    while (!stack_.empty()) {
      const int32_t v = stack_.back();
      stack_.pop_back();
      for (int32_t a = inequalities_.head[at(v)]; a >= 0; a = inequalities_.arcs[at(a)].next) {
        uint8_t& flag = activeFlags_[at(a >> 1)];
        if (flag == 0) continue;
        const int32_t target = inequalities_.arcs[at(a)].to;
        if (groupOf_[at(target)] == -1) {
          groupOf_[at(target)] = group;
          stack_.push_back(target);
        } else {
          flag &= static_cast<uint8_t>(1 << (a & 1));
        }
      }
    }
  }
}

void GroupDescent::sumGroupTerms() {
  std::fill_n(groupQuadratic_.begin(), groupCount_, 0.0);
  std::fill_n(groupLinear_.begin(), groupCount_, 0.0);
  std::fill_n(shift_.begin(), groupCount_, 0.0);
  for (int32_t k = 0; k < p_.n; ++k) {
    const size_t g = at(groupOf_[at(k)]);
    groupQuadratic_[g] += p_.q[k];
    groupLinear_[g] += 2 * x_[at(k)] * p_.q[k] + p_.r[k];
  }
}

void GroupDescent::buildGroupCrossGraph() {
  groupCross_.clear();
  for (int32_t t = 0; t < p_.c; ++t) {
    const int32_t a = p_.cFirst[t];
    const int32_t b = p_.cSecond[t];
    const double w = p_.cWeight[t];
    const int32_t ga = groupOf_[at(a)];
    const int32_t gb = groupOf_[at(b)];
    groupLinear_[at(ga)] += w * x_[at(b)];
    groupLinear_[at(gb)] += w * x_[at(a)];
    if (ga == gb) {
      groupQuadratic_[at(ga)] += w;
    } else {
      groupWeight_[at(groupCross_.arcCount / 2)] = w;
      groupCross_.addEdge(ga, gb);
    }
  }
  for (int32_t g = 0; g < groupCount_; ++g) mergeParallelCrossArcs(g);
}

// Several cross terms between the same two groups become one arc carrying their summed
// weight: the first arc to each neighbour (the newest edge, on both sides alike) keeps the
// sum, the others are unlinked with weight 0 so that the neighbour's own sum agrees.
void GroupDescent::mergeParallelCrossArcs(int32_t group) {
  unlinkArcs(groupCross_, group, [&](int32_t a) {
    const size_t neighbour = at(groupCross_.arcs[at(a)].to);
    if (firstArcTo_[neighbour] < 0) {
      firstArcTo_[neighbour] = a;
      scratch_[neighbour] = crossWeight(a);
      return false;
    }
    scratch_[neighbour] += crossWeight(a);
    crossWeight(a) = 0.0;
    return true;
  });
  unlinkArcs(groupCross_, group, [&](int32_t a) {
    const size_t neighbour = at(groupCross_.arcs[at(a)].to);
    firstArcTo_[neighbour] = -1;
    const bool vanishes = std::fabs(scratch_[neighbour]) < kEpsilon;
    crossWeight(a) = vanishes ? 0.0 : scratch_[neighbour];
    return vanishes;
  });
}

// Inequality k between two groups reads shift[second] - shift[first] >= groupBound[k]; one
// inside a group leaves its two arc slots empty so that edge numbers stay inequality numbers.
void GroupDescent::buildGroupInequalityGraph() {
  groupInequalities_.clear();
  for (int32_t k = 0; k < p_.m; ++k) {
    const int32_t first = p_.iFirst[k];
    const int32_t second = p_.iSecond[k];
    const int32_t g1 = groupOf_[at(first)];
    const int32_t g2 = groupOf_[at(second)];
    if (g1 == g2) {
      groupInequalities_.arcCount += 2;
      continue;
    }
    groupBound_[at(k)] = p_.iBound[k] + x_[at(first)] - x_[at(second)];
    groupInequalities_.addEdge(g1, g2);
  }
}

void GroupDescent::descend() {
  queueFront_ = queueBack_ = 0;
  std::fill(inQueue_.begin(), inQueue_.end(), 0);
  for (int32_t g = 0; g < groupCount_; ++g) enqueue(g);
  while (queueFront_ != queueBack_ && stepsLeft_-- > 0) {
    const int32_t g = queue_[queueFront_];
    queueFront_ = (queueFront_ + 1) % queue_.size();
    inQueue_[at(g)] = 0;
    const int32_t woken = step(g);
    if (woken < 0) continue;
    enqueue(woken);
    for (int32_t a = groupCross_.head[at(woken)]; a >= 0; a = groupCross_.arcs[at(a)].next) {
      enqueue(groupCross_.arcs[at(a)].to);
    }
  }
}

void GroupDescent::enqueue(int32_t group) {
  if (inQueue_[at(group)]) return;
  inQueue_[at(group)] = 1;
  queue_[queueBack_] = group;
  queueBack_ = (queueBack_ + 1) % queue_.size();
}

// Moves the group to its best shift within its inequalities. Answers the group to revisit
// with its neighbours: the one it merged into, itself when it moved noticeably, or -1.
int32_t GroupDescent::step(int32_t group) {
  double pull = 0.0;
  for (int32_t a = groupCross_.head[at(group)]; a >= 0; a = groupCross_.arcs[at(a)].next) {
    pull += crossWeight(a) * shift_[at(groupCross_.arcs[at(a)].to)];
  }
  const double slope = groupLinear_[at(group)] + pull;
  double s;
  if (groupQuadratic_[at(group)] >= kEpsilon) {
    s = -slope / (2 * groupQuadratic_[at(group)]);
  } else if (std::fabs(slope) < kEpsilon) {
    return -1;
  } else {
    s = slope >= 0 ? -kUnboundedMove : kUnboundedMove;
  }
  int32_t stopArc = -1;
  unlinkArcs(groupInequalities_, group, [&](int32_t a) {
    const int32_t to = groupInequalities_.arcs[at(a)].to;
    if (mergeParent_[at(to)] >= 0) return true;  // within the group since a merge
    const double other = shift_[at(to)];
    const double bound = groupBound_[at(a >> 1)];
    if ((a & 1) == 0 ? s > other - bound + p_.tolV : s < other + bound - p_.tolV) {
      s = (a & 1) == 0 ? other - bound : other + bound;
      stopArc = a;
    }
    return false;
  });
  const double old = shift_[at(group)];
  shift_[at(group)] = s;
  if (stopArc >= 0) {
    const int32_t into = groupInequalities_.arcs[at(stopArc)].to;
    activeFlags_[at(stopArc >> 1)] = 1;
    merge(group, into);
    return into;
  }
  const bool hasCrossArcs = groupCross_.head[at(group)] >= 0;
  return hasCrossArcs && std::fabs(old - s) > p_.tolM ? group : -1;
}

void GroupDescent::merge(int32_t group, int32_t into) {
  const double offset = shift_[at(group)] - shift_[at(into)];
  mergeOffset_[at(group)] = offset;
  mergeParent_[at(group)] = into;
  groupQuadratic_[at(into)] += groupQuadratic_[at(group)];
  groupLinear_[at(into)] += 2 * offset * groupQuadratic_[at(group)] + groupLinear_[at(group)];
  moveCrossArcs(group, into, offset);
  moveInequalityArcs(group, into, offset);
}

void GroupDescent::moveCrossArcs(int32_t group, int32_t into, double offset) {
  unlinkArcs(groupCross_, into, [&](int32_t a) {
    if (groupCross_.arcs[at(a)].to != group) return false;
    groupQuadratic_[at(into)] += crossWeight(a);
    groupLinear_[at(into)] += crossWeight(a) * offset;
    return true;
  });
  handArcsOver(groupCross_, group, into, [&](int32_t a) {
    groupLinear_[at(groupCross_.arcs[at(a)].to)] += crossWeight(a) * offset;
  });
}

// The arcs of `into` that lead to `group` now lie within one group. They stay in its list, the
// next step of the group drops them: unlinking them here walked the whole list of the growing
// group at every merge, and a group that swallows its neighbours one by one made that quadratic.
// Handed over with the rest when `into` merges in turn, they still lead to a merged group.
void GroupDescent::moveInequalityArcs(int32_t group, int32_t into, double offset) {
  handArcsOver(groupInequalities_, group, into, [&](int32_t a) {
    groupBound_[at(a >> 1)] += (a & 1) == 0 ? offset : -offset;
  });
}

void GroupDescent::resolveShifts() {
  largestShift_ = 0.0;
  for (int32_t k = 0; k < p_.n; ++k) {
    const int32_t group = groupOf_[at(k)];
    for (int32_t g = group; mergeParent_[at(g)] >= 0; g = mergeParent_[at(g)]) stack_.push_back(g);
    while (!stack_.empty()) {
      const size_t g = at(stack_.back());
      stack_.pop_back();
      shift_[g] = shift_[at(mergeParent_[g])] + mergeOffset_[g];
      mergeParent_[g] = -1;
    }
    x_[at(k)] += shift_[at(group)];
    largestShift_ = std::max(largestShift_, std::fabs(shift_[at(group)]));
  }
}

void GroupDescent::sumForces() {
  for (int32_t k = 0; k < p_.n; ++k) force_[at(k)] = -2 * p_.q[k] * x_[at(k)] - p_.r[k];
  for (int32_t t = 0; t < p_.c; ++t) {
    force_[at(p_.cFirst[t])] -= p_.cWeight[t] * x_[at(p_.cSecond[t])];
    force_[at(p_.cSecond[t])] -= p_.cWeight[t] * x_[at(p_.cFirst[t])];
  }
}

// A relaxation that moved the point is still on its way, and weighing the forces would cost more
// than the release test; one that stalled may stand at the minimum.
bool GroupDescent::atMinimum() {
  if (largestShift_ > p_.tolM) return false;
  sumForces();
  return balance_.holds(p_, x_, force_, kEpsilon);
}

bool GroupDescent::releaseTest() {
  sumForces();
  tree_.clear();
  for (int32_t k = 0; k < p_.m; ++k) {
    if (activeFlags_[at(k)] != 0) tree_.addEdge(p_.iFirst[k], p_.iSecond[k]);
  }
  tree_.setValues(force_.data());
  tree_.solve(mark_.data());
  released_.clear();
  for (int32_t k = 0; k < p_.m; ++k) {
    if (activeFlags_[at(k)] != 0 && mark_[at(p_.iFirst[k])] != mark_[at(p_.iSecond[k])]) released_.push_back(k);
  }
  const bool cycles = largestShift_ <= p_.tolM && released_ == lastReleased_;
  if (cycles) return false;
  for (const int32_t k : released_) activeFlags_[at(k)] = 0;
  lastReleased_.swap(released_);
  return !lastReleased_.empty();
}

}  // namespace funcmin
