#include "difference/difference_constraints.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "difference/cycle_levelling.h"
#include "difference/strong_components.h"
#include "funcmin/quadratic_optimization.h"

namespace funcmin {

namespace {

double zeroIfTiny(double value, double epsilon) { return std::fabs(value) < epsilon ? 0.0 : value; }

}  // namespace

DifferenceConstraints::DifferenceConstraints(int32_t vertexCount)
    : vertexCount_(vertexCount),
      outEdges_(at(vertexCount)),
      inEdges_(at(vertexCount)),
      parent_(at(vertexCount), -1),
      parentEdge_(at(vertexCount), nullptr),
      depth_(at(vertexCount), 0),
      outMark_(at(vertexCount)),
      inMark_(at(vertexCount), 0) {
  activeVertices_.init(vertexCount);
  children_.init(vertexCount);
  commit();
}

void DifferenceConstraints::addConstraint(int32_t p, int32_t q, double minimum, double preferred) {
  minimum = zeroIfTiny(minimum, epsilon);
  preferred = zeroIfTiny(preferred, epsilon);
  if (preferred < minimum) preferred = minimum;
  adj& edge = *outEdges_[at(p)].push_back(adj{q, -preferred, -minimum, -preferred});
  inEdges_[at(q)].push_back(in_adj{p, &edge});
  if (potential_ && potential_[at(p)] + edge.weight < potential_[at(q)]) activeVertices_.insert(p);
}

const double* DifferenceConstraints::solve() { return potential_ ? laterSolve() : firstSolve(); }

const double* DifferenceConstraints::firstSolve() {
  if (!valuesUsable()) return nullptr;
  ComponentOrder order = findComponents(outEdges_);
  potential_ = std::make_unique<double[]>(at(vertexCount_));
  activeVertices_.reset();
  for (const std::vector<int32_t>& component : order.components) {
    activeVertices_.insertAll(component);
    if (!scanActive(order.split)) {
      reset();
      return nullptr;
    }
    for (int32_t u : component) {
      for (OutEdgePosition it = order.split[at(u)]; !(it == outEdges_[at(u)].end()); ++it) {
        relax(u, *it);
      }
    }
  }
  if (!settleViolatedEdges()) {
    reset();
    return nullptr;
  }
  commit();
  return potential_.get();
}

const double* DifferenceConstraints::laterSolve() {
  std::unique_ptr<double[]> saved = std::move(potential_);
  potential_ = std::make_unique<double[]>(at(vertexCount_));
  std::copy_n(saved.get(), at(vertexCount_), potential_.get());
  const std::vector<int32_t> savedParent = parent_;
  const std::vector<adj*> savedParentEdge = parentEdge_;
  const std::vector<int32_t> savedDepth = depth_;
  if (valuesUsable() && scanActive(listEnds()) && settleViolatedEdges()) {
    commit();
    return potential_.get();
  }
  potential_ = std::move(saved);
  parent_ = savedParent;
  parentEdge_ = savedParentEdge;
  rebuildChildren();
  depth_ = savedDepth;
  rollBackEdges();
  return nullptr;
}

// Above the largest total of separations the labels grow so large that the tolerance of 0.0001
// is no longer resolved by a double, and the scans could no longer tell a tight edge from a
// violated one.
bool DifferenceConstraints::valuesUsable() {
  double total = 0.0;
  for (OutEdgeList& list : outEdges_) {
    for (OutEdgePosition it = list.begin(); !(it == list.end()); ++it) {
      if (!std::isfinite(it->minWeight) || !std::isfinite(it->maxWeight)) return false;
      total += std::max(std::fabs(it->minWeight), std::fabs(it->maxWeight));
    }
  }
  return total <= kLargestSeparationTotal;
}

bool DifferenceConstraints::scanActive(const std::vector<OutEdgePosition>& limit) {
  double* x = potential_.get();
  while (!activeVertices_.empty()) {
    const int32_t u = activeVertices_.pop();
    for (OutEdgePosition it = outEdges_[at(u)].begin(); !(it == limit[at(u)]); ++it) {
      adj& e = *it;
      const int32_t r = e.to;
      if (x[r] - epsilon >= x[u] + e.weight) {
        if (closesCycle(u, r)) {
          if (!fixNegativeCycle(u, r, e)) return false;
        } else {
          unlinkSubtree();
          activeVertices_.insert(r);
          relax(u, e);
        }
      } else {
        e.weight = std::max(x[r] - x[u], e.minWeight);
      }
    }
  }
  return true;
}

// The scans can leave edges violated: a fixed cycle activates only the best source into its
// raised subtree, which may close another cycle instead of relaxing the edge; a settled
// component is not scanned past its split again; a vertex unlinked from a raised subtree
// drops back to 0 without a scan of its own edges. Such edges are found here and scanned
// until none is left.
bool DifferenceConstraints::settleViolatedEdges() {
  const double* x = potential_.get();
  for (;;) {
    for (int32_t u = 0; u < vertexCount_; ++u) {
      for (OutEdgePosition it = outEdges_[at(u)].begin(); !(it == outEdges_[at(u)].end()); ++it) {
        if (x[it->to] - epsilon >= x[u] + it->weight) {
          activeVertices_.insert(u);
          break;
        }
      }
    }
    if (activeVertices_.empty()) return true;
    if (!scanActive(listEnds())) return false;
  }
}

void DifferenceConstraints::relax(int32_t u, adj& e) {
  double* x = potential_.get();
  const int32_t r = e.to;
  if (x[u] + e.weight < x[r]) {
    x[r] = x[u] + e.weight;
    setParent(u, r, e);
  }
}

void DifferenceConstraints::setParent(int32_t u, int32_t v, adj& e) {
  if (parent_[at(v)] != -1) children_.remove(parent_[at(v)], v);
  children_.append(u, v);
  parent_[at(v)] = u;
  parentEdge_[at(v)] = &e;
  depth_[at(v)] = depth_[at(u)] + 1;
}

// The edge v -> r closes a cycle when v hangs below r. Relaxing it takes r's subtree down anyway,
// so the subtree is gathered (into subtree_) and searched for v: walking up from v instead
// took as many steps as v hung below r, which long chains of separations made as deep as
// the problem is large, at every relaxation.
bool DifferenceConstraints::closesCycle(int32_t v, int32_t r) {
  gatherSubtree(r);
  return v == r || std::find(subtree_.begin(), subtree_.end(), v) != subtree_.end();
}

// Every vertex below r, level by level.
void DifferenceConstraints::gatherSubtree(int32_t r) {
  subtree_.clear();
  int32_t y = r;
  for (size_t taken = 0;; ++taken) {
    for (int32_t c = children_.first(y); c != -1; c = children_.next(c)) subtree_.push_back(c);
    if (taken == subtree_.size()) return;
    y = subtree_[taken];
  }
}

// The gathered subtree hangs from the implicit root again.
void DifferenceConstraints::unlinkSubtree() {
  for (int32_t c : subtree_) {
    activeVertices_.erase(c);
    children_.remove(parent_[at(c)], c);
    parent_[at(c)] = -1;
    potential_[at(c)] = 0.0;
  }
}

bool DifferenceConstraints::fixNegativeCycle(int32_t v, int32_t r, adj& e) {
  const double* x = potential_.get();
  const size_t cycleLength = at(depth_[at(v)] - depth_[at(r)] + 1);
  std::vector<CycleEdge> entries;
  entries.reserve(cycleLength + 1);
  const auto addEntry = [&](adj* edge) {
    entries.push_back(CycleEdge{edge, zeroIfTiny(edge->maxWeight - edge->weight, epsilon)});
  };
  for (int32_t t = v; t != r && entries.size() + 1 < cycleLength; t = parent_[at(t)]) {
    addEntry(parentEdge_[at(t)]);
  }
  addEntry(&e);
  assert(entries.size() == cycleLength);
  const double cycleWeight = e.weight + x[v] - x[r];
  entries.push_back(CycleEdge{nullptr, 0.0});
  if (!levelCycle(entries, cycleWeight, epsilon)) return false;
  recomputeSubtree(r);
  return true;
}

void DifferenceConstraints::recomputeSubtree(int32_t r) {
  double* x = potential_.get();
  gatherSubtree(r);
  for (int32_t c : subtree_) x[c] = x[parent_[at(c)]] + parentEdge_[at(c)]->weight;
  for (int32_t c : subtree_) {
    const int32_t y = parent_[at(c)];
    depth_[at(c)] = depth_[at(y)] + 1;
    double best = x[c];
    int32_t bestSource = y;
    for (const in_adj& incoming : inEdges_[at(c)]) {
      const double reach = x[incoming.from] + incoming.edge->weight;
      if (reach < best) {
        best = reach;
        bestSource = incoming.from;
      }
    }
    if (best < x[c]) activeVertices_.insert(bestSource);
  }
}

void DifferenceConstraints::commit() {
  for (int32_t v = 0; v < vertexCount_; ++v) {
    outMark_[at(v)] = outEdges_[at(v)].end();
    inMark_[at(v)] = inEdges_[at(v)].size();
  }
}

void DifferenceConstraints::reset() {
  potential_.reset();
  std::fill(parent_.begin(), parent_.end(), -1);
  std::fill(parentEdge_.begin(), parentEdge_.end(), nullptr);
  std::fill(depth_.begin(), depth_.end(), 0);
  children_.clearAll();
  activeVertices_.reset();
}

void DifferenceConstraints::rebuildChildren() {
  children_.clearAll();
  for (int32_t v = 0; v < vertexCount_; ++v) {
    if (parent_[at(v)] != -1) children_.append(parent_[at(v)], v);
  }
}

void DifferenceConstraints::rollBackEdges() {
  for (int32_t v = 0; v < vertexCount_; ++v) {
    outEdges_[at(v)].truncate(outMark_[at(v)]);
    inEdges_[at(v)].resize(inMark_[at(v)]);
  }
}

std::vector<OutEdgePosition> DifferenceConstraints::listEnds() {
  std::vector<OutEdgePosition> ends(at(vertexCount_));
  for (int32_t v = 0; v < vertexCount_; ++v) ends[at(v)] = outEdges_[at(v)].end();
  return ends;
}

}  // namespace funcmin
