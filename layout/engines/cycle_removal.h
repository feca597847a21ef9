#pragma once
// Greedy choice of the edges to keep so that a directed graph becomes acyclic: the vertices are
// ordered sinks-right, sources-left, then by the largest out-degree surplus, and the edges that
// point forward in that order are kept. The layered layouts call it before assigning layers.
#include <cstdint>
#include <vector>

class GreedyCycleRemoval {
 public:
  // Borrows tails and heads (m entries each, ends in 0..n-1) until Run returns.
  GreedyCycleRemoval(int32_t n, int32_t m, const int32_t* tails, const int32_t* heads);

  // keep[i] := 1 when edge i points forward in the order, 0 when it points backward or is a
  // self-loop. The kept edges form no cycle.
  void Run(char* keep);

 private:
  struct Arc {
    int32_t other;
    int32_t next;
    int32_t previous;
  };
  struct Vertex {
    int32_t firstOut = -1;
    int32_t firstIn = -1;
    int32_t outDegree = 0;
    int32_t inDegree = 0;
    int32_t bucket = -1;  // -1: in none
    int32_t next = -1;
    int32_t previous = -1;
    bool everBucketed = false;
    bool removed = false;
  };

  void BuildArcs();
  void Unlink(int32_t& first, std::vector<Arc>& arcs, int32_t arc);
  void PutIntoBucket(int32_t v, int32_t bucket);
  void TakeFromBucket(int32_t v);
  void Rebucket(int32_t v);
  void RemoveVertex(int32_t v, bool toLeft);
  bool BucketRemainingVertices();

  int32_t n_;
  int32_t m_;
  const int32_t* tails_;
  const int32_t* heads_;
  std::vector<Vertex> vertices_;
  std::vector<Arc> outArcs_;  // by edge number
  std::vector<Arc> inArcs_;
  std::vector<int32_t> bucketHeads_;
  int32_t deltaOffset_ = 0;  // bucket index = out-degree - in-degree + the largest in-degree
  int32_t sinkBucket_ = 0;
  int32_t sourceBucket_ = 0;
  int32_t highest_ = 0;
};
