#pragma once
// Rings of lines. A line may end on a line; the lines that meet at a fork, with the fork, count
// as one, ending where their other ends are. A ring is one of these ending on itself, directly
// or through the lines it ends on: deleting it would delete what it ends on first, without end,
// so no diagram holds one.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class GEDiagram;
class GEGraphicalSymbol;
class GELine;

struct LineEnds {
  const GELine* line;  // null for a line not yet made
  const GEGraphicalSymbol* start;
  const GEGraphicalSymbol* end;
};

// Whether any of `lines` lies on a ring.
bool HoldsARing(const std::vector<LineEnds>& lines);
// The lines taken in order, each joining those before it: `closing` is told the index of each
// that would close a ring with them and answers the ends it joins with instead, which close
// none, or none when it is left out. Lines that hold no ring are taken as they are, without a
// call. Each line costs the walk from it through the lines before it that a ring would take.
void TakeLinesBreakingRings(const std::vector<LineEnds>& lines,
                            const std::function<std::optional<LineEnds>(size_t)>& closing);
// Whether the diagram's `line` (null: a new line) with these ends would lie on a ring. The
// diagram holds none; the walk goes from the line's ends, only when some line ends on the
// line's unit (it, its forks and the lines at them), and finds the lines at a fork and on a
// line in the diagram's index of line ends.
bool WouldCloseARing(const GEDiagram& diagram, const GELine* line, const GEGraphicalSymbol* start,
                     const GEGraphicalSymbol* end);
