#pragma once
// A diagram's lines by the forks and lines their ends are on, so that the lines at a fork or on
// a line are found without a pass over every line of the diagram.
#include <functional>
#include <unordered_map>
#include <vector>

#include "plano/export.h"

class GEDiagram;
class GEGraphicalSymbol;
class GELine;

class LineEndIndex {
 public:
  // A line the diagram takes, on the ends it has; from then on its ends tell the index when
  // they move.
  void Add(GELine& line);
  // A line the diagram lets go.
  void Remove(GELine& line);
  // Every line goes, with the diagram's lines, which are not told.
  void Clear() { linesOn_.clear(); }
  // The lines with an end on the fork or line, in no order; none for a box or a pin.
  const std::vector<const GELine*>& LinesOn(const GEGraphicalSymbol* symbol) const;
  // Whether the index lists under each fork and line of the diagram the lines with an end on it,
  // each once: a pass over the diagram's lines, for checks. Only the symbols the diagram holds
  // are looked at, never read, so that a line listed after it went is told without reading it.
  bool Agrees(const GEDiagram& diagram) const;

 private:
  friend class GELine;
  // The end of the line that was on `from` is on `to`; its other end is on `other`.
  void EndMoved(const GELine& line, const GEGraphicalSymbol* from, const GEGraphicalSymbol* to,
                const GEGraphicalSymbol* other);
  void Enter(const GELine& line, const GEGraphicalSymbol* symbol);
  void Leave(const GELine& line, const GEGraphicalSymbol* symbol);

  std::unordered_map<const GEGraphicalSymbol*, std::vector<const GELine*>> linesOn_;
};

// A check of a diagram's index of line ends, run at every ring check and refresh with `where`
// naming which; none runs unless one is set. Tests set one, so that an end changed past the
// line's setters fails the test that changed it rather than a later one that reads a line the
// index kept after it went.
using LineEndIndexCheck = std::function<void(const GEDiagram& diagram, const char* where)>;
PLANO_API void SetLineEndIndexCheck(LineEndIndexCheck check);
void CheckLineEndIndex(const GEDiagram& diagram, const char* where);
