#pragma once
// Maximum flows and minimum cuts in an undirected network with real capacities: push-relabel,
// highest active label first, with relabelling across gaps.
#include <cstdint>
#include <vector>

class racejs {
 public:
  racejs(int n, int m);

  // Adds the arcs u -> v and v -> u, each the other's reverse, both with the given capacity.
  void AddEdge(int u, int v, double capacity);
  // Value of a maximum flow from source to sink. Afterwards every vertex from which the sink
  // can no longer be reached carries the label n. Throws GLayoutError when memory runs out.
  double MaxFlow(int source, int sink);
  // One byte per vertex: 1 on the source side of the minimum cut of the last MaxFlow.
  void MarkItemsByGroup(uint8_t* marks) const;

 private:
  struct Vertex {
    int first = -1;
    int current = -1;
    double excess = 0;
    int next = -1;
    int previous = -1;
    int label = 0;
  };
  struct Arc {
    double residual;
    int head;
    int next;
    int reverse;
    double capacity;
  };
  struct Bucket {
    int active = -1;
    int inactive = -1;
  };

  void prepare(int source, int sink);
  void run();
  void discharge(int v);
  void relabel(int v, int oldLabel);
  void clearGap(int label);
  void pushActive(int v, int label);
  void addInactive(int v, int label);
  void removeInactive(int v, int label);
  void ensureBucket(int label);

  int n_;
  std::vector<Vertex> vertices_;
  std::vector<Arc> arcs_;
  std::vector<Bucket> buckets_;
  int highestActive_ = 0;
  int highestLabel_ = 0;
};

// Gomory-Hu cut tree of an undirected graph with unit capacities: for vertices 1..n-1 the
// parent in the tree (vertex 0 is the root) and the minimum cut value to it.
void GomoryHuTree(int n, int m, const int* first, const int* second, int* parent, int* cut);
