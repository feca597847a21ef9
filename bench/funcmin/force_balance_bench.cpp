// Time per weighing of the forces where a descent stalled on a form-like problem: frames each
// held open by a row of boxes of fixed width packed inside it from one side to the other, so
// that every frame with its row is one cycle of tight inequalities, with forces summing to
// nothing in each frame. Two sets of forces are weighed in turn, as a stalled descent weighs
// again after each release, so that no weighing answers from the one before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "common/instruction_count.h"
#include "minimiser/force_balance.h"

namespace {

constexpr int32_t kBoxesPerFrame = 100;
constexpr double kWidth = 10;
constexpr double kTolerance = 0.1;
constexpr double kSlack = 0.001;

// Each frame takes 2 + 2 * kBoxesPerFrame variables: its left and right end, then the left and
// right end of each box.
struct FramedRows {
  explicit FramedRows(int32_t variables);

  void addFrame();
  void hold(int32_t first, int32_t second, double least) {
    firsts.push_back(first);
    seconds.push_back(second);
    bounds.push_back(least);
  }
  void holdDistance(int32_t first, int32_t second, double distance) {
    hold(first, second, distance);
    hold(second, first, -distance);
  }

  funcmin::MinimisationProblem problem() const {
    return {static_cast<int32_t>(x.size()),
            nullptr,
            nullptr,
            0,
            nullptr,
            nullptr,
            nullptr,
            static_cast<int32_t>(bounds.size()),
            firsts.data(),
            seconds.data(),
            bounds.data(),
            kTolerance,
            kTolerance};
  }

  std::vector<double> x;
  std::vector<int32_t> firsts;
  std::vector<int32_t> seconds;
  std::vector<double> bounds;
  std::vector<double> forces[2];
};

FramedRows::FramedRows(int32_t variables) {
  while (static_cast<int32_t>(x.size()) + 2 + 2 * kBoxesPerFrame <= variables) addFrame();
  std::mt19937 engine(7);
  const size_t frameSize = 2 + 2 * kBoxesPerFrame;
  for (std::vector<double>& force : forces) {
    double frameSum = 0.0;
    for (size_t k = 0; k < x.size(); ++k) {
      force.push_back(static_cast<double>(static_cast<int32_t>(engine() % 11) - 5));
      frameSum += force.back();
      if ((k + 1) % frameSize != 0) continue;
      force.back() -= frameSum;
      frameSum = 0.0;
    }
  }
}

void FramedRows::addFrame() {
  const auto left = static_cast<int32_t>(x.size());
  const int32_t right = left + 1;
  x.push_back(0.0);
  x.push_back(kWidth * kBoxesPerFrame);
  holdDistance(left, right, kWidth * kBoxesPerFrame);
  int32_t before = left;
  for (int32_t box = 0; box < kBoxesPerFrame; ++box) {
    const auto boxLeft = static_cast<int32_t>(x.size());
    x.push_back(kWidth * box);
    x.push_back(kWidth * (box + 1));
    holdDistance(boxLeft, boxLeft + 1, kWidth);
    hold(before, boxLeft, 0.0);
    before = boxLeft + 1;
  }
  hold(before, right, 0.0);
}

void weighFramedRows(benchmark::State& state) {
  const FramedRows rows(static_cast<int32_t>(state.range(0)));
  const funcmin::MinimisationProblem problem = rows.problem();
  funcmin::ForceBalance balance;
  size_t turn = 0;
  InstructionCount counted(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(balance.holds(problem, rows.x, rows.forces[turn], kSlack));
    turn = 1 - turn;
  }
}
BENCHMARK(weighFramedRows)->ArgName("variables")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
