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
  std::vector<Run> runs;
  for (int i = 0; i < count; ++i) runs.push_back(Run{i, 1, length[i], weights[i], weights[i] * wanted[i]});
  int at = 0;
  int quiet = 0;
  while (runs.size() > 1 && quiet <= count) {
    const int next = (at + 1) % static_cast<int>(runs.size());
    Run& run = runs[at];
    const Run& following = runs[next];
    if (run.start() + run.length <= following.start()) {
      at = next;
      ++quiet;
      continue;
    }
    run.weightedStart += following.weightedStart - following.weight * run.length;
    run.weight += following.weight;
    run.length += following.length;
    run.count += following.count;
    runs.erase(runs.begin() + next);
    if (next < at) --at;
    at = (at + static_cast<int>(runs.size()) - 1) % static_cast<int>(runs.size());
    quiet = 0;
  }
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
