#pragma once
// How a stretch quotient becomes the compaction's kind and factor.
#include <cmath>
#include <cstdint>

struct StretchStep {
  int32_t kind;
  float factor;
};

// Below 0 (or not a number) and from 1 up spread with kind 1; 0 to below 1 compresses with kind 3.
inline StretchStep StretchStepFor(float quotient) {
  if (std::isnan(quotient) || quotient < 0) return {1, quotient};
  if (quotient >= 1) return {1, quotient - 1};
  return {3, quotient};
}
