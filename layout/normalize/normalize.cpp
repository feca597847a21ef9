// Normalisation after edits: nodes at minimum size without overlaps, each near its old place
// (a nested node near its old offset in its father), path ends spread along node sides while a
// layout runs, segments kept in place otherwise.
#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

#include "compaction/solve.h"
#include "compaction/vconf.h"
#include "darvik/diagram.h"
#include "normalize/matrix_terms.h"

namespace {

// The weight that holds a track at its place beside the boxes against the pulls of normalisation.
constexpr double kTrackHold = 1000;
// A held track is held this much inside the spacing: the box edges beside it often settle half
// way between whole units, and rounding the two apart must not take the track beyond the spacing.
constexpr double kRoundingMargin = 0.5;

GNode* nodeAt(const GDiagram& d, int32_t i) { return static_cast<GNode*>(d.nodes->Get(i)); }

double centreOf(const std::vector<GVconf::Variable>& vars, int32_t left) {
  return (static_cast<double>(vars[left].position) + vars[left + 1].position) / 2;
}

// Longest chain of pairs leading to each variable; variables on a cycle keep what they reached.
std::vector<int32_t> levels(const GVconf& vconf) {
  const size_t n = vconf.variables.size();
  std::vector<std::vector<int32_t>> out(n);
  std::vector<int32_t> incoming(n, 0);
  for (const GVconf::Pair& p : vconf.pairs) {
    out[p.a].push_back(p.b);
    ++incoming[p.b];
  }
  std::vector<int32_t> level(n, 0);
  std::queue<int32_t> ready;
  for (size_t v = 0; v < n; ++v) {
    if (incoming[v] == 0) ready.push(static_cast<int32_t>(v));
  }
  while (!ready.empty()) {
    const int32_t v = ready.front();
    ready.pop();
    for (int32_t next : out[v]) {
      level[next] = std::max(level[next], level[v] + 1);
      if (--incoming[next] == 0) ready.push(next);
    }
  }
  return level;
}

void addNodeTerms(const GDiagram& d, const GVconf& vconf, QuadraticProblem& problem) {
  const auto& vars = vconf.variables;
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    const int32_t left = vconf.NodeVariable(i);
    const double centre = centreOf(vars, left);
    problem.q[left] += 10.25;
    problem.q[left + 1] += 10.25;
    problem.AddCross(left, left + 1, -19.5);
    double pull = centre;
    const GNode* father = nodeAt(d, i)->father;
    if (father != nullptr) {
      const int32_t fatherLeft = vconf.NodeVariable(father->index);
      const double offset = centre - centreOf(vars, fatherLeft);
      pull = offset;
      problem.q[fatherLeft] += 0.25;
      problem.q[fatherLeft + 1] += 0.25;
      problem.l[fatherLeft] += offset;
      problem.l[fatherLeft + 1] += offset;
      problem.AddCross(fatherLeft, fatherLeft + 1, 0.5);
      for (int32_t own = left; own <= left + 1; ++own) {
        for (int32_t outer = fatherLeft; outer <= fatherLeft + 1; ++outer) problem.AddCross(own, outer, -0.5);
      }
    }
    problem.l[left] -= pull;
    problem.l[left + 1] -= pull;
  }
}

// The segments that start or end at each node, in variable order.
std::vector<std::vector<int32_t>> segmentsByNode(const GDiagram& d, const GVconf& vconf) {
  std::vector<std::vector<int32_t>> byNode(static_cast<size_t>(d.nodes->Count()));
  const auto& vars = vconf.variables;
  for (int32_t v = 0; v < static_cast<int32_t>(vars.size()); ++v) {
    if (!vconf.IsSegment(v)) continue;
    const int32_t start = vars[v].startNode;
    const int32_t end = vars[v].endNode;
    if (start >= 0 && start < d.nodes->Count()) byNode[static_cast<size_t>(start)].push_back(v);
    if (end >= 0 && end < d.nodes->Count() && end != start) byNode[static_cast<size_t>(end)].push_back(v);
  }
  return byNode;
}

// Chains each side's path ends between the node's edges so that they spread evenly.
void addSideTerms(const GDiagram& d, const GVconf& vconf, QuadraticProblem& problem) {
  const std::vector<int32_t> level = levels(vconf);
  const std::vector<std::vector<int32_t>> segments = segmentsByNode(d, vconf);
  const auto& vars = vconf.variables;
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    const GRectangle& r = nodeAt(d, i)->rect;
    const int64_t nearEdge = vconf.axis.Cross(r);
    const int64_t farEdge = nearEdge + vconf.axis.Height(r);
    std::vector<int32_t> sides[2];
    for (int32_t v : segments[static_cast<size_t>(i)]) {
      if (vars[v].low < nearEdge && vars[v].high == nearEdge) sides[0].push_back(v);
      if (vars[v].low == farEdge && vars[v].high > farEdge) sides[1].push_back(v);
    }
    const int32_t left = vconf.NodeVariable(i);
    for (std::vector<int32_t>& side : sides) {
      if (side.empty()) continue;
      std::stable_sort(side.begin(), side.end(), [&level](int32_t a, int32_t b) { return level[a] < level[b]; });
      int32_t previous = left;
      for (int32_t v : side) {
        problem.AddSquaredDifference(previous, v, 1.0);
        previous = v;
      }
      problem.AddSquaredDifference(previous, left + 1, 1.0);
    }
  }
}

// A label flagged for its path's start or end stays at that end.
void addLabelPulls(const GVconf& vconf, QuadraticProblem& problem) {
  for (int32_t v = 0; v < static_cast<int32_t>(vconf.variables.size()); ++v) {
    const GLabel* label = vconf.LabelOf(v);
    if (label == nullptr || !LabelSegmentAlong(label, vconf.axis)) continue;
    const auto flags = static_cast<uint8_t>(label->adjustment);
    if (flags == 255 || (flags & 3) == 0) continue;
    const bool atStart = (flags & 1) != 0;
    const auto* path = static_cast<const GPath*>(label->owner);
    const GBaseNode* end = atStart ? path->startNode : path->endNode;
    int32_t target;
    if (end->kind == ObjectKind::support) {
      target = vconf.SupportVariable(end->index);
    } else {
      const GPoint& point = path->points[label->GetSegInd() + (atStart ? 0 : 1)];
      const bool left = vconf.axis.Pos(end->rect) == vconf.axis.Pos(point);
      target = vconf.NodeVariable(end->index) + (left ? 0 : 1);
    }
    problem.AddSquaredDifference(v, target, 10.0);
  }
}

void addSegmentAnchors(const GVconf& vconf, QuadraticProblem& problem) {
  for (int32_t v = 0; v < static_cast<int32_t>(vconf.variables.size()); ++v) {
    if (vconf.IsSegment(v)) problem.AddPull(v, vconf.variables[v].position, 1.0);
  }
}

// While a flow layout runs, the nodes of one row move as one, so that the row stays a row.
std::vector<int32_t> rowRepresentatives(const GDiagram& d, const GVconf& vconf) {
  std::vector<int32_t> representatives = vconf.Representatives();
  if (!d.layeredRoutes || !vconf.axis.vertical) return representatives;
  std::map<int32_t, int32_t> rowLeader;  // by top edge
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    if (nodeAt(d, i)->father != nullptr) continue;
    const int32_t top = vconf.NodeVariable(i);
    const auto [leader, first] = rowLeader.emplace(vconf.variables[top].position, top);
    if (!first) representatives[top] = leader->second;
  }
  return representatives;
}

// Which side of the extent each track strays beyond: -1 the low side, 1 the high side, 0 neither
// (or it lay beyond the spacing before the pass already).
std::vector<int32_t> straySides(const GVconf& vconf, const std::vector<double>& start,
                                const std::vector<double>& solution, double startLow, double startHigh,
                                int32_t spacing) {
  double solvedLow = HUGE_VAL, solvedHigh = -HUGE_VAL;
  for (int32_t v = 0; v < static_cast<int32_t>(vconf.variables.size()); ++v) {
    if (!vconf.IsNodeEdge(v)) continue;
    solvedLow = std::min(solvedLow, solution[v]);
    solvedHigh = std::max(solvedHigh, solution[v]);
  }
  std::vector<int32_t> side(vconf.variables.size(), 0);
  for (int32_t v = 0; v < static_cast<int32_t>(vconf.variables.size()); ++v) {
    if (!vconf.IsSegment(v) || start[v] < startLow - spacing || start[v] > startHigh + spacing) continue;
    if (solution[v] < solvedLow - spacing - 0.5) side[v] = -1;
    if (solution[v] > solvedHigh + spacing + 0.5) side[v] = 1;
  }
  return side;
}

// Which variables the pairs lead to from `from` (forward) or lead from to it (backward), each
// variable taken as the one that stands for it, as the solver takes them.
std::vector<bool> chainedTo(const std::vector<GVconf::Pair>& pairs, const std::vector<int32_t>& representatives,
                            size_t count, int32_t from, bool forward) {
  const auto standsFor = [&representatives](int32_t v) {
    return v < static_cast<int32_t>(representatives.size()) && representatives[v] >= 0 ? representatives[v] : v;
  };
  std::vector<std::vector<int32_t>> next(count);
  for (const GVconf::Pair& p : pairs) {
    const int32_t a = standsFor(p.a), b = standsFor(p.b);
    next[forward ? a : b].push_back(forward ? b : a);
  }
  std::vector<bool> reached(count, false);
  std::vector<int32_t> open = {standsFor(from)};
  reached[open.back()] = true;
  while (!open.empty()) {
    const int32_t v = open.back();
    open.pop_back();
    for (int32_t w : next[v]) {
      if (!reached[w]) open.push_back(w);
      reached[w] = true;
    }
  }
  for (size_t v = 0; v < count; ++v) reached[v] = reached[standsFor(static_cast<int32_t>(v))];
  return reached;
}

// The pairs that keep the held tracks within the spacing of the extent, for the tracks whose
// pair cannot close a cycle of pairs: the solver takes no cycle. A track that the pairs already
// lead to the extent's low edge (or from its high edge) lies beyond it by them; and when they lead
// from the high edge to the low one, tracks are bounded on the low side only, since a bound on
// each side could close a cycle through both edges.
void boundHeldTracks(const std::vector<int32_t>& side, int32_t low, int32_t high, double reach, size_t count,
                     const std::vector<int32_t>& representatives, std::vector<GVconf::Pair>& pairs) {
  const std::vector<bool> leadsToLow = chainedTo(pairs, representatives, count, low, false);
  const std::vector<bool> fromHigh = chainedTo(pairs, representatives, count, high, true);
  const bool bothSides = !leadsToLow[high];
  for (int32_t v = 0; v < static_cast<int32_t>(side.size()); ++v) {
    if (side[v] < 0 && !leadsToLow[v]) pairs.push_back({low, v, -reach});
    if (side[v] > 0 && bothSides && !fromHigh[v]) pairs.push_back({v, high, -reach});
  }
}

// While a layout runs, lines that pass outside the boxes within the spacing of their extent stay
// so: a track that lay within the spacing of the extent before the pass and strays beyond it is
// held at the spacing from the box edge that made that side of the extent, and that edge to it,
// so that the boxes do not draw in or spread away under the line. Of stray tracks kept apart from
// each other, as the lines passing the end of one row are, only the outermost is held and the
// others keep their distances inside it: held each at the spacing, they would split the
// difference and leave the outer ones beyond it. Beside the pull, a pair bounds the held track
// there: the pull alone gives way where the boxes were moved far from their places, as the rows
// of a large drawing are, and the lines of a channel whose upper row ends short of them would rise
// above that row, beyond the extent. False when no track strays.
bool holdStrayTracks(const GVconf& vconf, const std::vector<double>& start, const std::vector<double>& solution,
                     const std::vector<int32_t>& representatives, int32_t spacing, QuadraticProblem& problem,
                     std::vector<GVconf::Pair>& pairs) {
  int32_t low = -1, high = -1;  // the node edges that made the extent
  for (int32_t v = 0; v < static_cast<int32_t>(vconf.variables.size()); ++v) {
    if (!vconf.IsNodeEdge(v)) continue;
    if (low < 0 || start[v] < start[low]) low = v;
    if (high < 0 || start[v] > start[high]) high = v;
  }
  if (low < 0) return false;
  std::vector<int32_t> side = straySides(vconf, start, solution, start[low], start[high], spacing);
  std::vector<bool> inner(side.size(), false);
  for (const GVconf::Pair& p : vconf.pairs) {
    if (side[p.a] == 1 && side[p.b] == 1) inner[p.a] = true;
    if (side[p.a] == -1 && side[p.b] == -1) inner[p.b] = true;
  }
  bool strays = false;
  for (int32_t v = 0; v < static_cast<int32_t>(side.size()); ++v) {
    if (inner[v]) side[v] = 0;
    if (side[v] == 0) continue;
    problem.AddSquaredDifference(v, side[v] < 0 ? low : high, kTrackHold, side[v] * (spacing - kRoundingMargin));
    strays = true;
  }
  if (strays) boundHeldTracks(side, low, high, spacing - kRoundingMargin, solution.size(), representatives, pairs);
  return strays;
}

// The solved positions of one normalisation pass.
std::vector<int32_t> NormalizeVconf(GDiagram& d, GVconf& vconf) {
  const size_t count = vconf.variables.size();
  MatrixTerms matrix(d, vconf);
  QuadraticProblem problem(count + matrix.ExtraCount());
  addNodeTerms(d, vconf, problem);
  if (d.keepPlacement != 0) {
    addSideTerms(d, vconf, problem);
  } else {
    addSegmentAnchors(vconf, problem);
  }
  addLabelPulls(vconf, problem);
  std::vector<double> start(count);
  for (size_t v = 0; v < count; ++v) start[v] = vconf.variables[v].position;
  std::vector<GVconf::Pair> pairs = vconf.pairs;
  matrix.Add(problem, start, pairs);
  const std::vector<int32_t> representatives = rowRepresentatives(d, vconf);
  const bool holdTracks = d.keepPlacement != 0;
  // The solver rewrites the problem it solves: only a pass that may hold stray tracks keeps a copy.
  QuadraticProblem holding = holdTracks ? problem : QuadraticProblem(0);
  std::vector<double> solution = SolveSeparation(problem, start, representatives, pairs);
  if (holdTracks && holdStrayTracks(vconf, start, solution, representatives, d.delta, holding, pairs)) {
    solution = SolveSeparation(holding, start, representatives, pairs);
  }
  return RoundedPositions(solution, count);
}

}  // namespace

void GDiagram::Normalize_i() {
  lastQueryX = lastQueryY = kNoQuery;
  if (mode == layoutMode::matrix) {
    for (int32_t i = 0; i < pathList->Count(); ++i) static_cast<GPath*>(pathList->Get(i))->DelPoint();
    MakeMatrix();
  }
  Normalize_internal(false, false);
}

void GDiagram::Normalize_internal(bool withLabels, bool adjustSupports) {
  layoutCoefficients[0] = layoutCoefficients[1] = kLayoutCoefficient;
  if (IsManual()) return;
  if (adjustSupports) {
    for (int32_t i = 0; i < supports->Count(); ++i) AdjustSupport(i);
  }
  for (int32_t pass = 0; pass <= 1; ++pass) {
    GuardedPass(*this, [this, pass, withLabels] {
      GVconf vconf(*this, pass, withLabels);
      vconf.MakeObstGraph();
      vconf.CalcBasicConstraints();
      vconf.MakeDiagramfromVconf(NormalizeVconf(*this, vconf));
    });
  }
  workspace.vertical = 1;
}

std::string GDiagram::TakeLastLayoutError() {
  std::string error;
  error.swap(lastLayoutError);
  return error;
}
