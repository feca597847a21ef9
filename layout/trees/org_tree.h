#pragma once
// Organisation-chart layout of a group of nodes and supports that forms a tree.
#include <memory>
#include <vector>

#include "trees/org_objects.h"

class OrgTree : public OrgObject {
 public:
  OrgTree() = default;
  ~OrgTree() override;

  // Nodes 0..N-1 (top-left x, y and size), supports N..N+S-1 (points sx, sy; vertical[i] != 0
  // for a trunk) and E directed father-to-son edges. True when the group forms a tree rooted at
  // a node and it could be arranged: the arrays then hold the new places, the root's top-left
  // corner at (0, 0). Otherwise false and the arrays stay as they were.
  bool Layout(int gap, int N, int S, int E, int* x, int* y, int* w, int* h, int* sx, int* sy, int* vertical,
              int* from, int* to);

  // The sons of an object in arrangement order: the left part first, then the right part.
  std::vector<OrgBaseNode*> LeftSons(int object) const;
  std::vector<OrgBaseNode*> RightSons(int object) const;
  std::vector<OrgBaseNode*> Sons(int object) const;
  int Half() const { return m_; }

 private:
  bool buildFathers(int E, const int* from, const int* to, const int* vertical);
  int findRoot() const;
  bool reachesAll(int root) const;
  void computeKeys(const int* x, const int* y, const int* w, const int* h, const int* sx, const int* sy);
  void orderSons();
  void createObjects(const int* w, const int* h);
  void placeFrom(OrgBaseNode& object);
  std::vector<OrgBaseNode*> sonsBetween(int begin, int end) const;

  int count_ = 0;
  int nodeCount_ = 0;
  int m_ = 0;
  std::vector<int> father_;
  std::vector<char> vertical_;
  std::vector<int> supportSons_;
  std::vector<int> continuation_;
  std::vector<int> sonStart_, sonLeftEnd_, sonEnd_;
  std::vector<int> sons_;
  std::vector<int> keys_;
  std::vector<int> sides_;
  std::vector<std::unique_ptr<OrgBaseNode>> objects_;
};
