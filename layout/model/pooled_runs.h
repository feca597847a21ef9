#pragma once
// The values nearest to a sequence (least squares) that never fall from one to the next: runs of
// neighbours that share their mean, found by merging a run into the one before while it lies
// lower (pooling adjacent violators). Exact and linear.
#include <cstdint>
#include <vector>

// A run keeps its mean beside its sum: the mean is weighed at every merge and read for every
// member, and is worked out again only when the run grows.
struct PooledRun {
  double sum;
  int32_t count;
  double mean;
};

// Appends the next value of the sequence to its runs. With `poolTies` a run whose mean equals the
// one before is merged as well.
inline void PoolNext(std::vector<PooledRun>& runs, double value, bool poolTies) {
  runs.push_back({value, 1, value});
  while (runs.size() > 1) {
    PooledRun& before = runs[runs.size() - 2];
    const PooledRun& last = runs.back();
    if (!(before.mean > last.mean || (poolTies && before.mean == last.mean))) break;
    before.sum += last.sum;
    before.count += last.count;
    before.mean = before.sum / before.count;
    runs.pop_back();
  }
}
