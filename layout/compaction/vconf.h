#pragma once
// The visibility configuration of one pass: a variable for every coordinate that may move along
// the pass axis, the separation pairs between variables that see each other, and the write-back.
#include <cstdint>
#include <vector>

#include "compaction/pass_axis.h"

class GDiagram;
class GLabel;
class GPath;

class GVconf {
 public:
  struct Variable {
    int32_t position = 0;
    int32_t low = 0;  // cross interval
    int32_t high = 0;
    int32_t owner = 0;
    int32_t segment = -1;
    int32_t startNode = -1;
    int32_t endNode = -1;
    int32_t representative = -1;
  };
  // x[b] - x[a] >= c.
  struct Pair {
    int32_t a;
    int32_t b;
    double c;
  };

  // Builds the variables of the pass (0 horizontal, anything else vertical), with the labels of
  // the paths or without, and fills the diagram's workspace with their positions.
  GVconf(GDiagram& diagram, int32_t pass, bool withLabels);

  void MakeObstGraph();
  void CalcBasicConstraints();
  // Writes the given positions (one per variable) back into the diagram.
  void MakeDiagramfromVconf(const std::vector<int32_t>& values);

  int32_t NodeVariable(int32_t nodeIndex) const { return firstNode_ + 2 * nodeIndex; }
  int32_t SupportVariable(int32_t supportIndex) const { return supportOffset_ + supportIndex; }
  bool IsSegment(int32_t v) const { return v >= segmentOffset_ && v < secondLabels_; }
  bool IsNodeEdge(int32_t v) const { return v >= firstNode_ && v < supportOffset_; }
  bool IsOwnPair(const Pair& p) const { return IsLeftEdge(p.a) && p.b == p.a + 1; }
  // The label a variable stands for, or null.
  GLabel* LabelOf(int32_t v) const { return labels_[v]; }
  std::vector<int32_t> Representatives() const;

  std::vector<Variable> variables;
  std::vector<Pair> pairs;
  PassAxis axis;

 private:
  struct EligiblePath {
    GPath* path;
    bool startFar;
    bool endFar;
  };
  bool IsLeftEdge(int32_t v) const { return IsNodeEdge(v) && (v - firstNode_) % 2 == 0; }
  bool IsRightEdge(int32_t v) const { return IsNodeEdge(v) && (v - firstNode_) % 2 == 1; }
  void AddLabels(const std::vector<GLabel*>& group);
  double LabelGap(const GLabel* label, int32_t other) const;
  void AddNodes();
  void AddSupports();
  void AddSegments(const EligiblePath& eligible);
  void JoinClass(int32_t v, int32_t supportVariable);
  void FlattenClasses();
  void AddSweep(const std::vector<int32_t>& objects, const std::vector<int32_t>& low,
                const std::vector<int32_t>& high);
  void MainRelations();
  // Sweep order at equal positions: supports by cross coordinate, segments so that their paths
  // do not cross.
  std::vector<int32_t> SupportsInSweepOrder() const;
  std::vector<int32_t> SegmentsInSweepOrder() const;
  void SonRelations();
  void ApplyMargins(Pair& p) const;
  void WidenCrossedGaps();
  int32_t NodeOf(int32_t v) const { return IsNodeEdge(v) ? (v - firstNode_) / 2 : -1; }

  GDiagram& diagram_;
  int32_t half_;
  int32_t firstNode_ = 0;
  int32_t supportOffset_ = 0;
  int32_t segmentOffset_ = 0;
  int32_t secondLabels_ = 0;
  std::vector<GLabel*> labels_;
  std::vector<EligiblePath> paths_;
};

// Whether compaction moves the path: a routed rectilinear path of two points or more.
bool IsCompactable(const GPath* path);
// Whether the label's segment runs along the pass axis (its two points share the cross value).
bool LabelSegmentAlong(const GLabel* label, const PassAxis& axis);
