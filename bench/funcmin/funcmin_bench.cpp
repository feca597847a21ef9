// Time per solve of problems shaped like a compaction pass: rows of objects, each row a chain
// of separation constraints, every object pulled back to where it stood (the sum of squared
// displacements is minimised) and, in the balanced shape, neighbours pulled together by
// springs. Starting positions overlap, so many separations end tight. Also per solve of
// problems shaped like the ranking of a layered layout, at 1,000 and 5,000 nodes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "common/instruction_count.h"
#include "common/layout_bench_support.h"
#include "funcmin/funcmin.h"
#include "funcmin/quadratic_optimization.h"

namespace {

constexpr int32_t kRowLength = 100;
constexpr double kSeparation = 20;
constexpr double kNeighbourSpring = 1.0;

size_t at(int32_t k) { return static_cast<size_t>(k); }

struct CompactionPass {
  explicit CompactionPass(int32_t variables, bool springs);

  std::vector<double> centre;
  std::vector<double> q;
  std::vector<double> r;
  std::vector<int32_t> first;  // x[second] - x[first] >= kSeparation
  std::vector<int32_t> second;
  std::vector<int32_t> crossFirst;
  std::vector<int32_t> crossSecond;
  std::vector<double> crossWeight;
};

CompactionPass::CompactionPass(int32_t variables, bool springs) : q(at(variables), 1.0) {
  std::mt19937 engine(42);
  for (int32_t k = 0; k < variables; ++k) {
    const bool rowStart = k % kRowLength == 0;
    // Objects stand 0 to 60 apart: a third of them closer than the separation.
    centre.push_back(rowStart ? 0.0 : centre.back() + static_cast<double>(engine() % 61));
    r.push_back(-2 * centre.back());
    if (rowStart) continue;
    first.push_back(k - 1);
    second.push_back(k);
    if (!springs) continue;
    q[at(k - 1)] += kNeighbourSpring;
    q[at(k)] += kNeighbourSpring;
    crossFirst.push_back(k - 1);
    crossSecond.push_back(k);
    crossWeight.push_back(-2 * kNeighbourSpring);
  }
}

// The layout library's way: the minimiser with its own start search.
void minimiseCompaction(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const CompactionPass pass(n, state.range(1) != 0);
  const auto m = static_cast<int32_t>(pass.first.size());
  const auto c = static_cast<int32_t>(pass.crossWeight.size());
  for (auto _ : state) {
    CompactionPass work = pass;
    std::vector<double> x = pass.centre;
    std::vector<double> bound(pass.first.size(), kSeparation);
    funcmin::Funcmin minimiser(n, m, c);
    minimiser.minimise(n, nullptr, x.data(), c, work.crossFirst.data(), work.crossSecond.data(),
                       work.crossWeight.data(), work.q.data(), work.r.data(), m, work.first.data(),
                       work.second.data(), bound.data(), 0.1, 0.1, true);
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(minimiseCompaction)
    ->ArgNames({"variables", "springs"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The dialog engine's way: a feasible start from the difference constraints, then the
// minimiser.
void solveCompaction(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const CompactionPass pass(n, state.range(1) != 0);
  InstructionCount counted(state);
  for (auto _ : state) {
    funcmin::QuadraticOptimizationInput input(n);
    input.quadratic = pass.q;
    input.linear = pass.r;
    for (size_t t = 0; t < pass.crossWeight.size(); ++t) {
      input.addCrossTerm(pass.crossFirst[t], pass.crossSecond[t], pass.crossWeight[t]);
    }
    for (size_t e = 0; e < pass.first.size(); ++e) {
      input.addHardInequality(pass.first[e], pass.second[e], kSeparation);
    }
    benchmark::DoNotOptimize(funcmin::solveQuadratic(input));
  }
}
BENCHMARK(solveCompaction)
    ->ArgNames({"variables", "springs"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Problems shaped like the ranking of a layered layout: one variable per node of the layout
// benchmarks' random graph, each line turned from the lower number to the higher and at least
// 10 long, their total length minimised (no quadratic term). Every relaxation releases about
// one inequality, so the number of relaxations grows with the graph.
void minimiseRanks(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const layout_bench::Graph& graph = layout_bench::graphOf(n);
  const auto m = static_cast<int32_t>(graph.from.size());
  std::vector<int32_t> first;
  std::vector<int32_t> second;
  std::vector<double> r(at(n), 0.0);
  for (int32_t k = 0; k < m; ++k) {
    first.push_back(std::min(graph.from[at(k)], graph.to[at(k)]));
    second.push_back(std::max(graph.from[at(k)], graph.to[at(k)]));
    r[at(second.back())] += 1;
    r[at(first.back())] -= 1;
  }
  const std::vector<int32_t> representatives(at(n), -1);
  for (auto _ : state) {
    std::vector<int32_t> lower = first;
    std::vector<int32_t> higher = second;
    std::vector<double> x(at(n), 0.0);
    std::vector<double> q(at(n), 0.0);
    std::vector<double> linear = r;
    std::vector<double> bound(at(m), 10.0);
    funcmin::Funcmin minimiser(n, m, 0);
    minimiser.minimise(n, representatives.data(), x.data(), 0, nullptr, nullptr, nullptr, q.data(),
                       linear.data(), m, lower.data(), higher.data(), bound.data(), 0.01, 0.01, true);
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(minimiseRanks)->ArgName("nodes")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
