#include "minimiser/force_balance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace funcmin {

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();
// Room below this is none: forces are sums of products of the problem's coefficients.
constexpr double kNoRoom = 1e-12;

}  // namespace

bool ForceBalance::holds(const MinimisationProblem& problem, const std::vector<double>& x,
                         const std::vector<double>& force, double slack) {
  findTight(problem, x);
  if (!componentsBalanced(problem.n, force, slack)) return false;
  held_.assign(force.begin(), force.end());
  const double leftOver = pruneLeaves(problem.n);
  build(problem.n);
  return leftOver + supply_ - carried() <= slack;
}

void ForceBalance::findTight(const MinimisationProblem& problem, const std::vector<double>& x) {
  tight_.clear();
  for (int32_t k = 0; k < problem.m; ++k) {
    const int32_t first = problem.iFirst[k];
    const int32_t second = problem.iSecond[k];
    if (problem.iBound[k] + problem.tolV >= x[at(second)] - x[at(first)]) tight_.push_back({first, second});
  }
}

// The flow can only carry force within a set of variables joined by tight inequalities, so
// each such set must sum to nothing; most points that are no minimum fail here already.
bool ForceBalance::componentsBalanced(int32_t n, const std::vector<double>& force, double slack) {
  joined_.resize(at(n));
  for (int32_t k = 0; k < n; ++k) joined_[at(k)] = k;
  for (const Tight& t : tight_) joined_[at(representative(t.first))] = representative(t.second);
  sum_.assign(at(n), 0.0);
  for (int32_t k = 0; k < n; ++k) sum_[at(representative(k))] += force[at(k)];
  return std::all_of(sum_.begin(), sum_.end(), [slack](double s) { return std::fabs(s) <= slack; });
}

// Most tight inequalities form trees, where the flow has no choice: a variable held by one
// inequality only passes its whole force through it, or keeps it when the inequality points
// the other way. Such variables are taken off one after another and their force handed to
// their neighbour, so that the flow is left with the variables held in cycles; answers the
// force kept that no flow could carry.
double ForceBalance::pruneLeaves(int32_t n) {
  degree_.assign(at(n), 0);
  for (const Tight& t : tight_) {
    ++degree_[at(t.first)];
    ++degree_[at(t.second)];
  }
  // The inequalities at each variable, as indices into tight_, in one array.
  incidentStart_.assign(at(n) + 1, 0);
  for (int32_t k = 0; k < n; ++k) incidentStart_[at(k) + 1] = incidentStart_[at(k)] + degree_[at(k)];
  incident_.resize(tight_.size() * 2);
  std::vector<int32_t> filled(incidentStart_.begin(), incidentStart_.end() - 1);
  for (size_t i = 0; i < tight_.size(); ++i) {
    incident_[at(filled[at(tight_[i].first)]++)] = static_cast<int32_t>(i);
    incident_[at(filled[at(tight_[i].second)]++)] = static_cast<int32_t>(i);
  }
  pruned_.assign(tight_.size(), 0);
  leaves_.clear();
  for (int32_t k = 0; k < n; ++k) {
    if (degree_[at(k)] <= 1) leaves_.push_back(k);
  }
  double leftOver = 0.0;
  while (!leaves_.empty()) {
    const int32_t v = leaves_.back();
    leaves_.pop_back();
    if (degree_[at(v)] == 0) {
      // Alone: a supply nothing takes.
      if (held_[at(v)] > 0.0) leftOver += held_[at(v)];
      held_[at(v)] = 0.0;
      continue;
    }
    const Tight& t = tight_[at(survivingInequality(v))];
    const bool pointsAway = t.first == v;
    const int32_t other = pointsAway ? t.second : t.first;
    // A supply passes along an inequality pointing away, a demand draws along one pointing in.
    if ((held_[at(v)] > 0.0) == pointsAway) {
      held_[at(other)] += held_[at(v)];
    } else if (held_[at(v)] > 0.0) {
      leftOver += held_[at(v)];
    }
    held_[at(v)] = 0.0;
    degree_[at(v)] = 0;
    if (--degree_[at(other)] == 1) leaves_.push_back(other);
  }
  return leftOver;
}

// The one inequality still holding a leaf, taken off.
int32_t ForceBalance::survivingInequality(int32_t v) {
  for (int32_t i = incidentStart_[at(v)]; i < incidentStart_[at(v) + 1]; ++i) {
    const int32_t k = incident_[at(i)];
    if (pruned_[at(k)] == 0) {
      pruned_[at(k)] = 1;
      return k;
    }
  }
  return -1;
}

// The flow over the variables left, each with the force it holds now. Arcs 2j and 2j + 1 are
// partners: room given up by one is room gained by the other.
void ForceBalance::build(int32_t n) {
  source_ = n;
  sink_ = n + 1;
  head_.assign(at(n) + 2, -1);
  arcs_.clear();
  supply_ = 0.0;
  for (int32_t k = 0; k < n; ++k) {
    const double f = held_[at(k)];
    if (f > kNoRoom) {
      addArc(source_, k, f);
      supply_ += f;
    } else if (f < -kNoRoom) {
      addArc(k, sink_, -f);
    }
  }
  for (size_t k = 0; k < tight_.size(); ++k) {
    if (pruned_[k] == 0) addArc(tight_[k].first, tight_[k].second, kUnlimited);
  }
}

int32_t ForceBalance::representative(int32_t v) {
  while (joined_[at(v)] != v) {
    joined_[at(v)] = joined_[at(joined_[at(v)])];
    v = joined_[at(v)];
  }
  return v;
}

void ForceBalance::addArc(int32_t from, int32_t to, double room) {
  arcs_.push_back(Arc{to, head_[at(from)], room});
  head_[at(from)] = static_cast<int32_t>(arcs_.size()) - 1;
  arcs_.push_back(Arc{from, head_[at(to)], 0.0});
  head_[at(to)] = static_cast<int32_t>(arcs_.size()) - 1;
}

// The most force the tight inequalities carry from the variables pushed up to those pushed
// down: every supply is handed out at once, then each variable passes on what it holds along
// arcs with room to a variable one step nearer to a taker, and what cannot reach one stays.
// The sink's intake is then the largest flow (the first phase of push and relabel).
double ForceBalance::carried() {
  const size_t vertices = head_.size();
  unreachable_ = static_cast<int32_t>(vertices);
  excess_.assign(vertices, 0.0);
  for (int32_t a = head_[at(source_)]; a >= 0; a = arcs_[at(a)].next) {
    Arc& arc = arcs_[at(a)];
    excess_[at(arc.to)] += arc.room;
    arcs_[at(a ^ 1)].room += arc.room;
    arc.room = 0.0;
  }
  labelFromSink();
  active_.clear();
  for (int32_t v = 0; v < source_; ++v) {
    if (excess_[at(v)] > kNoRoom && label_[at(v)] < unreachable_) active_.push_back(v);
  }
  for (size_t taken = 0; taken < active_.size(); ++taken) {
    discharge(active_[taken]);
    // Relabelling one variable at a time drifts from the true distances; measuring them all
    // again costs one sweep over the arcs.
    if (relabels_ >= unreachable_) labelFromSink();
  }
  return excess_[at(sink_)];
}

// Every vertex's distance to the sink over arcs with room; those that cannot reach it (the
// source among them) are unreachable. The walk over arcs restarts from each vertex's first.
void ForceBalance::labelFromSink() {
  label_.assign(head_.size(), unreachable_);
  current_.assign(head_.begin(), head_.end());
  relabels_ = 0;
  std::vector<int32_t>& queue = pending_;
  queue.clear();
  queue.push_back(sink_);
  label_[at(sink_)] = 0;
  for (size_t taken = 0; taken < queue.size(); ++taken) {
    const int32_t w = queue[taken];
    for (int32_t a = head_[at(w)]; a >= 0; a = arcs_[at(a)].next) {
      // Arc a leaves w; its partner enters w from the vertex it leaves.
      const int32_t v = arcs_[at(a)].to;
      if (v == source_ || label_[at(v)] != unreachable_ || arcs_[at(a ^ 1)].room <= kNoRoom) continue;
      label_[at(v)] = label_[at(w)] + 1;
      queue.push_back(v);
    }
  }
}

// Passes on what v holds until it holds nothing or can reach no taker.
void ForceBalance::discharge(int32_t v) {
  while (excess_[at(v)] > kNoRoom && label_[at(v)] < unreachable_) {
    const int32_t a = current_[at(v)];
    if (a < 0) {
      relabel(v);
      continue;
    }
    const Arc& arc = arcs_[at(a)];
    if (arc.room > kNoRoom && label_[at(v)] == label_[at(arc.to)] + 1) {
      push(v, a);
    } else {
      current_[at(v)] = arc.next;
    }
  }
}

void ForceBalance::push(int32_t v, int32_t a) {
  Arc& arc = arcs_[at(a)];
  const double amount = std::min(excess_[at(v)], arc.room);
  const bool wasIdle = excess_[at(arc.to)] <= kNoRoom;
  arc.room -= amount;
  arcs_[at(a ^ 1)].room += amount;
  excess_[at(v)] -= amount;
  excess_[at(arc.to)] += amount;
  if (wasIdle && arc.to != sink_ && excess_[at(arc.to)] > kNoRoom) active_.push_back(arc.to);
}

// One step further than the nearest neighbour v still has room towards.
void ForceBalance::relabel(int32_t v) {
  int32_t nearest = unreachable_;
  for (int32_t a = head_[at(v)]; a >= 0; a = arcs_[at(a)].next) {
    if (arcs_[at(a)].room > kNoRoom) nearest = std::min(nearest, label_[at(arcs_[at(a)].to)]);
  }
  label_[at(v)] = std::min(nearest + 1, unreachable_);
  current_[at(v)] = head_[at(v)];
  ++relabels_;
}

}  // namespace funcmin
