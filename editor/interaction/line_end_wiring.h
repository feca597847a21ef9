#pragma once
// One end of a line, rewired in the editor and in the line's layout-library path together.
#include <cstdint>

#include "darvik/values.h"

class GDiagram;
class GEDiagram;
class GEFork;
class GEGraphicalSymbol;
class GELine;
class GEPin;
class GPath;
class GSupport;

class LineEndWiring {
 public:
  LineEndWiring(GEDiagram& diagram, GELine& line, bool isStart);

  // The end symbol: the pin when the end has one, else the box, fork or line; null when free.
  GEGraphicalSymbol* Current() const;
  GEGraphicalSymbol* Symbol() const;
  GEPin* Pin() const;
  // A free end has a layout-library support of its own.
  bool IsFree() const;

  void ClearConnector();
  // The path's end becomes the box's or fork's node; an own support goes.
  void AttachNode(GEGraphicalSymbol& symbol);
  // The pin's box becomes the path's end node and the pin its connector.
  void AttachPin(GEPin& pin);
  void SetConnector(GEPin& pin);
  // A new support at the point becomes the end, associated with the line's path when given.
  void NewSupport(const GPoint& at, GELine* associated);
  void MoveSupport(const GPoint& to);
  // Null dissociates.
  void Associate(GELine* carrier);
  // A fork at this end lets the line go.
  void LeaveFork();
  // The editor line's end; a pin puts its box at the end.
  void SetSymbol(GEGraphicalSymbol* symbol);

 private:
  GSupport*& Support() const;
  const GSupport* OtherSupport() const;
  GPath* Path() const;
  void SetPathEnd(void* node);
  void DeleteSupport();
  void DropPath();

  GDiagram* layout_;
  GELine& line_;
  bool isStart_;
};
