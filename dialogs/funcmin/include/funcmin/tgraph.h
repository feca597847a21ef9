#pragma once

#include <cstdint>
#include <vector>

namespace funcmin {

// A directed multigraph stored as arc lists. Arcs are numbered in the order they were
// appended; a vertex's arcs are walked from head[v] along arcs[k].next, newest first.
// When only addEdge is used, edge k consists of arcs 2k and 2k + 1, so an arc's partner
// is its number with the lowest bit flipped. Users keep per-arc data in their own arrays
// and may walk and relink the lists directly.
class TGraph {
 public:
  struct Arc {
    int32_t to;
    int32_t next;  // previous arc of the same source, -1 at the end
  };

  TGraph(int32_t vertexCount, int32_t initialCapacity);

  void clear();
  // Serves another number of vertices, with no arcs; the room for arcs is kept.
  void reset(int32_t vertices);
  void addArc(int32_t from, int32_t to);
  void addEdge(int32_t a, int32_t b);

  int32_t vertexCount;
  int32_t arcCount = 0;
  int32_t capacity;
  int32_t growth;
  std::vector<int32_t> head;
  std::vector<Arc> arcs;

 private:
  void enlarge();
};

}  // namespace funcmin
