#pragma once
// The cluster layout: groups of vertices more strongly connected to each other than to the rest
// (found from a Gomory-Hu cut tree) nest into clusters, each drawn as a disc with its members on
// one or two rings; the outer rings are then turned to face the vertices they are joined to, a
// relaxation untangles the drawing inside the discs, and a search moves members where their lines
// cross fewer others.
#include <memory>
#include <vector>

#include "darvik/array_list.h"
#include "funcmin/tgraph.h"

class clusterLayout {
 public:
  clusterLayout(int n, int m);
  ~clusterLayout();

  // Writes the top-left corners of the n vertices; a single vertex goes to (0, 0). Throws
  // GLayoutError, x and y untouched, when an edge end or a size is out of range.
  void Layout(int gap, int* x, int* y, int* w, int* h, int* first, int* second);

 private:
  class CrossingSearch;
  class DiscRelaxation;
  struct Cluster {
    double innerRadius = 0;
    double outerRadius = 0;
    ArrayList<int> inner;
    ArrayList<int> outer;
  };

  void buildHierarchy(const int* first, const int* second, int gap, const int* w, const int* h);
  void joinRoots(int a, int b, double weight);
  void buildRings(int node);
  void collectMembers(int cluster, int node, std::vector<int>& members);
  void buildCluster(int cluster, const std::vector<int>& members);
  double placeOnRing(const std::vector<int>& members, double offset, double& ringRadius);
  void orderRings(const int* first, const int* second);
  static std::vector<int> cycleOrder(const ArrayList<int>& ring, const std::vector<std::vector<int>>& joined,
                                     std::vector<char>& seen);
  void addAttraction(const int* first, const int* second);
  void addArc(int cluster, int u, int v);
  int lowestCommonCluster(int a, int b) const;
  int memberOf(int cluster, int x) const;
  int depth(int x) const;
  void turnAndSpread(int cluster, const std::vector<funcmin::TGraph*>& graphs);
  void turn(int cluster, const std::vector<funcmin::TGraph*>& graphs);
  void spread(int cluster);
  void settleBottomUp(int cluster);
  void settleTopDown(int cluster);
  void untangle(const int* first, const int* second);
  void turnAll();
  int searchFromTurned(const int* first, const int* second);
  int searchFromRelaxed(const int* first, const int* second, bool shaken);
  // Both -1 when the drawing has too many lines to search. `wholeDiscs`: members keep clear of
  // each other's discs, not only of each other's vertices.
  int countCrossings(const int* first, const int* second);
  int reduceCrossings(const int* first, const int* second, bool wholeDiscs);
  // Keeps the relaxed drawing with the fewest crossings, or none when none has fewer.
  void relaxInDiscs(const int* first, const int* second);
  // Relaxes the searched drawing, which crosses `least` lines, once in each shape and searches
  // again from there; keeps each that ends with fewer crossings; returns the count kept.
  int shakeAndSearch(const int* first, const int* second, int least);
  double largestVertexRadius() const;
  double absoluteX(int x) const;
  double absoluteY(int x) const;
  int root() const { return nodeCount_ - 1; }

  int n_;
  int m_;
  std::vector<double> treeWeight_;
  std::vector<int> treeOrder_;
  std::vector<int> hierarchyParent_;
  std::vector<double> mergeWeight_;
  int nodeCount_ = 0;
  std::unique_ptr<funcmin::TGraph> hierarchy_;
  std::unique_ptr<funcmin::TGraph> attractA_, attractB_, attractC_;
  std::vector<double> radius_;
  std::vector<double> relativeX_, relativeY_;
  std::vector<Cluster> clusters_;
  std::vector<int> clusterParent_;
  std::vector<double> span_;
  double blend_ = 0;
  std::vector<char> real_;
  std::vector<double> weight_;
  const int* width_ = nullptr;  // by vertex, while a layout runs
  const int* height_ = nullptr;
  bool countOnWholeUnits_ = false;
};

// Orders spans around the circle without overlap and with the least weighted displacement from
// their wanted starts; returns the starts. The spans are given in cyclic order.
std::vector<double> PlaceIntervals(const std::vector<double>& spans, const std::vector<double>& wanted,
                                   const std::vector<double>& weights);
