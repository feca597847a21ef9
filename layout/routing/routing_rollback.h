#pragma once
// What a routing call may change of a diagram, taken at its start, so that a call that fails
// hands the diagram back exactly as it was: distance, rectangles, margins, route points and
// label places.
#include <cstdint>
#include <vector>

#include "darvik/diagram.h"

class RoutingRollback {
 public:
  explicit RoutingRollback(GDiagram& diagram);
  void Restore() const;

 private:
  struct NodeState {
    GRectangle rect;
    GRectangle minRect;
    GRectangle nRect;
    int32_t margins[4];
  };
  struct LabelState {
    int32_t x, y, l, h;
  };

  GDiagram& diagram_;
  int32_t delta_;
  GRectangle boundingRect_;
  std::vector<NodeState> nodes_;
  std::vector<GRectangle> supports_;
  std::vector<std::vector<GPoint>> points_;
  std::vector<LabelState> labels_;
};
