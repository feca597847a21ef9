// Compaction along both axes by one of three objectives: draw everything toward the middle
// (1), shorten every separation (2), or pull the ends of every path together (3).
#include <algorithm>

#include "compaction/solve.h"
#include "compaction/vconf.h"
#include "darvik/diagram.h"

namespace {

double startMean(const GVconf& vconf) {
  if (vconf.variables.empty()) return 0;
  double sum = 0;
  for (const GVconf::Variable& v : vconf.variables) sum += v.position;
  return sum / static_cast<double>(vconf.variables.size());
}

// For each node, f moves the target from its own centre at 0 to the mean of all variables at 1:
// centre 100, mean 40 and f 0.25 give 85.
void towardMiddle(const GDiagram& d, const GVconf& vconf, QuadraticProblem& problem, double f) {
  const double mean = startMean(vconf);
  const auto& vars = vconf.variables;
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    const int32_t left = vconf.NodeVariable(i);
    const double centre = (static_cast<double>(vars[left].position) + vars[left + 1].position) / 2;
    const double target = (1 - f) * centre + f * mean;
    // Up to a constant, these terms are (centre - target)^2 + 10 (right - left)^2: 10.25 is 10 +
    // 1/4 and -19.5 is -20 + 1/2. The node is drawn to its target while its width is held down.
    problem.q[left] += 10.25;
    problem.q[left + 1] += 10.25;
    problem.AddCross(left, left + 1, -19.5);
    problem.l[left] -= target;
    problem.l[left + 1] -= target;
  }
  for (int32_t s = 0; s < d.supports->Count(); ++s) {
    const int32_t v = vconf.SupportVariable(s);
    problem.AddPull(v, (1 - f) * vars[v].position + f * mean, 1.0);
  }
  std::vector<bool> isA(vars.size(), false);
  std::vector<bool> isB(vars.size(), false);
  for (const GVconf::Pair& p : vconf.pairs) {
    isA[p.a] = true;
    isB[p.b] = true;
  }
  for (int32_t v = 0; v < static_cast<int32_t>(vars.size()); ++v) {
    // A segment that never stands first, or never second, in a pair has no neighbour on that side;
    // it gets a light pull to the mean, whatever f is.
    if (vconf.IsSegment(v) && (!isA[v] || !isB[v])) problem.AddPull(v, mean, 0.5);
  }
}

// Adds weight (x[b] - x[a]) for each pair, a purely linear objective that relies on the separation
// bounds for its minimum.
void shortSeparations(const GVconf& vconf, QuadraticProblem& problem) {
  for (const GVconf::Pair& p : vconf.pairs) {
    const double weight = vconf.IsOwnPair(p) ? 10 : 1;
    problem.l[p.b] += weight;
    problem.l[p.a] -= weight;
  }
}

void pathEndsTogether(const GDiagram& d, const GVconf& vconf, QuadraticProblem& problem) {
  auto edges = [&vconf](const GBaseNode* end) {
    if (end->kind == ObjectKind::support) {
      const int32_t v = vconf.SupportVariable(end->index);
      return std::pair{v, v};
    }
    return std::pair{vconf.NodeVariable(end->index), vconf.NodeVariable(end->index) + 1};
  };
  double largest = 0;
  for (int32_t i = 0; i < d.pathList->Count(); ++i) {
    const auto* path = static_cast<const GPath*>(d.pathList->Get(i));
    if (path->startNode == nullptr || path->endNode == nullptr) continue;
    const double weight = std::max(path->getWeight() / 2 + 0.5, 100.0);
    // Taken before paths from a node to itself are skipped, so those stiffen the widths below as
    // well.
    largest = std::max(largest, weight);
    if (path->startNode == path->endNode) continue;
    const auto [startLeft, startRight] = edges(path->startNode);
    const auto [endLeft, endRight] = edges(path->endNode);
    // The two crossed differences add up to 2 (distance of centres)^2 + (sum of widths)^2 / 2, so
    // they align the centres and also narrow both ends.
    problem.AddSquaredDifference(startLeft, endRight, weight);
    problem.AddSquaredDifference(startRight, endLeft, weight);
  }
  for (const GVconf::Pair& p : vconf.pairs) {
    problem.AddSquaredDifference(p.b, p.a, vconf.IsOwnPair(p) ? std::max(10.0, 4 * largest) : 1.0);
  }
}

std::vector<int32_t> compressed(const GDiagram& d, const GVconf& vconf, int32_t kind, double f) {
  const size_t count = vconf.variables.size();
  QuadraticProblem problem(count);
  if (kind == 1) towardMiddle(d, vconf, problem, f);
  if (kind == 2) shortSeparations(vconf, problem);
  if (kind == 3) pathEndsTogether(d, vconf, problem);
  std::vector<double> start(count);
  for (size_t v = 0; v < count; ++v) start[v] = vconf.variables[v].position;
  std::vector<double> solution = SolveSeparation(problem, start, vconf.Representatives(), vconf.pairs);
  if (kind == 3) {
    // The solution is the full pull, and f is the share of the way taken: start 100, solution 60
    // and f 0.5 give 80.
    for (size_t v = 0; v < count; ++v) solution[v] = (1 - f) * start[v] + f * solution[v];
  }
  return RoundedPositions(solution, count);
}

}  // namespace

void GDiagram::Compress(int32_t kind, float factor) {
  // The negated comparison also turns away a factor that is not a number.
  if (IsManual() || kind < 1 || kind > 3 || (kind == 3 && !(factor > 0))) return;
  for (int32_t pass = 0; pass <= 1; ++pass) {
    GuardedPass(*this, [this, pass, kind, factor] {
      GVconf vconf(*this, pass, false);
      vconf.MakeObstGraph();
      vconf.CalcBasicConstraints();
      // The solve runs while the argument is evaluated, so a solver error leaves before this pass
      // writes any geometry.
      vconf.MakeDiagramfromVconf(compressed(*this, vconf, kind, factor));
    });
  }
  workspace.vertical = 2;
}
