#pragma once
// Rings of lines. A line may end on a line; the lines that meet at a fork, with the fork, count
// as one, ending where their other ends are. A ring is one of these ending on itself, directly
// or through the lines it ends on: deleting it would delete what it ends on first, without end,
// so no diagram holds one.
#include <vector>

class GEDiagram;
class GEGraphicalSymbol;
class GELine;

struct LineEnds {
  const GELine* line;  // null for a line not yet made
  const GEGraphicalSymbol* start;
  const GEGraphicalSymbol* end;
};

// Whether the line ends on a line or a fork: one that does not lies on no ring, whatever ends
// on it.
bool EndsOnALineOrFork(const LineEnds& line);
// Whether `line` lies on a ring of `lines` (it is one of them); an end on a line that is not
// one of them leads nowhere.
bool LiesOnARing(const std::vector<LineEnds>& lines, const GELine* line);
// Whether any of `lines` lies on a ring.
bool HoldsARing(const std::vector<LineEnds>& lines);
// Whether the diagram's `line` (null: a new line) with these ends would lie on a ring.
bool WouldCloseARing(const GEDiagram& diagram, const GELine* line, const GEGraphicalSymbol* start,
                     const GEGraphicalSymbol* end);
