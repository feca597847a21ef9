#pragma once
// What a layout run may change in a diagram, kept so that a failed run can hand every object
// back to the diagram in its old order and put back every place it had.
#include <cstdint>
#include <vector>

#include "darvik/objects.h"

class GDiagram;
class TmyCollection;

class LayoutSnapshot {
 public:
  explicit LayoutSnapshot(GDiagram& diagram);
  void Restore() const;

 private:
  struct BaseNodeState {
    GBaseNode* object;
    GRectangle rect;
    GRectangle content;  // nodes only
    GNode* father;
    std::vector<GBaseNode*> sons;  // nodes only
    int32_t matrixV;
    int32_t matrixH;
  };
  struct PathState {
    GPath* path;
    std::vector<GPoint> points;
    uint8_t invalid;
  };
  struct LabelState {
    GBaseLabel* label;
    GRectangle place;
    int32_t segment;
  };
  struct ListState {
    TmyCollection* list;
    std::vector<GVisualDiagramObject*> items;
  };

  void Keep(GVisualDiagramObject* object);

  GDiagram& d_;
  std::vector<ListState> lists_;
  std::vector<BaseNodeState> baseNodes_;
  std::vector<PathState> paths_;
  std::vector<LabelState> labels_;
  int32_t layoutStyle_;
  int32_t keepPlacement_;
  GRectangle bounds_;
};
