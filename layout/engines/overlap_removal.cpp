// Overlap removal: a visibility sweep gives the pairs that must stay ordered, the quadratic
// minimiser pulls every box toward where it stood.
#include "engines/overlap_removal.h"

#include <cmath>
#include <vector>

#include "compaction/solve.h"
#include "compaction/visibility.h"
#include "darvik/error.h"
#include "engines/input_checks.h"
#include "funcmin/solver_error.h"

namespace {

// Finds the centres nearest to the given ones, in squared distance, that keep each visible pair
// apart. A failure of the minimiser leaves as GLayoutError.
std::vector<double> solveSeparated(const std::vector<int32_t>& centre, const std::vector<int32_t>& size,
                                   const int32_t* crossLow, const int32_t* crossHigh) {
  const auto n = static_cast<int32_t>(centre.size());
  std::vector<int32_t> a(3 * centre.size()), b(3 * centre.size());
  const int32_t count = VisibilityPairs(n, centre.data(), crossLow, crossHigh, a.data(), b.data());
  std::vector<GVconf::Pair> pairs;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t first = a[k], second = b[k];
    // The distance at which two intervals just touch: sizes 5 and 8 give 3 from the first centre
    // to its high end plus 4 from the second's low end to its centre, so 7.
    pairs.push_back({first, second, static_cast<double>(size[first] - size[first] / 2 + size[second] / 2)});
  }
  QuadraticProblem problem(centre.size());
  std::vector<double> start(centre.size());
  for (int32_t i = 0; i < n; ++i) {
    problem.AddPull(i, centre[i], 1.0);
    start[i] = centre[i];
  }
  try {
    return SolveSeparation(problem, start, {}, pairs);
  } catch (const funcmin::SolverError& e) {
    throw GLayoutError(e.what());
  }
}

void checkIntervals(int32_t n, const int32_t* low, const int32_t* high) {
  const int32_t* arrays[] = {low, high};
  CheckLayoutInput(n, 0, nullptr, nullptr, arrays, 2);
}

}  // namespace

// low and high are written only after the solve, so a throw leaves them unchanged. Sizes are
// preserved.
void RemoveOverlaps1D(int32_t n, int32_t* low, int32_t* high, const int32_t* crossLow, const int32_t* crossHigh) {
  checkIntervals(n, low, high);
  std::vector<int32_t> size(n), centre(n);
  for (int32_t i = 0; i < n; ++i) {
    size[i] = high[i] - low[i];
    centre[i] = low[i] + size[i] / 2;
  }
  const std::vector<int32_t> placed = RoundedPositions(solveSeparated(centre, size, crossLow, crossHigh), size.size());
  for (int32_t i = 0; i < n; ++i) {
    // Takes off the same half that was added above, so an interval whose centre did not move gets
    // its old ends back, odd sizes included.
    low[i] = placed[i] - size[i] / 2;
    high[i] = low[i] + size[i];
  }
}

void RemoveOverlaps(int32_t gap, int32_t n, int32_t* x, int32_t* width, int32_t* y, int32_t* height) {
  const int32_t* arrays[] = {x, width, y, height};
  CheckLayoutInput(n, 0, nullptr, nullptr, arrays, 4);
  CheckGap(gap);
  const int32_t g2 = gap / 2;
  std::vector<int32_t> left(n), right(n), top(n), bottom(n), bandTop(n), bandBottom(n);
  for (int32_t i = 0; i < n; ++i) {
    // Each box grows by the gap in total, so grown boxes that touch stand a gap apart. A gap of 5
    // adds 2 on the left and 3 on the right, and 3 + 2 between neighbours is 5 again.
    left[i] = x[i] - g2;
    right[i] = left[i] + width[i] + gap;
    top[i] = y[i] - g2;
    bottom[i] = top[i] + height[i] + gap;
    // Boxes that meet only in the outer quarters of their heights are not pushed sideways.
    bandTop[i] = top[i] + (gap + height[i]) / 4;
    bandBottom[i] = bandTop[i] + (gap + height[i]) / 2;
  }
  RemoveOverlaps1D(n, left.data(), right.data(), bandTop.data(), bandBottom.data());
  // Runs on the columns as the first pass left them and at full width, so boxes that still overlap
  // are parted vertically. Both passes work on copies; x and y change only once both have
  // succeeded.
  RemoveOverlaps1D(n, top.data(), bottom.data(), left.data(), right.data());
  for (int32_t i = 0; i < n; ++i) {
    x[i] = left[i] + g2;
    y[i] = top[i] + g2;
  }
}
