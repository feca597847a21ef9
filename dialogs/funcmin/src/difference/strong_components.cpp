/*
 * Finds the strongly connected components of the graph held in the out-edge lists and returns them
 * in topological order. During the walk it also reorders each list, so that edges staying inside
 * the component come before the vertex's split and edges leaving it come after. The depth-first
 * search keeps its own stacks, so a long chain of edges does not deepen the call stack.
 */
#include "difference/strong_components.h"

#include <algorithm>

#include "containers/index.h"

namespace funcmin {

namespace {

// An iterative Tarjan search. Lowlinks propagate over every edge; a finished vertex gets
// lowlink n, so edges into finished components never lower anything.
class ComponentSearch {
 public:
  explicit ComponentSearch(std::vector<OutEdgeList>& outEdges)
      : outEdges_(outEdges),
        n_(static_cast<int32_t>(outEdges.size())),
        index_(outEdges.size(), -1),
        lowlink_(outEdges.size(), 0),
        caller_(outEdges.size(), -1) {
    result_.split.resize(outEdges.size());
  }

  ComponentOrder run() {
    for (int32_t s = 0; s < n_; ++s) {
      if (index_[at(s)] == -1) searchFrom(s);
    }
    // Components complete in reverse topological order.
    std::reverse(result_.components.begin(), result_.components.end());
    return std::move(result_);
  }

 private:
  void searchFrom(int32_t v) {
    OutEdgePosition it = visit(v);
    for (;;) {
      if (!(it == outEdges_[at(v)].end())) {
        const int32_t w = it->to;
        if (index_[at(w)] == -1) {
          caller_[at(w)] = v;
          iterators_.push_back(it);
          v = w;
          it = visit(v);
        } else {
          followEdge(v, w, it);
        }
        continue;
      }
      // Collecting comes before the caller follows its edge to v, because the lowlink n set there
      // marks that edge as leaving the component.
      if (lowlink_[at(v)] == index_[at(v)]) collectComponent(v);
      if (iterators_.empty()) return;
      it = iterators_.back();
      iterators_.pop_back();
      const int32_t w = v;
      v = caller_[at(v)];
      followEdge(v, w, it);
    }
  }

  OutEdgePosition visit(int32_t v) {
    index_[at(v)] = lowlink_[at(v)] = counter_++;
    vertices_.push_back(v);
    result_.split[at(v)] = outEdges_[at(v)].begin();
    return outEdges_[at(v)].begin();
  }

  // Handles the edge v -> w designated by `it` and moves `it` on.
  void followEdge(int32_t v, int32_t w, OutEdgePosition& it) {
    lowlink_[at(v)] = std::min(lowlink_[at(v)], lowlink_[at(w)]);
    OutEdgePosition& split = result_.split[at(v)];
    OutEdgeList& list = outEdges_[at(v)];
    // A finished w lies in another component, so the edge keeps its place behind the split.
    if (lowlink_[at(w)] == n_) {
      ++it;
    } else if (it == split) {
      ++it;
      ++split;
    } else {
      // If A and C stay inside and B leaves, the list A, B, C becomes C, A, B; the split holds
      // node A and so still designates B.
      it = list.move_to_front(it);
      // A split still holding the header would now designate the moved edge, so it steps past it.
      if (split == list.begin()) ++split;
    }
  }

  void collectComponent(int32_t v) {
    std::vector<int32_t>& component = result_.components.emplace_back();
    int32_t w;
    do {
      w = vertices_.back();
      vertices_.pop_back();
      lowlink_[at(w)] = n_;
      component.push_back(w);
    } while (w != v);
  }

  std::vector<OutEdgeList>& outEdges_;
  const int32_t n_;
  std::vector<int32_t> index_;
  std::vector<int32_t> lowlink_;
  std::vector<int32_t> caller_;
  std::vector<int32_t> vertices_;
  // One entry per suspended vertex, still on the edge that led deeper, which is followed on
  // return.
  std::vector<OutEdgePosition> iterators_;
  int32_t counter_ = 0;
  ComponentOrder result_;
};

}  // namespace

ComponentOrder findComponents(std::vector<OutEdgeList>& outEdges) {
  return ComponentSearch(outEdges).run();
}

}  // namespace funcmin
