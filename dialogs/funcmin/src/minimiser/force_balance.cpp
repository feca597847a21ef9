#include "minimiser/force_balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace funcmin {

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();
// Room below this is none: forces are sums of products of the problem's coefficients.
constexpr double kNoRoom = 1e-12;

}  // namespace

// A stalled descent often stands where it stood at the last weighing, or moved by a rounding
// error that leaves every force and every tight inequality as they were; degenerate linear
// problems stall so for as many rounds as they have variables. The same tight inequalities
// and forces give the same answer, so only a network of its own is weighed.
bool ForceBalance::holds(const MinimisationProblem& problem, const std::vector<double>& x,
                         const std::vector<double>& force, double slack) {
  findTight(problem, x);
  if (sameAsWeighed(problem.n, force, slack)) return answer_;
  weighedTight_ = tight_;
  weighedForce_.assign(force.begin(), force.begin() + problem.n);
  weighedSlack_ = slack;
  weighed_ = true;
  answer_ = weigh(problem.n, force, slack);
  return answer_;
}

bool ForceBalance::sameAsWeighed(int32_t n, const std::vector<double>& force, double slack) const {
  const auto sameTight = [](const Tight& a, const Tight& b) { return a.first == b.first && a.second == b.second; };
  return weighed_ && slack == weighedSlack_ &&
         std::equal(tight_.begin(), tight_.end(), weighedTight_.begin(), weighedTight_.end(), sameTight) &&
         std::equal(force.begin(), force.begin() + n, weighedForce_.begin(), weighedForce_.end());
}

bool ForceBalance::weigh(int32_t n, const std::vector<double>& force, double slack) {
  if (!componentsBalanced(n, force, slack)) return false;
  held_.assign(force.begin(), force.end());
  joinCycles(n);
  const double leftOver = settleTreesAndChains(n);
  build(n);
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

// Force passes without limit around a cycle of tight inequalities, so the variables of each
// strongly connected set (found by Tarjan's search, kept on a path of its own instead of the
// call stack) become the one that closed it, holding their summed force; inequalities within a
// set are dropped. Form layouts hold most variables so: every fixed size and distance is a pair
// of inequalities, and the chains and trees left between the sets are settled directly.
void ForceBalance::joinCycles(int32_t n) {
  listOutgoing(n);
  found_.assign(at(n), -1);
  reach_.assign(at(n), 0);
  cycleOf_.assign(at(n), -1);
  searched_ = 0;
  for (int32_t root = 0; root < n; ++root) {
    if (found_[at(root)] < 0) searchFrom(root);
  }
  size_t kept = 0;
  for (const Tight& t : tight_) {
    const Tight joined{cycleOf_[at(t.first)], cycleOf_[at(t.second)]};
    if (joined.first != joined.second) tight_[kept++] = joined;
  }
  tight_.resize(kept);
}

// Every variable reached from root, depth first; a variable that reaches back no further than
// itself closes the set of those still open above it.
void ForceBalance::searchFrom(int32_t root) {
  enter(root);
  while (!path_.empty()) {
    PathStep& step = path_.back();
    const int32_t v = step.vertex;
    if (step.next < outStart_[at(v) + 1]) {
      const int32_t w = outTo_[at(step.next++)];
      if (found_[at(w)] < 0) {
        enter(w);
      } else if (cycleOf_[at(w)] < 0) {
        reach_[at(v)] = std::min(reach_[at(v)], found_[at(w)]);
      }
      continue;
    }
    path_.pop_back();
    if (!path_.empty()) {
      int32_t& before = reach_[at(path_.back().vertex)];
      before = std::min(before, reach_[at(v)]);
    }
    if (reach_[at(v)] == found_[at(v)]) closeCycle(v);
  }
}

void ForceBalance::enter(int32_t v) {
  found_[at(v)] = reach_[at(v)] = searched_++;
  open_.push_back(v);
  path_.push_back({v, outStart_[at(v)]});
}

// The tight inequalities pointing out of each variable, in one array.
void ForceBalance::listOutgoing(int32_t n) {
  outStart_.assign(at(n) + 1, 0);
  for (const Tight& t : tight_) ++outStart_[at(t.first) + 1];
  for (int32_t k = 0; k < n; ++k) outStart_[at(k) + 1] += outStart_[at(k)];
  filled_.assign(outStart_.begin(), outStart_.end() - 1);
  outTo_.resize(tight_.size());
  for (const Tight& t : tight_) outTo_[at(filled_[at(t.first)]++)] = t.second;
}

// The open variables from v on form one set, which v stands for.
void ForceBalance::closeCycle(int32_t v) {
  for (int32_t w = -1; w != v;) {
    w = open_.back();
    open_.pop_back();
    cycleOf_[at(w)] = v;
    if (w == v) continue;
    held_[at(v)] += held_[at(w)];
    held_[at(w)] = 0.0;
  }
}

// Most tight inequalities form trees and chains, where the flow has no choice. A variable held
// by one inequality only passes its whole force through it, or keeps it when the inequality
// points the other way; one held by an inequality pointing in and one pointing out passes a
// supply on to the far end of the second and draws a demand from the far end of the first, so
// the two become one inequality between those ends. Such variables are taken off one after
// another, so that the flow is left with the variables where paths meet; answers the force kept
// that no flow could carry.
double ForceBalance::settleTreesAndChains(int32_t n) {
  degree_.assign(at(n), 0);
  for (const Tight& t : tight_) {
    ++degree_[at(t.first)];
    ++degree_[at(t.second)];
  }
  // The inequalities at each variable, as indices into tight_, in one array.
  incidentStart_.assign(at(n) + 1, 0);
  for (int32_t k = 0; k < n; ++k) incidentStart_[at(k) + 1] = incidentStart_[at(k)] + degree_[at(k)];
  incident_.resize(tight_.size() * 2);
  filled_.assign(incidentStart_.begin(), incidentStart_.end() - 1);
  for (size_t i = 0; i < tight_.size(); ++i) {
    incident_[at(filled_[at(tight_[i].first)]++)] = static_cast<int32_t>(i);
    incident_[at(filled_[at(tight_[i].second)]++)] = static_cast<int32_t>(i);
  }
  pruned_.assign(tight_.size(), 0);
  mergedInto_.assign(tight_.size(), -1);
  settled_.assign(at(n), 0);
  pending_.clear();
  for (int32_t k = 0; k < n; ++k) {
    if (degree_[at(k)] <= 2) pending_.push_back(k);
  }
  double leftOver = 0.0;
  while (!pending_.empty()) {
    const int32_t v = pending_.back();
    pending_.pop_back();
    if (settled_[at(v)] != 0) continue;
    if (degree_[at(v)] == 0) {
      // Alone: a supply nothing takes.
      if (held_[at(v)] > 0.0) leftOver += held_[at(v)];
      settle(v);
    } else if (degree_[at(v)] == 1) {
      leftOver += settleLeaf(v);
    } else if (degree_[at(v)] == 2) {
      bypass(v);
    }
  }
  return leftOver;
}

// Hands a leaf's force to its neighbour along its one inequality; answers the supply it keeps.
double ForceBalance::settleLeaf(int32_t v) {
  int32_t k = -1;
  holdingInequalities(v, &k, 1);
  pruned_[at(k)] = 1;
  const Tight& t = tight_[at(k)];
  const bool pointsAway = t.first == v;
  const int32_t other = pointsAway ? t.second : t.first;
  double kept = 0.0;
  // A supply passes along an inequality pointing away, a demand draws along one pointing in.
  if ((held_[at(v)] > 0.0) == pointsAway) {
    held_[at(other)] += held_[at(v)];
  } else if (held_[at(v)] > 0.0) {
    kept = held_[at(v)];
  }
  settle(v);
  loosen(other, 1);
  return kept;
}

// A variable between an inequality pointing in and one pointing out leaves one inequality from
// the first's far end to the second's; a variable both point in to or out from stays.
void ForceBalance::bypass(int32_t v) {
  int32_t held[2] = {-1, -1};
  if (holdingInequalities(v, held, 2) != 2 || held[0] == held[1]) return;
  int32_t in = held[0];
  int32_t out = held[1];
  if (tight_[at(in)].second != v) std::swap(in, out);
  if (tight_[at(in)].second != v || tight_[at(out)].first != v) return;
  const int32_t from = tight_[at(in)].first;
  const int32_t to = tight_[at(out)].second;
  if (held_[at(v)] > 0.0) {
    held_[at(to)] += held_[at(v)];
  } else {
    held_[at(from)] += held_[at(v)];
  }
  settle(v);
  pruned_[at(out)] = 1;
  if (from == to) {
    // A cycle through v carries nothing.
    pruned_[at(in)] = 1;
    loosen(from, 2);
    return;
  }
  tight_[at(in)].second = to;
  mergedInto_[at(out)] = in;
}

void ForceBalance::settle(int32_t v) {
  held_[at(v)] = 0.0;
  degree_[at(v)] = 0;
  settled_[at(v)] = 1;
}

// A variable that lost inequalities may have become a leaf or a link of a chain.
void ForceBalance::loosen(int32_t v, int32_t lost) {
  degree_[at(v)] -= lost;
  if (degree_[at(v)] <= 2) pending_.push_back(v);
}

// Up to `most` of the inequalities still holding v, each as the one it has become.
int32_t ForceBalance::holdingInequalities(int32_t v, int32_t* found, int32_t most) {
  int32_t count = 0;
  for (int32_t i = incidentStart_[at(v)]; i < incidentStart_[at(v) + 1] && count < most; ++i) {
    int32_t k = incident_[at(i)];
    while (mergedInto_[at(k)] >= 0) k = mergedInto_[at(k)];
    if (pruned_[at(k)] == 0) found[count++] = k;
  }
  return count;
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
  // No way to a taker is longer than the vertices left in the network: a vertex labelled that
  // far has none, however many variables were settled before.
  unreachable_ = static_cast<int32_t>(std::count_if(head_.begin(), head_.end(), [](int32_t a) { return a >= 0; }));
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
    // Relabelling one variable at a time drifts from the true distances, and surplus that can
    // no longer reach a taker climbs one step per relabel; measuring them all again costs one
    // sweep over the arcs, taken whenever the relabels have looked at as many arcs.
    if (relabelWork_ >= arcs_.size()) labelFromSink();
  }
  return excess_[at(sink_)];
}

// Every vertex's distance to the sink over arcs with room; those that cannot reach it (the
// source among them) are unreachable. The walk over arcs restarts from each vertex's first.
void ForceBalance::labelFromSink() {
  label_.assign(head_.size(), unreachable_);
  current_.assign(head_.begin(), head_.end());
  relabelWork_ = 0;
  std::vector<int32_t>& queue = queue_;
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
    ++relabelWork_;
  }
  label_[at(v)] = std::min(nearest + 1, unreachable_);
  current_[at(v)] = head_[at(v)];
}

}  // namespace funcmin
