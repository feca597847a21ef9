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

// A stalled descent often stands where it stood at the last weighing, or moved by a rounding
// error that leaves every force and every tight inequality as they were; degenerate linear
// problems stall so for as many rounds as they have variables. The same network gives the
// same answer, so only a network of its own is weighed.
bool ForceBalance::holds(const MinimisationProblem& problem, const std::vector<double>& x,
                         const std::vector<double>& force, double slack) {
  build(problem, x, force);
  if (sameAsWeighed(problem.n, force, slack)) return held_;
  weighedArcs_ = arcs_;
  weighedHead_ = head_;
  weighedForce_.assign(force.begin(), force.begin() + problem.n);
  weighedSlack_ = slack;
  weighed_ = true;
  held_ = weigh(problem.n, force, slack);
  return held_;
}

bool ForceBalance::sameAsWeighed(int32_t n, const std::vector<double>& force, double slack) const {
  const auto sameArc = [](const Arc& a, const Arc& b) { return a.to == b.to && a.next == b.next && a.room == b.room; };
  return weighed_ && slack == weighedSlack_ && head_ == weighedHead_ &&
         std::equal(arcs_.begin(), arcs_.end(), weighedArcs_.begin(), weighedArcs_.end(), sameArc) &&
         std::equal(force.begin(), force.begin() + n, weighedForce_.begin(), weighedForce_.end());
}

bool ForceBalance::weigh(int32_t n, const std::vector<double>& force, double slack) {
  if (!componentsBalanced(n, force, slack)) return false;
  double carried = 0.0;
  while (levelled()) {
    std::copy(head_.begin(), head_.end(), current_.begin());
    for (double sent = augment(); sent > 0.0; sent = augment()) carried += sent;
  }
  return supply_ - carried <= slack;
}

// Arcs 2j and 2j + 1 are partners: room given up by one is room gained by the other.
void ForceBalance::build(const MinimisationProblem& problem, const std::vector<double>& x,
                         const std::vector<double>& force) {
  source_ = problem.n;
  sink_ = problem.n + 1;
  head_.assign(at(problem.n) + 2, -1);
  current_.resize(head_.size());
  level_.resize(head_.size());
  arcs_.clear();
  supply_ = 0.0;
  for (int32_t k = 0; k < problem.n; ++k) {
    const double f = force[at(k)];
    if (f > kNoRoom) {
      addArc(source_, k, f);
      supply_ += f;
    } else if (f < -kNoRoom) {
      addArc(k, sink_, -f);
    }
  }
  for (int32_t k = 0; k < problem.m; ++k) {
    const int32_t first = problem.iFirst[k];
    const int32_t second = problem.iSecond[k];
    if (problem.iBound[k] + problem.tolV >= x[at(second)] - x[at(first)]) addArc(first, second, kUnlimited);
  }
}

// The flow can only carry force within a set of variables joined by tight inequalities, so
// each such set must sum to nothing; most points that are no minimum fail here already.
bool ForceBalance::componentsBalanced(int32_t n, const std::vector<double>& force, double slack) {
  joined_.resize(at(n));
  for (int32_t k = 0; k < n; ++k) joined_[at(k)] = k;
  for (int32_t v = 0; v < n; ++v) {
    for (int32_t a = head_[at(v)]; a >= 0; a = arcs_[at(a)].next) {
      const int32_t w = arcs_[at(a)].to;
      if (w < n) joined_[at(representative(v))] = representative(w);
    }
  }
  sum_.assign(at(n), 0.0);
  for (int32_t k = 0; k < n; ++k) sum_[at(representative(k))] += force[at(k)];
  return std::all_of(sum_.begin(), sum_.end(), [slack](double s) { return std::fabs(s) <= slack; });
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

// Levels by breadth-first distance from the source over arcs with room; answers whether the
// sink is reached. Variables as far as the sink or farther lie on no shortest path to it and
// are left without a level.
bool ForceBalance::levelled() {
  std::fill(level_.begin(), level_.end(), -1);
  queue_.clear();
  queue_.push_back(source_);
  level_[at(source_)] = 0;
  for (size_t taken = 0; taken < queue_.size(); ++taken) {
    const int32_t v = queue_[taken];
    if (level_[at(sink_)] >= 0 && level_[at(v)] >= level_[at(sink_)]) break;
    for (int32_t a = head_[at(v)]; a >= 0; a = arcs_[at(a)].next) {
      const Arc& arc = arcs_[at(a)];
      if (arc.room <= kNoRoom || level_[at(arc.to)] >= 0) continue;
      level_[at(arc.to)] = level_[at(v)] + 1;
      queue_.push_back(arc.to);
    }
  }
  return level_[at(sink_)] >= 0;
}

// Follows arcs with room along rising levels from the source to the sink, retreating from
// dead ends, and sends along the path found what its narrowest arc has room for; answers
// that amount, 0 when no path is left at these levels.
double ForceBalance::augment() {
  path_.clear();
  int32_t v = source_;
  while (v != sink_) {
    int32_t& a = current_[at(v)];
    while (a >= 0 && (arcs_[at(a)].room <= kNoRoom || level_[at(arcs_[at(a)].to)] != level_[at(v)] + 1)) {
      a = arcs_[at(a)].next;
    }
    if (a >= 0) {
      path_.push_back(a);
      v = arcs_[at(a)].to;
      continue;
    }
    if (path_.empty()) return 0.0;
    level_[at(v)] = -1;
    v = arcs_[at(path_.back() ^ 1)].to;
    path_.pop_back();
  }
  double amount = kUnlimited;
  for (int32_t a : path_) amount = std::min(amount, arcs_[at(a)].room);
  for (int32_t a : path_) {
    arcs_[at(a)].room -= amount;
    arcs_[at(a ^ 1)].room += amount;
  }
  return amount;
}

}  // namespace funcmin
