#pragma once
// A dragged line end dropped at a point: what lies there decides the new end, the host is asked,
// and the end is rewired.
#include <cstdint>

#include "darvik/values.h"
#include "interaction/line_end_wiring.h"

class GEDiagram;
class GEGraphicalSymbol;
class GELine;
class GESession;

class EndDrop {
 public:
  EndDrop(GESession& session, GEDiagram& diagram, GELine& line, bool isStart, const GPoint& at);

  // False when the drop was refused (a beep sounded) or the host took the line away; the line
  // is then as it was.
  bool Run();

 private:
  struct Target {
    GEGraphicalSymbol* fork = nullptr;
    GELine* line = nullptr;
    GEGraphicalSymbol* boxOrPin = nullptr;
  };
  Target FindTarget() const;
  bool ToFork(GEGraphicalSymbol& fork);
  bool ToLine(GELine& carrier);
  bool ToBoxOrPin(GEGraphicalSymbol& symbol);
  bool ToBoxOrPinFromBox(GEGraphicalSymbol& symbol);
  bool ToNothing();
  void Attach(GEGraphicalSymbol& symbol);
  // Whether the dragged end on `target` would make its line lie on a ring of lines.
  bool ClosesARing(const GEGraphicalSymbol& target) const;
  // The host's consent for the new end; a refusal beeps.
  bool Ask(GEGraphicalSymbol* symbol);

  GESession& session_;
  GEDiagram& diagram_;
  GELine& line_;
  int32_t lineId_;
  bool isStart_;
  GPoint at_;
  LineEndWiring end_;
};
