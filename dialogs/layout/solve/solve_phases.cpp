/*
 * Solves the layout in four phases over one constraint set: minimum sizes, natural sizes, sizes
 * near the requested ones, and finally placement. The first three write their results back into
 * the set as tighter minimums and maximums, which the next phase reads, so the order matters and
 * the set is changed for good. Each phase builds its input anew and may take a kept solution. A
 * failure in any phase is logged and ends the run without a solution.
 */
#include "solve/solve_phases.h"

#include <algorithm>
#include <string>

#include "run/debug_log.h"
#include "solve/kept_solutions.h"
#include "solve/quadratic_layout.h"
#include "tree/pixels.h"

namespace formara::layout {

namespace {

constexpr double kRelativeThreshold = 0.0005;

using Input = ComponentTreeQuadraticSolverInput;
using Solution = std::vector<double>;

// The absolute element of a relative member's dimension, if the builder made one.
AbsoluteConstraintElement* absoluteOf(ComponentTreeConstraints& constraints, int32_t u, int32_t v) {
  // Looked up with find, because indexing would insert an empty element into the set.
  const auto row = constraints.absoluteElements.find(u);
  if (row == constraints.absoluteElements.end()) return nullptr;
  const auto element = row->second.find(v);
  return element == row->second.end() ? nullptr : &element->second;
}

bool raise(AbsoluteConstraintElement& e, int32_t value) {
  const int32_t before = e.minimum;
  e.raiseMinimum(value);
  return e.minimum != before;
}

int32_t solvedSize(const Solution& x, int32_t u, int32_t v) {
  return roundedPixels(x[static_cast<std::size_t>(v)] - x[static_cast<std::size_t>(u)]);
}

// The values index the slots of KeptSolutions, so their number must not exceed its kPhaseCount.
enum Phase : std::size_t { kMinimumSizes, kNaturalSizes, kRequestedSize, kPlacement };

// The phase's problem solved, or its solution taken again when the problem is the one last
// solved in that phase.
Solution solved(Phase phase, Input& input) {
  KeptSolutions& kept = keptSolutions();
  // Returns a copy, so the placement phase can move its solution away without emptying the store.
  if (const Solution* same = kept.find(phase, input)) return *same;
  // Copied before the solve, so that the stored key is the problem as posed. When the solver
  // throws, keep is not reached and the earlier entry stays.
  funcmin::QuadraticOptimizationInput problem = input;
  Solution x = funcmin::solveQuadratic(input);
  kept.keep(phase, std::move(problem), x);
  return x;
}

// Builds the input from the current set with the chosen term groups and solves it; any
// failure of the solver, or of the updates that follow, is no solution of the phase.
template <class AddTerms, class Update>
bool runPhase(ComponentTreeConstraints& constraints, Phase phase, const char* failureLine, AddTerms&& addTerms,
              Update&& update) {
  try {
    Input input(constraints);
    addTerms(input);
    Solution x = solved(phase, input);
    // The update runs inside the try because rounding a solved value to pixels can throw too; the
    // set may then be partly updated.
    update(x);
    return true;
  } catch (...) {
    appendDebugLine(failureLine);
    return false;
  }
}

// Shared by the second and third phases, which differ only in the requested sizes that the third
// adds.
void addPlacedSizes(Input& input) {
  input.addOrderings();
  input.addBounds();
  input.addPreferredSprings();
  input.addRelativeRatios();
  input.addContentPulls();
}

}  // namespace

// Finds the largest pixel size per relative unit that any member's minimum demands, then raises
// the whole group to it. Shares of 1 and 2 with minimums of 50 and 60 give units of 50 and 30; 50
// wins, and the minimums become 50 and 100.
bool applyRelativeMinimums(ComponentTreeConstraints& constraints) {
  bool changed = false;
  for (auto& [group, members] : constraints.relativeElements) {
    double unit = 0.0;
    forEachPair(members, [&](int32_t u, int32_t v, const RelativeConstraintElement& e) {
      const AbsoluteConstraintElement* absolute = absoluteOf(constraints, u, v);
      // Skipping shares near zero keeps the division from producing a huge unit.
      if (absolute != nullptr && e.minimum >= kRelativeThreshold) unit = std::max(unit, absolute->minimum / e.minimum);
    });
    // No member has a minimum to pass on.
    if (unit < kRelativeThreshold) continue;
    forEachPair(members, [&](int32_t u, int32_t v, const RelativeConstraintElement& e) {
      AbsoluteConstraintElement* absolute = absoluteOf(constraints, u, v);
      if (absolute != nullptr && raise(*absolute, roundedPixels(e.minimum * unit))) changed = true;
    });
  }
  return changed;
}

bool applySolvedMinimums(ComponentTreeConstraints& constraints, const Solution& x) {
  bool changed = false;
  forEachPair(constraints.absoluteElements, [&](int32_t u, int32_t v, AbsoluteConstraintElement& e) {
    if (raise(e, solvedSize(x, u, v))) changed = true;
  });
  return changed;
}

// Derives the limits from the natural size: at 200 pixels, a shrink factor of 0.5 allows a minimum
// of 100 and a grow factor of 1.5 a maximum of 300. A grow factor of 9999 or more leaves the
// maximum alone.
void applyShrinkAndGrowLimits(ComponentTreeConstraints& constraints, const Solution& x) {
  forEachPair(constraints.absoluteElements, [&](int32_t u, int32_t v, AbsoluteConstraintElement& e) {
    const int32_t size = solvedSize(x, u, v);
    e.raiseMinimum(truncatedPixels(e.minimumShrinkFactor * size));
    if (e.maximumGrowFactor < 9999) e.lowerMaximum(truncatedPixels(e.maximumGrowFactor * size));
  });
}

std::optional<Solution> solveLayout(ComponentTreeConstraints& constraints) {
  try {
    applyRelativeMinimums(constraints);
  } catch (...) {
    appendDebugLine("1(a) NULL solution");
    return std::nullopt;
  }
  const bool minimums = runPhase(
      constraints, kMinimumSizes, "1(a) NULL solution",
      [](Input& input) {
        input.addOrderings();
        input.addBounds();
        input.addMinimumSprings();
      },
      [&](const Solution& x) {
        if (!applySolvedMinimums(constraints, x)) applyRelativeMinimums(constraints);
      });
  if (!minimums) return std::nullopt;

  const bool natural = runPhase(constraints, kNaturalSizes, "2 NULL solution", addPlacedSizes,
                                [&](const Solution& x) { applyShrinkAndGrowLimits(constraints, x); });
  if (!natural) return std::nullopt;

  // The sizes reached here become minimums, so the shrink push of the placement phase cannot take
  // them back.
  const bool requested = runPhase(
      constraints, kRequestedSize, "3 NULL solution",
      [](Input& input) {
        addPlacedSizes(input);
        input.addRequestedSizes();
      },
      [&](const Solution& x) { applySolvedMinimums(constraints, x); });
  if (!requested) return std::nullopt;

  // Stays empty when the last phase fails, so the result of runPhase needs no check.
  std::optional<Solution> placement;
  runPhase(
      constraints, kPlacement, "4 NULL solution",
      [](Input& input) {
        input.addOrderings();
        input.addBounds();
        input.addShrinkPush();
        input.addRelativeRatios();
        input.addAttractionsAndCentrings();
        input.addRequestedSizes();
      },
      [&](Solution& x) { placement = std::move(x); });
  return placement;
}

}  // namespace formara::layout
