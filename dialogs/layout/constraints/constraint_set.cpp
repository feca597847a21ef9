/*
 * Collects the constraints of one layout pass in tables keyed by pairs of variables. Limits for
 * the same pair are merged so that the strictest bound holds and preferences are averaged. Gaps,
 * requested sizes and attractions are simply replaced by the last value written, while centrings
 * and content pulls pile up in lists.
 */
#include "constraints/constraint_set.h"

#include <algorithm>

#include "tree/pixels.h"

namespace formara::layout {

void AbsoluteConstraintElement::raiseMinimum(int32_t value) { minimum = std::max(minimum, value); }

void AbsoluteConstraintElement::lowerMaximum(int32_t value) { maximum = std::min(maximum, value); }

// Samples of 100 and 201 average to 150.5, which preferredAverage rounds to 151. The weight is
// replaced even when a negative value clears the samples.
void AbsoluteConstraintElement::addPreferred(int32_t value, double weight) {
  if (value < 0) {
    preferredSum = 0.0;
    preferredCount = 0;
  } else {
    preferredSum += value;
    preferredCount += 1;
  }
  preferredWeight = weight;
}

// The 0 for no samples looks like a real preference of 0; hasPreferred tells them apart.
int32_t AbsoluteConstraintElement::preferredAverage() const {
  return preferredCount > 0 ? roundedPixels(preferredSum / preferredCount) : 0;
}

void AbsoluteConstraintElement::raiseMinimumShrinkFactor(double factor) {
  minimumShrinkFactor = std::max(minimumShrinkFactor, factor);
}

void AbsoluteConstraintElement::lowerMaximumGrowFactor(double factor) {
  maximumGrowFactor = std::min(maximumGrowFactor, factor);
}

void RelativeConstraintElement::raiseMinimum(double value) { minimum = std::max(minimum, value); }

void RelativeConstraintElement::lowerMaximum(double value) { maximum = std::min(maximum, value); }

void RelativeConstraintElement::addPreferred(double value) {
  if (value >= 0) {
    preferredSum += value;
    preferredCount += 1;
  } else {
    preferredSum = 0.0;
    preferredCount = 0;
  }
}

double RelativeConstraintElement::preferredAverage() const {
  return preferredCount > 0 ? preferredSum / preferredCount : 0.0;
}

// Returns the old count as the first number. With a count of 0 nothing is reserved, and the next
// call returns the same number again.
int32_t ComponentTreeConstraints::allocate(int32_t count) {
  const int32_t first = variableCount;
  variableCount = checkedPixels(int64_t{variableCount} + count);
  return first;
}

void ComponentTreeConstraints::setRequestedSize(int32_t u, int32_t v, int32_t size) { requestedSizes[u][v] = size; }

void ComponentTreeConstraints::addAbsolute(int32_t u, int32_t v, int32_t minimum, int32_t preferred,
                                           int32_t maximum, double weight, double minimumShrinkFactor,
                                           double maximumGrowFactor) {
  AbsoluteConstraintElement& e = absoluteElements[u][v];
  e.raiseMinimum(minimum);
  // A preference below this call's own minimum adds no sample: 40 with a minimum of 50 is dropped,
  // and so is the usual -1 for none with a minimum of 0.
  if (preferred >= minimum) e.addPreferred(preferred, weight);
  e.lowerMaximum(maximum);
  e.raiseMinimumShrinkFactor(minimumShrinkFactor);
  e.lowerMaximumGrowFactor(maximumGrowFactor);
}

void ComponentTreeConstraints::addRelative(int32_t group, int32_t u, int32_t v, double minimum, double preferred,
                                           double maximum) {
  RelativeConstraintElement& e = relativeElements[group][u][v];
  e.raiseMinimum(minimum);
  if (preferred >= minimum) e.addPreferred(preferred);
  e.lowerMaximum(maximum);
}

void ComponentTreeConstraints::setGap(int32_t u, int32_t v, int32_t c) { gaps[u][v] = c; }

// Fills both tables, so a reader of gaps alone still finds the lower bound.
void ComponentTreeConstraints::setExactGap(int32_t u, int32_t v, int32_t c) {
  gaps[u][v] = c;
  exactGaps[u][v] = c;
}

// Weights for one pair do not add up, so grid lines that attract the same columns count once.
void ComponentTreeConstraints::setAttraction(int32_t u, int32_t v, double w) { attractions[u][v] = w; }

void ComponentTreeConstraints::addCentring(int32_t a, int32_t b, int32_t c, int32_t d) {
  centrings.push_back(Pairs{a, b, c, d});
}

void ComponentTreeConstraints::addContentPull(int32_t a, int32_t b, int32_t c, int32_t d) {
  contentPulls.push_back(Pairs{a, b, c, d});
}

void ComponentTreeConstraints::addOrdering(int32_t u, int32_t v) {
  // Looks only through the orderings that start at u, and skips a pair already there so that the
  // same bound is not stored twice.
  const auto [first, last] = orderings.equal_range(u);
  const bool known = std::any_of(first, last, [v](const auto& ordering) { return ordering.second == v; });
  if (!known) orderings.emplace(u, v);
}

}  // namespace formara::layout
