#pragma once
// A line of the graph clipboard made after what its ends are made into, as copy and paste make
// them: its start first, then its end, then the line itself, in the order of a call for each end.
// A line whose start makes nothing makes nothing, and its end is not asked for. An end that is a
// line still to be made waits on the work list while that line is made, so that a chain of lines
// each ending on the one before costs no call per line.
#include <optional>

#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "t7/var.h"

namespace t7main {

// `open` holds the line asked for, as an entry with its `edge` and the `start` made of it once
// there is one; `waits(end)` tells an end that is such a line, `ofEnd(end)` makes any other end
// and `between(edge, start, end)` the line. A null end made, or a null line made, is nothing made.
template <typename Entries, typename Waits, typename OfEnd, typename Between>
t7::T7_Var_2 LineAfterItsEnds(Entries& open, Waits waits, OfEnd ofEnd, Between between) {
  // The line made last, null when nothing was made of it, for the line waiting on it.
  std::optional<t7::T7_Var_2> finished;
  for (;;) {
    auto& at = open.back();
    std::optional<t7::T7_Var_2> endMade;
    if (finished) {
      endMade.emplace(*finished);
      finished.reset();
    } else {
      const t7::T7_Var_2 end = at.start ? T7_Func_get_edge_end_element(t7::T7_Var_2(at.edge))
                                        : T7_Func_get_edge_start_element(t7::T7_Var_2(at.edge));
      if (waits(end)) {
        open.emplace_back(end);
        continue;
      }
      endMade.emplace(ofEnd(end));
    }
    if (!endMade->isNull() && !at.start) {
      at.start.emplace(*endMade);
      continue;
    }
    const t7::T7_Var_2 made = endMade->isNull() ? t7::T7_Var_2(nm(cls::Edge)) : between(at.edge, *at.start, *endMade);
    open.pop_back();
    if (open.empty()) return made;
    finished.emplace(made);
  }
}

}  // namespace t7main
