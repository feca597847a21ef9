/*
 * Finds which variables move together under their forces in a forest of active inequalities. The
 * caller sizes or clears the solver, adds the edges, sets the values and then calls solve(), which
 * first gathers forces from the leaves inwards and then spreads marks along the arcs that are
 * forward by then. Both passes work on the same vertices, arcs and stack.
 */
#include "minimiser/rackok.h"

#include "minimiser/problem.h"

namespace funcmin {

rackok::rackok(int32_t vertexCount, int32_t edgeCapacity) : vertices_(at(vertexCount)) {
  arcs_.reserve(2 * at(edgeCapacity));
  stack_.reserve(at(vertexCount));
}

void rackok::resize(int32_t vertexCount) {
  vertices_.resize(at(vertexCount));
  // Vertices that survive the resize would otherwise still point at arcs of the previous problem.
  clear();
}

void rackok::clear() {
  for (Vertex& v : vertices_) v = Vertex{};
  arcs_.clear();
}

void rackok::addEdge(int32_t a, int32_t b) {
  const auto forwardArc = static_cast<int32_t>(arcs_.size());
  arcs_.push_back(Arc{b, vertices_[at(a)].firstArc, forwardArc + 1, false, true});
  vertices_[at(a)].firstArc = forwardArc;
  ++vertices_[at(a)].degree;
  arcs_.push_back(Arc{a, vertices_[at(b)].firstArc, forwardArc, false, false});
  vertices_[at(b)].firstArc = forwardArc + 1;
  ++vertices_[at(b)].degree;
}

void rackok::setValues(const double* values) {
  for (size_t v = 0; v < vertices_.size(); ++v) vertices_[v].value = values[v];
}

void rackok::solve(uint8_t* marks) {
  eliminateLeaves();
  markDragged(marks);
}

int32_t rackok::firstUnusedArc(int32_t v) const {
  int32_t a = vertices_[at(v)].firstArc;
  while (a >= 0 && arcs_[at(a)].used) a = arcs_[at(a)].next;
  return a;
}

void rackok::eliminateLeaves() {
  stack_.clear();
  for (size_t v = 0; v < vertices_.size(); ++v) {
    if (vertices_[v].degree == 1) stack_.push_back(static_cast<int32_t>(v));
  }
  while (!stack_.empty()) {
    const int32_t leaf = stack_.back();
    const int32_t a = firstUnusedArc(leaf);
    if (a < 0) {
      stack_.pop_back();
      continue;
    }
    Arc& arc = arcs_[at(a)];
    Vertex& source = vertices_[at(leaf)];
    Vertex& target = vertices_[at(arc.target)];
    // For a single edge 0 -> 1 with values 3 and -1, vertex 1 is taken first and hands its -1 to
    // vertex 0, which ends at 2 and later drags vertex 1 along.
    const double force = source.value;
    // The inequality carries the leaf's force when the force pushes against it.
    if ((force > 0) == arc.forward) {
      arcs_[at(arc.twin)].forward = true;
      source.value = 0.0;
      target.value += force;
    }
    // Keeps the target from sending its force back over this edge when it becomes a leaf itself.
    arcs_[at(arc.twin)].used = true;
    // A degree falling from 2 to 1 makes the target the next leaf, and it takes the finished
    // leaf's place on the stack.
    if (target.degree-- == 2) {
      stack_.back() = arc.target;
    } else {
      stack_.pop_back();
    }
  }
}

void rackok::markDragged(uint8_t* marks) {
  stack_.clear();
  for (size_t v = 0; v < vertices_.size(); ++v) {
    const bool pushedUp = vertices_[v].value > 0;
    marks[v] = pushedUp ? 0 : 1;
    if (pushedUp) stack_.push_back(static_cast<int32_t>(v));
  }
  while (!stack_.empty()) {
    const int32_t v = stack_.back();
    stack_.pop_back();
    for (int32_t a = vertices_[at(v)].firstArc; a >= 0; a = arcs_[at(a)].next) {
      const Arc& arc = arcs_[at(a)];
      if (arc.forward && marks[at(arc.target)] == 1) {
        marks[at(arc.target)] = 0;
        stack_.push_back(arc.target);
      }
    }
  }
}

}  // namespace funcmin
