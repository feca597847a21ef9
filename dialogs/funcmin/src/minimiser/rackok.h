#pragma once

#include <cstdint>
#include <vector>

namespace funcmin {

// The tree solver of the release test. Over a forest of active inequalities it carries each
// variable's force towards the roots by eliminating leaves, records which inequalities carry
// a force (and so tie their ends together), and marks with 0 every variable that a positive
// force drags along, with 1 every other.
class rackok {
 public:
  rackok(int32_t vertexCount, int32_t edgeCapacity);

  // Serves another problem size; the room already taken is kept.
  void resize(int32_t vertexCount);
  void clear();
  // The arc a -> b (forward) and its twin b -> a; lists are newest first.
  void addEdge(int32_t a, int32_t b);
  void setValues(const double* values);
  // Once after the edges are added: the elimination uses up their count.
  void solve(uint8_t* marks);

 private:
  struct Vertex {
    int32_t firstArc = -1;
    int32_t degree = 0;  // counted as edges are added, used up by the leaf elimination
    double value = 0.0;
  };
  struct Arc {
    int32_t target;
    int32_t next;
    int32_t twin;
    bool used;
    bool forward;
  };

  void eliminateLeaves();
  void markDragged(uint8_t* marks);
  int32_t firstUnusedArc(int32_t v) const;

  std::vector<Vertex> vertices_;
  std::vector<Arc> arcs_;
  std::vector<int32_t> stack_;
};

}  // namespace funcmin
