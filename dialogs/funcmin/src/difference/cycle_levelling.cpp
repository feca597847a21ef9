/*
 * Spreads a negative cycle's deficit over its edges in rounds, going through the rooms from
 * largest to smallest. levelCycle only records what each round adds; applySteps changes the
 * weights once the whole deficit is known to be covered. The sentinel's room of 0 gives the last
 * group of edges a level to come down to.
 */
#include "difference/cycle_levelling.h"

#include <algorithm>
#include <cmath>

namespace funcmin {

namespace {

// One round: `count` edges join, and they and those already taking part each rise by `amount`.
struct LevelStep {
  size_t count;
  double amount;
};

// Entries from `first` whose room is within the tolerance of the room at `first`.
size_t groupSize(const std::vector<CycleEdge>& entries, size_t first, double epsilon) {
  size_t k = 1;
  while (first + k < entries.size() && std::fabs(entries[first + k].dw - entries[first].dw) < epsilon) {
    ++k;
  }
  return k;
}

void applySteps(std::vector<LevelStep>& steps, std::vector<CycleEdge>& entries, double epsilon) {
  // Every group also takes the increases of the groups that joined after it.
  for (size_t i = steps.size(); i-- > 1;) steps[i - 1].amount += steps[i].amount;
  size_t entry = 0;
  for (const LevelStep& step : steps) {
    for (size_t j = 0; j < step.count; ++j, ++entry) {
      ConstraintEdge& edge = *entries[entry].edge;
      edge.weight += step.amount;
      // Grouped rooms may differ by almost epsilon, so a raise can land just beside the maximum,
      // on either side.
      if (std::fabs(edge.maxWeight - edge.weight) < epsilon) edge.weight = edge.maxWeight;
    }
  }
}

}  // namespace

bool levelCycle(std::vector<CycleEdge>& entries, double cycleWeight, double epsilon) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CycleEdge& a, const CycleEdge& b) { return a.dw > b.dw; });
  std::vector<LevelStep> steps;
  size_t taking = 0;  // edges taking part so far
  // With rooms 5 and 3 and a cycle weight of -4, the first round takes 2 from one edge and the
  // second 1 from both: raises of 3 and 1, leaving each a room of 2.
  while (cycleWeight < 0 && taking < entries.size() && entries[taking].dw > 0) {
    const size_t k = groupSize(entries, taking, epsilon);
    if (taking + k >= entries.size()) break;
    const double step = entries[taking].dw - entries[taking + k].dw;
    taking += k;
    double total = static_cast<double>(taking) * step;
    if (cycleWeight + total <= -epsilon) {
      cycleWeight += total;
    } else {
      total = -cycleWeight;
      cycleWeight = 0;
    }
    steps.push_back({k, total / static_cast<double>(taking)});
  }
  if (cycleWeight < 0) return false;
  applySteps(steps, entries, epsilon);
  return true;
}

}  // namespace funcmin
