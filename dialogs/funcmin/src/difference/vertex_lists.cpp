/*
 * Keeps vertex numbers in doubly linked lists stored in index arrays: one queue of active
 * vertices, and one list of children per tree vertex. Both classes work through the same two link
 * helpers, where -1 stands for no neighbour or an empty end. Sizes come from init, which has to
 * run before any vertex is linked.
 */
#include "difference/vertex_lists.h"

#include <cassert>

#include "containers/index.h"

namespace funcmin {

namespace {

// Links `v` at the back of a doubly linked list kept in index arrays.
void linkBack(int32_t v, int32_t& front, int32_t& back, std::vector<int32_t>& next,
              std::vector<int32_t>& previous) {
  next[at(v)] = -1;
  previous[at(v)] = back;
  if (back >= 0) {
    next[at(back)] = v;
  } else {
    front = v;
  }
  back = v;
}

// `v` must be in this very list. An unlinked vertex has -1 on both sides and would pass for the
// only member, so front and back would both become -1 and the real members would be lost.
void unlinkFrom(int32_t v, int32_t& front, int32_t& back, std::vector<int32_t>& next,
                std::vector<int32_t>& previous) {
  const int32_t before = previous[at(v)];
  const int32_t after = next[at(v)];
  if (before >= 0) {
    next[at(before)] = after;
  } else {
    front = after;
  }
  if (after >= 0) {
    previous[at(after)] = before;
  } else {
    back = before;
  }
  next[at(v)] = previous[at(v)] = -1;
}

}  // namespace

void ActiveVertices::init(int32_t vertexCount) {
  next_.assign(at(vertexCount), -1);
  previous_.assign(at(vertexCount), -1);
  active_.assign(at(vertexCount), 0);
  front_ = back_ = -1;
}

void ActiveVertices::insert(int32_t v) {
  if (active_[at(v)]) return;
  active_[at(v)] = 1;
  linkBack(v, front_, back_, next_, previous_);
}

void ActiveVertices::insertAll(const std::vector<int32_t>& vertices) {
  for (int32_t v : vertices) insert(v);
}

void ActiveVertices::erase(int32_t v) {
  if (active_[at(v)]) unlink(v);
}

// The flag is cleared along with the links, so a popped vertex can be inserted again at once and
// then goes to the back.
int32_t ActiveVertices::pop() {
  assert(!empty());
  const int32_t v = front_;
  unlink(v);
  return v;
}

void ActiveVertices::reset() { init(static_cast<int32_t>(active_.size())); }

void ActiveVertices::unlink(int32_t v) {
  active_[at(v)] = 0;
  unlinkFrom(v, front_, back_, next_, previous_);
}

void TreeChildren::init(int32_t vertexCount) {
  first_.assign(at(vertexCount), -1);
  last_.assign(at(vertexCount), -1);
  next_.assign(at(vertexCount), -1);
  previous_.assign(at(vertexCount), -1);
}

// A child has a single pair of links shared by all parents, so it must be removed from its old
// parent first.
void TreeChildren::append(int32_t parent, int32_t child) {
  linkBack(child, first_[at(parent)], last_[at(parent)], next_, previous_);
}

void TreeChildren::remove(int32_t parent, int32_t child) {
  unlinkFrom(child, first_[at(parent)], last_[at(parent)], next_, previous_);
}

void TreeChildren::clearAll() { init(static_cast<int32_t>(first_.size())); }

}  // namespace funcmin
