// Lines a support of fixed orientation up with its paths: every path end at the support moves
// onto one line, which becomes the support's position.
#include <algorithm>
#include <climits>

#include "compaction/pass_axis.h"
#include "compaction/vconf.h"
#include "darvik/diagram.h"

namespace {

struct SupportEnd {
  GPath* path;
  bool atStart;
  GPoint& End() const { return atStart ? path->points.front() : path->points.back(); }
  const GPoint& Neighbour() const { return atStart ? path->points[1] : path->points[path->points.size() - 2]; }
};

std::vector<SupportEnd> eligibleEnds(GSupport* support) {
  std::vector<SupportEnd> ends;
  for (GPath* path : support->paths) {
    if (!IsCompactable(path)) continue;
    // A loop stands twice in the list; each of its ends is taken once.
    const bool atStart = path->startNode == support &&
                         std::none_of(ends.begin(), ends.end(), [path](const SupportEnd& e) { return e.path == path; });
    ends.push_back({path, atStart});
  }
  return ends;
}

// Doubles the end point, so that the old end becomes a bend the path turns at.
void doubleEnd(SupportEnd& end) {
  std::vector<GPoint>& p = end.path->points;
  if (end.atStart) p.insert(p.begin(), p.front());
  else p.push_back(p.back());
}

// An end segment that lies on the support's own line reaches that line at its far point
// already: the path meets the support there, off the support's point as ends along a bar are.
// Bent instead, it made an end segment of length 0 that moved the support a unit aside at every
// finish, as when a path fitted to a node's side has its end joined to the support's point again.
void meetAtLineReached(SupportEnd& end, const PassAxis& axis, int32_t line) {
  std::vector<GPoint>& p = end.path->points;
  while (p.size() > 2 && axis.Pos(end.End()) == line && axis.Pos(end.Neighbour()) == line) {
    if (end.atStart) p.erase(p.begin());
    else p.pop_back();
  }
}

}  // namespace

void GDiagram::AdjustSupport(int32_t supportIndex) {
  auto* support = static_cast<GSupport*>(supports->Get(supportIndex));
  if (support == nullptr || support->orientation == orientations::any) return;
  workspace.vertical = support->orientation == orientations::vertical ? 1 : 0;
  const PassAxis axis{workspace.vertical != 0};
  std::vector<SupportEnd> ends = eligibleEnds(support);
  if (ends.empty()) return;
  for (SupportEnd& e : ends) meetAtLineReached(e, axis, axis.Pos(support->rect));
  int32_t largest = INT32_MIN;
  int32_t smallest = INT32_MAX;
  size_t across = 0;
  for (const SupportEnd& e : ends) {
    if (axis.Cross(e.End()) == axis.Cross(e.Neighbour())) continue;
    largest = std::max(largest, axis.Pos(e.Neighbour()));
    smallest = std::min(smallest, axis.Pos(e.Neighbour()));
    ++across;
  }
  const bool allAcross = across == ends.size();
  if (allAcross && support->PathCount() <= 2 && int64_t{largest} - smallest < 2) return;
  for (SupportEnd& e : ends) {
    if (axis.Cross(e.End()) != axis.Cross(e.Neighbour())) doubleEnd(e);
  }
  // The support goes between the paths that cross its line. A path that meets it along the
  // axis leaves it in one direction, wherever the support stands on that line: it holds no
  // support between anything, so that supports whose paths lead to each other along the axis,
  // as two forks that are each other's root, stay where they stand at every adjustment.
  int64_t k = axis.Pos(support->rect);
  if (across > 1 && !(smallest < k && k < largest)) k = (int64_t{largest} + smallest) >> 1;
  // A target on a neighbour's line would leave that path an end segment of length 0.
  for (size_t i = 0; i < ends.size(); ++i) {
    if (axis.Pos(ends[i].Neighbour()) == k) {
      ++k;
      i = static_cast<size_t>(-1);
      continue;
    }
  }
  const auto line = static_cast<int32_t>(std::min<int64_t>(k, INT32_MAX));
  for (SupportEnd& e : ends) axis.PutPos(e.End(), line);
  if (line == axis.Pos(support->rect)) return;
  axis.PutPos(support->rect, line);
  GNode* father = GetNodeXY(support->rect.x, support->rect.y);
  if (father == support->father) return;
  if (support->father != nullptr) support->father->DeleteSon(support);
  support->father = father;
  if (father != nullptr) father->AddSon(support);
}
