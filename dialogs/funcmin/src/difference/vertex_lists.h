#pragma once

#include <cstdint>
#include <vector>

#include "containers/index.h"

namespace funcmin {

// The vertices whose out-edges still have to be scanned, first in, first out. Membership,
// append and removal of any vertex are constant time; a vertex is never held twice.
class ActiveVertices {
 public:
  void init(int32_t vertexCount);
  void insert(int32_t v);
  void insertAll(const std::vector<int32_t>& vertices);
  void erase(int32_t v);
  int32_t pop();
  bool empty() const { return front_ < 0; }
  void reset();

 private:
  void unlink(int32_t v);

  std::vector<int32_t> next_;
  std::vector<int32_t> previous_;
  std::vector<uint8_t> active_;
  int32_t front_ = -1;
  int32_t back_ = -1;
};

// The children of every vertex of a shortest-path tree, each list in the order the
// children were linked, with constant-time removal of any child.
class TreeChildren {
 public:
  void init(int32_t vertexCount);
  void append(int32_t parent, int32_t child);
  void remove(int32_t parent, int32_t child);
  void clearAll();
  int32_t first(int32_t parent) const { return first_[at(parent)]; }
  int32_t next(int32_t child) const { return next_[at(child)]; }

 private:
  std::vector<int32_t> first_;
  std::vector<int32_t> last_;
  std::vector<int32_t> next_;
  std::vector<int32_t> previous_;
};

}  // namespace funcmin
