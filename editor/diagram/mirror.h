#pragma once
// One push of an editor diagram's changes into its layout diagram.
#include <cstdint>
#include <vector>

#include "darvik/values.h"
#include "plano/services.h"

class GDiagram;
class GEBox;
class GECompartment;
class GEDiagram;
class GEFork;
class GELine;
class GEPin;
class GBaseLabel;
class GPath;
class GNode;
class GConnector;
class GSupport;

// Where a free end of a line goes when the line's other end stands free at that place too: a
// spacing beside it, to the right unless that lies beyond the coordinate range, as the router
// finds no route between two ends at one place. Elsewhere it goes where asked.
GPoint ApartFromOtherEnd(const GSupport* otherEnd, GPoint at, int32_t spacing);

class DiagramMirror {
 public:
  // `shown`: the diagram is in the window, so changes are repainted and placed as the user
  // expects; otherwise the values are taken as they stand.
  DiagramMirror(GEDiagram& diagram, bool shown);

  // The box and the boxes inside it, each after its father.
  void SyncBox(GEBox& box);
  void SyncFork(GEFork& fork);
  void SyncLine(GELine& line);
  void SyncFreeComments();
  // Ends on lines follow the paths of those lines.
  void AssociateSupports(bool onlyNew);
  // Pins and labels alone count as one change.
  bool AnyChange() const { return changed_ != 0 || otherChange_ || linesChanged_ != 0; }
  int32_t Unplaced() const { return unplaced_; }
  // The nodes of new boxes placed where they stand, when nothing else changed; else none.
  std::vector<GNode*> OnlyAdded() const;

 private:
  void Repaint(const GRectangle& r, bool erase);
  void SyncPin(GEPin& pin, GNode* node, bool newNode);
  void SyncBoxWithPins(GEBox& box);
  GNode* SyncBoxNode(GEBox& box, bool& newNode);
  void PlaceNewNode(GEBox& box);
  // Outside labels of a box (connector null) or of a pin.
  void SyncNodeLabel(GECompartment& c, GNode* node, GConnector* connector);
  void SyncPathLabel(GECompartment& c, GPath* path);
  void DeleteLabel(GECompartment& c);
  void SetLabelRect(GECompartment& c);
  void MakePath(GELine& line);
  void SetPathAttributes(GELine& line);
  void GivePoints(GELine& line);

  GEDiagram& diagram_;
  GDiagram& layout_;
  bool shown_;
  int32_t changed_ = 0;
  bool otherChange_ = false;
  int32_t linesChanged_ = 0;
  int32_t unplaced_ = 0;
  std::vector<GNode*> placedNew_;
};
