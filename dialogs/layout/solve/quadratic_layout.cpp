/*
 * Translates a constraint set into the terms of a quadratic problem. Sizes and gaps become bounds,
 * while wishes such as preferred sizes, ratios and centring become weighted penalties that the
 * solver trades against each other. The term groups can be combined freely, so each solve phase
 * picks its own. The bound for unlimited sizes is computed at construction, so an input must be
 * built after the last change to the set.
 */
#include "solve/quadratic_layout.h"

#include <algorithm>
#include <cmath>

#include "formara/component_tree.h"

namespace formara::layout {

namespace {

constexpr double kMinimumSpringWeight = 1.0;
constexpr double kPreferredWeightFactor = 1.0;
constexpr double kRelativeRatioWeight = 1.0;
constexpr double kRequestedSpringWeight = 0.01;
constexpr double kCentringWeight = 0.1;
// Far below the preferred-size weight: a box's own preferred size wins over its content.
constexpr double kContentPullWeight = 1.0;
constexpr double kShrinkPush = 0.001;
constexpr double kRelativeThreshold = 0.0005;
// A little of the solver's room is left for rounding.
constexpr double kUsableShare = 0.99;

}  // namespace

// Shares out what the solver's total leaves after the fixed bounds. A minimum of 100, a gap of 10,
// an exact gap of 5 and a requested size of 300 use up 100 + 10 + 10 + 300 = 420, and the rest is
// divided by 4. The count starts at 1, so an empty set does not divide by zero.
double largestExtent(const ComponentTreeConstraints& constraints) {
  double bounded = 0.0;
  double unboundedCount = 1.0;
  forEachPair(constraints.absoluteElements, [&](int32_t, int32_t, const AbsoluteConstraintElement& e) {
    bounded += std::fabs(static_cast<double>(e.minimum));
    ++unboundedCount;
  });
  forEachPair(constraints.gaps, [&](int32_t, int32_t, int32_t c) {
    bounded += std::fabs(static_cast<double>(c));
    ++unboundedCount;
  });
  // Exact gaps become equalities without a fallback to the unbounded size, so they take no share
  // of the rest.
  forEachPair(constraints.exactGaps, [&](int32_t, int32_t, int32_t c) { bounded += 2 * std::fabs(static_cast<double>(c)); });
  forEachPair(constraints.requestedSizes, [&](int32_t, int32_t, int32_t size) {
    if (size < 0) return;
    bounded += size;
    ++unboundedCount;
  });
  const double share = std::floor((kUsableShare * funcmin::kLargestSeparationTotal - bounded) / unboundedCount);
  // The lower limit applies even when the computed share is smaller or negative.
  return std::clamp(share, static_cast<double>(kNoSizeLimit), static_cast<double>(kLargestControlSize));
}

// Expands weight x (d - length)^2 with d = x[v] - x[u]. The constant weight x length^2 is left out
// because it does not move the minimum.
void QuadraticSolverInput::addSpring(int32_t u, int32_t v, double length, double weight) {
  addSquaredDifference(v, u, weight);
  addLinearDifference(u, v, -2 * length * weight);
}

// Expands the square into e^2 d1^2 - 2eg d1 d2 + g^2 d2^2; the four cross terms are the product d1
// d2 written out in single variables. Dividing by a + b keeps the strength independent of the
// scale of a and b, whose sum must not be zero.
void QuadraticSolverInput::addRatio(int32_t u, int32_t v, double a, int32_t p, int32_t q, double b, double weight) {
  const double e = a / (a + b);
  const double g = b / (a + b);
  addSquaredDifference(v, u, weight * e * e);
  addCrossTerm(v, q, -2 * weight * e * g);
  addCrossTerm(v, p, 2 * weight * e * g);
  addCrossTerm(u, q, 2 * weight * e * g);
  addCrossTerm(u, p, -2 * weight * e * g);
  addSquaredDifference(q, p, weight * g * g);
}

void ComponentTreeQuadraticSolverInput::addOrderings() {
  for (const auto& [u, v] : constraints_.orderings) addHardInequality(u, v, 0);
}

void ComponentTreeQuadraticSolverInput::addBounds() {
  forEachPair(constraints_.absoluteElements, [this](int32_t u, int32_t v, const AbsoluteConstraintElement& e) {
    addHardInequality(u, v, e.minimum);
    // The maximum holds when it can and yields up to the unbounded size when the hard
    // constraints leave no room.
    if (e.maximum > 9998) {
      addHardInequality(v, u, -unbounded_);
    } else {
      // An upper bound is written as a lower bound on the reversed difference: a maximum of 200
      // reads x[u] - x[v] >= -200.
      addInequality(v, u, -static_cast<double>(e.maximum), -unbounded_);
    }
  });
  forEachPair(constraints_.gaps, [this](int32_t u, int32_t v, int32_t c) {
    addHardInequality(u, v, c);
    addInequality(v, u, -static_cast<double>(c), -unbounded_);
  });
  forEachPair(constraints_.exactGaps, [this](int32_t u, int32_t v, int32_t c) { addEquality(u, v, c); });
}

void ComponentTreeQuadraticSolverInput::addMinimumSprings() {
  forEachPair(constraints_.absoluteElements, [this](int32_t u, int32_t v, const AbsoluteConstraintElement& e) {
    addSpring(u, v, e.minimum, kMinimumSpringWeight);
  });
}

void ComponentTreeQuadraticSolverInput::addPreferredSprings() {
  forEachPair(constraints_.absoluteElements, [this](int32_t u, int32_t v, const AbsoluteConstraintElement& e) {
    if (e.hasPreferred()) addSpring(u, v, e.preferredAverage(), e.preferredWeight * kPreferredWeightFactor);
  });
}

// A faint pull toward smaller boxes, so that free room goes to the gaps the alignments leave.
void ComponentTreeQuadraticSolverInput::addShrinkPush() {
  forEachPair(constraints_.absoluteElements, [this](int32_t u, int32_t v, const AbsoluteConstraintElement& e) {
    if (e.hasPreferred()) addLinearDifference(u, v, kShrinkPush);
  });
}

// Ties each further member of a group to the first usable one, the anchor. With an anchor of 1 and
// a member of 2, the term vanishes when the member is twice as large as the anchor. Members with a
// share near zero get no term, and a group with a single usable member adds nothing.
void ComponentTreeQuadraticSolverInput::addRelativeRatios() {
  for (const auto& [group, members] : constraints_.relativeElements) {
    bool anchored = false;
    int32_t anchorU = 0, anchorV = 0;
    double anchorSize = 0.0;
    forEachPair(members, [&](int32_t p, int32_t q, const RelativeConstraintElement& e) {
      const double size = e.preferredAverage();
      if (size < kRelativeThreshold) return;
      if (!anchored) {
        anchored = true;
        anchorU = p;
        anchorV = q;
        anchorSize = size;
      } else {
        addRatio(anchorU, anchorV, size, p, q, anchorSize, kRelativeRatioWeight);
      }
    });
  }
}

void ComponentTreeQuadraticSolverInput::addAttractionsAndCentrings() {
  forEachPair(constraints_.attractions, [this](int32_t u, int32_t v, double w) { addLinearDifference(u, v, w); });
  for (const ComponentTreeConstraints::Pairs& c : constraints_.centrings) {
    // Equal factors of 1 make the term 0.1 x (d1 - d2)^2 / 4, so distances of 10 and 30 cost 10
    // and equal ones cost nothing.
    addRatio(c.a, c.b, 1.0, c.c, c.d, 1.0, kCentringWeight);
  }
}

void ComponentTreeQuadraticSolverInput::addContentPulls() {
  for (const ComponentTreeConstraints::Pairs& p : constraints_.contentPulls) {
    addRatio(p.a, p.b, 1.0, p.c, p.d, 1.0, kContentPullWeight);
  }
}

void ComponentTreeQuadraticSolverInput::addRequestedSizes() {
  forEachPair(constraints_.requestedSizes, [this](int32_t u, int32_t v, int32_t size) {
    // A negative size means that none was requested; largestExtent skips it in the same way.
    if (size < 0) return;
    int32_t length = size;
    const auto row = constraints_.absoluteElements.find(u);
    if (row != constraints_.absoluteElements.end()) {
      const auto element = row->second.find(v);
      // A request below the hard minimum is lifted to it, or the upper bound added below would
      // contradict that minimum. A request of 100 with a minimum of 120 becomes 120.
      if (element != row->second.end()) length = std::max(length, element->second.minimum);
    }
    addSpring(u, v, length, kRequestedSpringWeight);
    addInequality(v, u, -static_cast<double>(length), -unbounded_);
  });
}

}  // namespace formara::layout
