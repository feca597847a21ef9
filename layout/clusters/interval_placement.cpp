#include <cmath>

#include "clusters/cluster_layout.h"

namespace {

struct Run {
  int first;
  int count;
  double length;
  double weight;
  double weightedStart;  // sum of weight * (wanted start - length in front within the run)
  double start() const { return weightedStart / weight; }
};

constexpr double kTwoPi = 2 * M_PI;

}  // namespace

// The last span counts 2 pi shorter, so that comparing the last run with the first one closes
// the chain around the circle.
std::vector<double> PlaceIntervals(const std::vector<double>& spans, const std::vector<double>& wanted,
                                   const std::vector<double>& weights) {
  const int count = static_cast<int>(spans.size());
  std::vector<double> length = spans;
  if (count == 0) return {};
  length.back() -= kTwoPi;
  // The runs stay in cyclic order as a ring of links: a merge drops the following run in
  // constant time, where erasing it from the middle of a list would move all behind it.
  std::vector<Run> runs;
  std::vector<int> following(count), preceding(count);
  for (int i = 0; i < count; ++i) {
    runs.push_back(Run{i, 1, length[i], weights[i], weights[i] * wanted[i]});
    following[i] = (i + 1) % count;
    preceding[i] = (i + count - 1) % count;
  }
  int left = count;
  int at = 0;
  int quiet = 0;
  while (left > 1 && quiet <= count) {
    const int next = following[at];
    Run& run = runs[at];
    const Run& after = runs[next];
    if (run.start() + run.length <= after.start()) {
      at = next;
      ++quiet;
      continue;
    }
    run.weightedStart += after.weightedStart - after.weight * run.length;
    run.weight += after.weight;
    run.length += after.length;
    run.count += after.count;
    following[at] = following[next];
    preceding[following[next]] = at;
    runs[next].count = 0;
    --left;
    at = preceding[at];
    quiet = 0;
  }
  // A run merged into the one before it has no members left to place.
  std::vector<double> starts(count);
  for (const Run& run : runs) {
    double position = run.start();
    for (int k = 0; k < run.count; ++k) {
      const int i = (run.first + k) % count;
      starts[i] = position;
      position += length[i];
    }
  }
  return starts;
}
