// The block-tree circle drawing beside Graphviz's circo and the cluster layout beside fdp, on the
// same connected random graphs (1.5 edges per node, boxes 40 x 30), and the organisation tree on
// a tree of 1,000 nodes. Goals: each under 2 s at 300 nodes (1,000 for the tree); the circle
// drawing faster than circo. The ratios (ours / Graphviz) are printed after the run; the cluster
// layout also runs at other sizes to show where it stops being interactive. No goal rests on fdp,
// which takes seconds at 300 nodes: it is compared at 100.
#include <random>
#include <vector>

#include "circles/block_circle_drawing.h"
#include "clusters/cluster_layout.h"
#include "common/instruction_count.h"
#include "common/layout_bench_support.h"
#include "trees/org_tree.h"

namespace {

using layout_bench::Arrays;
using layout_bench::Graph;
using layout_bench::graphOf;
using layout_bench::runGraphviz;

void BM_BlockCircleDrawing(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  InstructionCount counted(state);
  for (auto _ : state) {
    Arrays a(g);
    if (BlockCircleDrawing(10, g.n, a.m(), a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(),
                           a.to.data()) != 1) {
      state.SkipWithError("the circle drawing failed");
      break;
    }
  }
}

void BM_ClusterLayout(benchmark::State& state) {
  const Graph& g = graphOf(static_cast<int32_t>(state.range(0)));
  InstructionCount counted(state);
  for (auto _ : state) {
    Arrays a(g);
    clusterLayout layout(g.n, a.m());
    layout.Layout(10, a.x.data(), a.y.data(), a.w.data(), a.h.data(), a.from.data(), a.to.data());
    benchmark::DoNotOptimize(a.x.data());
  }
}

// A random tree of nodes, each father's sons hanging from one horizontal support below it.
void BM_OrgTree(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  std::mt19937 random(7);
  std::vector<int32_t> x(n), y(n), w(n, 40), h(n, 30), supportOf(n, -1), sx, sy, vertical, from, to;
  for (int32_t v = 1; v < n; ++v) {
    const auto father = static_cast<int32_t>(random() % v);
    if (supportOf[father] < 0) {
      supportOf[father] = n + static_cast<int32_t>(sx.size());
      sx.push_back(static_cast<int32_t>(random() % 1000));
      sy.push_back(0);
      vertical.push_back(0);
      from.push_back(father);
      to.push_back(supportOf[father]);
    }
    from.push_back(supportOf[father]);
    to.push_back(v);
    x[v] = static_cast<int32_t>(random() % 1000);
  }
  const auto s = static_cast<int32_t>(sx.size());
  const auto e = static_cast<int32_t>(from.size());
  InstructionCount counted(state);
  for (auto _ : state) {
    OrgTree tree;
    if (!tree.Layout(10, n, s, e, x.data(), y.data(), w.data(), h.data(), sx.data(), sy.data(), vertical.data(),
                     from.data(), to.data())) {
      state.SkipWithError("the tree was refused");
      break;
    }
  }
}

void BM_Circo(benchmark::State& state) { runGraphviz(state, "circo"); }
void BM_Fdp(benchmark::State& state) { runGraphviz(state, "fdp"); }

BENCHMARK(BM_BlockCircleDrawing)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Circo)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClusterLayout)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fdp)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrgTree)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(
      argc, argv,
      {{"BlockCircleDrawing / circo", "BM_BlockCircleDrawing/300", "BM_Circo/300/real_time"},
       {"clusterLayout / fdp", "BM_ClusterLayout/100", "BM_Fdp/100/real_time"}});
}
